// The XML export.
#include <gmock/gmock.h>

#include <regex>

#include "classes/systemc/effort.h"
#include "elaborated.h"
#include "support.h"

namespace yelt::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Key;

// If the export is missing, `at` throws and the test fails there.
std::string Export(const std::string& items) {
    return Translate("module m; " + items + " endmodule\n", {"-x"}).files.at("MOD_m.xml");
}

// The numbers identify nodes and are of no interest to a comparison of structure. References,
// written as IDRef, stay.
std::string WithoutIds(const std::string& xml) { return std::regex_replace(xml, std::regex(" id=\"[0-9]+\""), ""); }

TEST(XMLExport, WritesTheFieldsOfEveryLayerInOrder) {
    // An empty list is written with its kind and a count of 0. It stands for the parameters and
    // the other items below, while the absent port list leaves its param empty.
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
    // The brackets around a value are part of the text sought, so that a longer value which merely
    // contains it does not pass.
    for (const char* param : {"\"element_kind\">DrivingNetDeclaration<", "\"is_signed\">True<", ">VR_WEEK0_STRENGTH<",
                              "\"base\">VR_DECIMAL_BASE<", "\"size\">0<", ">VR_NEG_UNARY<"}) {
        EXPECT_THAT(xml, HasSubstr(param));
    }
}

TEST(XMLExport, ANodeOfAnEarlierFileIsAReference) {
    const Files files =
        Translate("module n; reg r; endmodule module m; n i(); initial i.r = 1; endmodule\n", {"-x"}).files;
    std::smatch match;
    // The group takes in the quotation marks, so it can be put behind "IDRef=" as it is. The match
    // points into the string held by `files`, which therefore has to stay alive.
    ASSERT_TRUE(std::regex_search(files.at("MOD_n.xml"), match, std::regex("RegisterIdentifier id=(\"[0-9]+\")")));
    EXPECT_THAT(files.at("MOD_m.xml"), HasSubstr("\n<LOR IDRef=" + match.str(1) + "></LOR>\n</param>\n"));
}

TEST(XMLExport, IsWellFormedWhateverAStringHolds) {
    // Markup characters become entities, and bytes that XML cannot hold become octal escapes: \xe9
    // is written as \351. A tab and valid UTF-8 stay. The other rows are a sequence cut short, an
    // overlong form of '<', a surrogate, and the code points U+FFFF and U+110000, of which the
    // last is beyond Unicode. The long row must come through whole.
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
        // The text goes into a Verilog string as it is, so a row must not hold a quotation mark or
        // a newline.
        const std::string xml = Export("initial $display(\"" + row.text + "\");");
        EXPECT_THAT(xml, HasSubstr(row.written));
        // An independent parser judges the result. Where xmllint is not installed, the status is
        // 127 and the test fails.
        const Outcome lint = TemporaryFolder({{"m.xml", xml}}).Run({"xmllint", "--noout", "m.xml"});
        EXPECT_EQ(lint.status, 0) << lint.errors;
    }
}

// The export runs beside the generator's preparation, which must change nothing that the export writes: names,
// surveys of parameter values, generate loops, instances and marks all lie outside the fields.
TEST(XMLExport, IsTheSameWhetherTheFilesArePreparedOrNot) {
    const char* const designs[] = {
        "module leaf #(parameter W = 2)(input [W-1:0] a, output [W-1:0] y); assign y = ~a; endmodule\n"
        "module top; wire [3:0] a, y; reg [7:0] mem [0:3]; integer i; genvar g;\n"
        "  leaf #(4) u(a, y); leaf #(.W(1)) v[1:0](a[1:0], y[1:0]);\n"
        "  generate for (g = 0; g < 2; g = g + 1) begin : b wire w; assign w = a[g]; end endgenerate\n"
        "  function [1:0] f(input x); f = {2{x}}; endfunction\n"
        "  always @(a) for (i = 0; i < 4; i = i + 1) mem[i] = {f(a[i]), u.a};\n"
        "  initial $display(\"%d\", mem[0]);\nendmodule\n",
        "primitive p(y, a); output y; input a; table 0 : 1; 1 : 0; endtable endprimitive\n"
        "module m(input clk, d, output reg q); wire n; p g(n, d); nand #(1, 2) h(n, d, q);\n"
        "  always @(posedge clk) q <= #1 n; endmodule\n",
    };
    // Unlike WithoutIds, this removes references too, since the two runs may number their nodes
    // differently.
    const std::regex ids(" (id|IDRef)=\"[0-9]+\"");
    for (const char* verilog : designs) {
        std::string exported[2];
        // The flag is also the index: 0 holds the plain export, 1 the one after the preparation.
        // The design is elaborated anew for each, so neither run sees what the other did.
        for (const bool isPrepared : {false, true}) {
            const Elaborated elaborated(verilog);
            ASSERT_TRUE(elaborated.design && elaborated.messages.empty()) << elaborated.messages;
            const TemporaryFolder folder;
            elaborated.design->SetOutputPrefix(folder.Path());
            if (isPrepared) {
                elaborated.design->Prepare();
                ASSERT_FALSE(HasGivenUp());
                // Shows that the preparation has really taken place, as the second description has
                // its file name by now.
                EXPECT_FALSE(
                    elaborated.design->GetFileStem(elaborated.design->GetDescriptionList()->ElementAt(1)).empty());
            }
            EXPECT_EQ(elaborated.design->ExportXML(), std::nullopt);
            // The map is sorted by name, so both texts list their files in the same order. The
            // names are compared along with the contents.
            for (const auto& [name, text] : folder.ReadAll()) Append(exported[isPrepared], name, '\n', text);
        }
        EXPECT_EQ(std::regex_replace(exported[0], ids, ""), std::regex_replace(exported[1], ids, "")) << verilog;
        // Two empty exports would be equal as well, so at least one module file has to be there.
        EXPECT_THAT(exported[0], HasSubstr("MOD_"));
    }
}

TEST(XMLExport, EveryDescriptionGetsAFileOfItsOwnBesideTheInput) {
    const std::string verilog =
        "module \\/../../out ; endmodule module twin; endmodule module twin; endmodule\n"
        "primitive u(y, a); output y; input a; table 0 : 1; endtable endprimitive parameter P = 3;\n";
    // The folder d/MOD_ is there on purpose: with it, a path such as d/MOD_/../../out.xml would
    // exist and lead out of `d`.
    const Outcome outcome = RunYelt({{"d/a.v", verilog}, {"d/MOD_/x", ""}}, {"-x", "d/a.v"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // The second module of the same name gets a suffix instead of overwriting the first.
    for (const char* name : {"d/MOD_twin.xml", "d/MOD_twin%_2.xml", "d/UDP_u.xml"}) {
        EXPECT_THAT(outcome.files, Contains(Key(name)));
    }
    // Only the end of the name is fixed for the escaped identifier. What matters is the next
    // check, that nothing new lies outside `d`.
    EXPECT_THAT(outcome.files, Contains(Key(testing::EndsWith("out.xml"))));
    EXPECT_THAT(outcome.files, testing::Each(Key(testing::StartsWith("d/"))));
    // The parameter outside the modules gets no file of its own.
    EXPECT_THAT(outcome.files, testing::Not(Contains(Key(HasSubstr("_P.")))));
}

}  // namespace
}  // namespace yelt::test
