// The XML export.
#include <gmock/gmock.h>

#include <regex>

#include "support.h"

namespace yelt::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Key;

std::string Export(const std::string& items) {
    return Translate("module m; " + items + " endmodule\n", {"-x"}).files.at("MOD_m.xml");
}

std::string WithoutIds(const std::string& xml) { return std::regex_replace(xml, std::regex(" id=\"[0-9]+\""), ""); }

TEST(XMLExport, WritesTheFieldsOfEveryLayerInOrder) {
    const std::string emptyList = R"(<obj:List>
<param name="element_kind">VIR</param>
<param name="no_of_items">0</param>
</obj:List>
)";
    EXPECT_EQ(WithoutIds(Export("")), R"(<VDML xmlns:obj="object">
<obj:ModuleDeclaration>
<param name="name">
<obj:Identifier>
<param name="name">m</param>
<param name="name_length">1</param>
</obj:Identifier>
</param>
<param name="list_of_ports"></param>
<param name="list_of_parameters">
)" + emptyList + R"(</param>
<param name="other_items">
)" + emptyList + R"(</param>
<param name="is_macro">False</param>
</obj:ModuleDeclaration>
</VDML>)");
}

TEST(XMLExport, FormatsEachTypeOfValue) {
    const std::string xml = Export("wire (weak0, pull1) signed w = ~1;");
    for (const char* param : {"\"element_kind\">DrivingNetDeclaration<", "\"is_signed\">True<", ">VR_WEEK0_STRENGTH<",
                              "\"base\">VR_DECIMAL_BASE<", "\"size\">0<", ">VR_NEG_UNARY<"}) {
        EXPECT_THAT(xml, HasSubstr(param));
    }
}

TEST(XMLExport, ANodeOfAnEarlierFileIsAReference) {
    const Files files =
        Translate("module n; reg r; endmodule module m; n i(); initial i.r = 1; endmodule\n", {"-x"}).files;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(files.at("MOD_n.xml"), match, std::regex("RegisterIdentifier id=(\"[0-9]+\")")));
    EXPECT_THAT(files.at("MOD_m.xml"), HasSubstr("\n<LOR IDRef=" + match.str(1) + "></LOR>\n</param>\n"));
}

TEST(XMLExport, IsWellFormedWhateverAStringHolds) {
    const struct {
        std::string text, written;
    } cases[] = {
        {"a<b&c]]>", "a&lt;b&amp;c]]&gt;"},
        {"\x01\x1b\t", "\\001\\033\t"},
        {"é€😀", "é€😀"},
        {"Latin-1 \xe9 cut \xe2\x82", "Latin-1 \\351 cut \\342\\202"},
        {"overlong \xc0\xbc", "overlong \\300\\274"},
        {"surrogate \xed\xa0\x80", "surrogate \\355\\240\\200"},
        {"no character \xef\xbf\xbf\xf4\x90\x80\x80", "no character \\357\\277\\277\\364\\220\\200\\200"},
        {std::string(100'000, 'x'), std::string(100'000, 'x')},
    };
    for (const auto& row : cases) {
        const std::string xml = Export("initial $display(\"" + row.text + "\");");
        EXPECT_THAT(xml, HasSubstr(row.written));
        const Outcome lint = TemporaryFolder({{"m.xml", xml}}).Run({"xmllint", "--noout", "m.xml"});
        EXPECT_EQ(lint.status, 0) << lint.errors;
    }
}

TEST(XMLExport, EveryDescriptionGetsAFileOfItsOwnBesideTheInput) {
    const std::string verilog =
        "module \\/../../out ; endmodule module twin; endmodule module twin; endmodule\n"
        "primitive u(y, a); output y; input a; table 0 : 1; endtable endprimitive parameter P = 3;\n";
    const Outcome outcome = RunYelt({{"d/a.v", verilog}, {"d/MOD_/x", ""}}, {"-x", "d/a.v"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    for (const char* name : {"d/MOD_twin.xml", "d/MOD_twin%_2.xml", "d/UDP_u.xml"}) {
        EXPECT_THAT(outcome.files, Contains(Key(name)));
    }
    EXPECT_THAT(outcome.files, Contains(Key(testing::EndsWith("out.xml"))));
    EXPECT_THAT(outcome.files, testing::Each(Key(testing::StartsWith("d/"))));
    EXPECT_THAT(outcome.files, testing::Not(Contains(Key(HasSubstr("_P.")))));
}

}  // namespace
}  // namespace yelt::test
