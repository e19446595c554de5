// The text of the generated files. Test benches rely on its names and types; what it computes is tested by simulation.
#include <gmock/gmock.h>

#include <sstream>

#include "support.h"

namespace yelt::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

using Texts = std::vector<std::string>;

// A row passes when each text of present occurs in the generated files and none of absent does.
// The fragments are searched one by one, so their order is not checked: where order or adjacency
// matters, it has to be spelled inside one fragment, with its tabs and line breaks. The name only
// labels failures.
struct Case {
    const char* name;
    std::string verilog;
    Texts present;
    // The default lets a row stop after present. A fragment here is forbidden in the headers and
    // implementation files of the whole run, not just near the construct that the row is about, so
    // it must be a text that the helper modules do not produce either.
    Texts absent = {};
};

// Goes by the last extension alone, so "my-design.syn.vg" counts as ".vg" and is left out. A
// header among the inputs would pass too if outcome.files listed it; the row with its own a_m.h,
// which forbids the line "== a_m.h", holds because that input is not listed.
bool IsGenerated(const std::string& file) {
    const std::filesystem::path extension = std::filesystem::path(file).extension();
    return extension == ".h" || extension == ".cpp";
}

// Each file after a line with its name.
std::string GeneratedText(const Outcome& outcome) {
    // Contents are joined in the order of outcome.files with nothing between them, which lets a
    // fragment reach from the end of one file into the name line of the next. The template row
    // with "#include \"a_m.h\"\n== a_m.h" depends on this: it shows that a_m.cpp ends right after
    // its include and that a_m.h follows it.
    std::string text;
    for (const auto& [name, contents] : outcome.files) {
        if (IsGenerated(name)) text += "== " + name + '\n' + contents;
    }
    return text;
}

// The status must be 0 even for designs that yield "#error" lines, since a construct without a
// translation is reported in the generated text and not by the exit status. EXPECT instead of
// ASSERT lets the fragments still be checked after a bad status, with the console printed beside
// it.
void ExpectText(const Outcome& outcome, const Texts& present, const Texts& absent = {}) {
    EXPECT_EQ(outcome.status, 0) << outcome.console;
    const std::string text = GeneratedText(outcome);
    for (const std::string& piece : present) EXPECT_THAT(text, HasSubstr(piece));
    for (const std::string& piece : absent) EXPECT_THAT(text, Not(HasSubstr(piece)));
}

// Takes whole designs, where ExpectItems takes items for the body of a ready module. Each row is a
// translation of its own, so a name that one row uses up does not get a suffix in the next. The
// trace lasts for one turn of the loop and puts the row's name on failures inside ExpectText.
void ExpectDesigns(const Texts& options, std::initializer_list<Case> cases) {
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ExpectText(Translate(row.verilog, options), row.present, row.absent);
    }
}

// The items of a row begin on line 2.
std::string InModule(const std::string& items) {
    return "module m(input clk, input c, input d, input [7:0] a, input [7:0] b, input [2:0] k); "
           "reg z; reg [7:0] y; reg [15:0] w; integer i;\n" +
           items +
           "\nendmodule\n"
           "module sink(input [7:0] p); endmodule module pin(input p); endmodule\n"
           "module source(output [7:0] p); assign p = 1; endmodule module high(output p); assign p = 1; endmodule\n";
}

// The options apply to all rows of the call. Rows share the module and its declarations, so a row
// may declare new names but not clk, c, d, a, b, k, z, y, w or i again.
void ExpectItems(const Texts& options, std::initializer_list<Case> cases) {
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ExpectText(Translate(InModule(row.verilog), options), row.present, row.absent);
    }
}

// Holds statements without their initial begin and end, and the exact text expected between the
// braces of the process. Each line of body carries its own leading tab and closing line break,
// because the braces are added around it without any white space of their own.
struct Statement {
    const char* name;
    std::string verilog;
    std::string body;
};

// Compares the whole body of the process.
void ExpectStatements(const std::string& declarations, std::initializer_list<Statement> cases) {
    for (const Statement& row : cases) {
        SCOPED_TRACE(row.name);
        ExpectText(Translate(InModule(declarations + " initial begin " + row.verilog + " end")),
                   {"::initial_process_2() \n{\n" + row.body + "}\n"});
    }
}

// Builds the C++ block comment that heads a generated file. The first line is a slash and 66
// stars, the last one 67 stars and a slash, so the two differ in length by one character. The
// input name a.v is fixed here, which limits the helper to designs read from that file.
std::string Banner(const std::string& file) {
    return '/' + std::string(66, '*') + "\n\t" + file + "\n\tThis file is generated from a.v by YELT\n" +
           std::string(67, '*') + "/\n\n";
}

TEST(GeneratedFiles, OfASmallDesign) {
    const Outcome outcome = Translate(R"(module leaf(input i, output o); assign o = i; endmodule
module top;
  localparam STEP = 2;
  reg clk; reg [3:0] count; reg [3:0] log [0:1]; wire seen, both;
  wire odd = count[0];
  function [3:0] next(input [3:0] value); next = value + STEP; endfunction
  always #5 clk = ~clk;
  always @(posedge clk) count <= next(count);
  leaf u(count[3], seen);
  and g(both, seen, odd);
endmodule
)",
                                      {"-m", "top"});
    // Stops here on failure, because at() below would throw for a file that was not written and
    // hide the console output that tells why.
    ASSERT_EQ(outcome.status, 0) << outcome.console;
    // The port of u needs a signal, but count[3] is just a bit of one. It therefore gets the
    // signal count_3, which signal_handler refreshes whenever count changes. The block with a
    // delay is a thread, because a SystemC method process can not call wait(). The block on an
    // edge has dont_initialize(), without which SystemC would run it once at the start, before any
    // edge; the assignment has to run then and lacks it.
    EXPECT_EQ(
        outcome.files.at("a_top.h"),
        Banner("a_top.h") +
            "#ifndef _A_TOP_H\n#define _A_TOP_H\n\n"
            "#include \"systemc.h\"\n#include \"a_leaf.h\"\n#include \"yelt_gate.h\"\n"
            "\nSC_MODULE(top) \n{"
            "\n\t//Local Parameters Declaration...\n\tstatic const unsigned STEP = 2;\n"
            "\n\t//Internal Signals...\n\tsc_signal<bool>\tclk;\n\tsc_signal<sc_uint<4> >\tcount;\n"
            "\tsc_uint<4> \tlog[2];\n\tsc_signal<bool>\tseen;\n\tsc_signal<bool>\tboth;\n\tsc_signal<bool>\todd;\n"
            "\n\t//Processes Declaration...\n"
            "\tvoid assign_process_odd_5();\n\tvoid always_process_7();\n\tvoid always_process_8();\n"
            "\n\t//Tasks & Functions Declaration...\n\tsc_uint<4> next(sc_uint<4> value);\n"
            "\n\t//Instantiated Modules Object Declaration...\n\tleaf\tu;\n\tyelt::gates\tgates;\n"
            "\n\t//Local Temporary Signals...\n\tsc_signal<bool> count_3;\n"
            "\n\t//Signal Handler...\n\tvoid signal_handler() \n\t{\n\t\tcount_3 = count.read()[3];\n\t}\n"
            "\n\t//Constructor Declaration...\n\tSC_CTOR(top) :\n\t\tu(\"U\")\n\t{"
            "\n\t\tSC_METHOD(assign_process_odd_5);\n\t\tsensitive << count;\n"
            "\n\t\tSC_THREAD(always_process_7);\n"
            "\n\t\tSC_METHOD(always_process_8);\n\t\tsensitive << clk.posedge_event();\n\t\tdont_initialize();\n"
            "\n\t\tu(count_3,seen);\n"
            "\n\t\tgates.add(\"g\", yelt::gate::and_gate, both, seen, odd);\n"
            "\n\t\tSC_METHOD(signal_handler);\n\t\tsensitive << count;\n"
            "\t}\n};\n\n#endif\n");
    // The loop of always_process_7 waits through its own delay and so has no bare wait() at its
    // end. A thread with a sensitivity list does need that call, as the Processes test shows. The
    // function returns through a local variable of its own name, just as Verilog assigns to the
    // function's name.
    EXPECT_EQ(outcome.files.at("a_top.cpp"),
              Banner("a_top.cpp") +
                  "#include \"a_top.h\"\n"
                  "\nvoid top::assign_process_odd_5() \n{\n\todd = count.read()[0];\n}\n"
                  "\nsc_uint<4> top::next(sc_uint<4> value) \n{\n"
                  "\tsc_uint<4> next;\n\n\tnext = value + STEP;\n\treturn next;\n}\n"
                  "\nvoid top::always_process_7() \n{\n"
                  "\twhile(1)\n\t{\n\t\twait(5,SC_NS);\n\t\tclk = !(clk.read());\n\t}\n}\n"
                  "\nvoid top::always_process_8() \n{\n\tcount = next(count.read());\n}\n");
    // The trace calls cover clk, count, seen and both, but neither the memory log nor the net odd.
    // The trace file is called "a" after the input a.v, and the class name top is separate from
    // the object name dut, through which the traced members are reached.
    EXPECT_EQ(outcome.files.at("a_main.cpp"),
              Banner("a_main.cpp") +
                  "#include \"systemc.h\"\n#include \"a_top.h\"\n\nint sc_main(int ac, char *av[])\n{\n"
                  "\tsc_report_handler::set_actions(\"default timescale unit used for tracing\", SC_DO_NOTHING);\n"
                  "\tsc_report_handler::set_actions(\"trace file closed before any cycles were traced, "
                  "file not written\", SC_DO_NOTHING);\n\n"
                  "\t//Instantiated Top Module...\n\ttop\tdut(\"dut\");\n"
                  "\n\t//VCD File...\n\tsc_trace_file *tf = sc_create_vcd_trace_file(\"a\");\n"
                  "\tsc_trace(tf, dut.clk, \"clk\");\n\tsc_trace(tf, dut.count, \"count\");\n"
                  "\tsc_trace(tf, dut.seen, \"seen\");\n\tsc_trace(tf, dut.both, \"both\");\n"
                  "\n\t//Start Simulation...\n\tsc_start();\n\n\tsc_close_vcd_trace_file(tf);\n\n\treturn 0;\n}\n");
}

// A chain of inverters from the input a, with as many nets.
std::string ChainOfNets(int nets) {
    // Declares the nets before the gates that use them. For two nets the gates are "not g1(n1,
    // a);" and "not g2(n2, n1);", and y is assigned from n2. The count must be at least 1, since 0
    // would assign y from a net n0 that is not declared.
    std::string verilog = "module big(input a, output y);\n";
    for (int net = 1; net <= nets; ++net) verilog += "wire n" + std::to_string(net) + ";\n";
    for (int net = 1; net <= nets; ++net)
        verilog += "not g" + std::to_string(net) + "(n" + std::to_string(net) + ", " +
                   (net == 1 ? "a" : "n" + std::to_string(net - 1)) + ");\n";
    return verilog + "assign y = n" + std::to_string(nets) + ";\nendmodule\n";
}

// Pins the point where a class is split. With the ports a and y, 5001 nets make 5003 signals:
// big_1 takes the ports and n1 to n4998, which is 5000 members, and big_2 takes the other three.
// The constructor is split as well: construct_11 opens with gate g5001, so the ten parts before it
// share the 5000 gates up to there.
TEST(GeneratedFiles, OfAModuleOfManySignals) {
    // Searches one file, unlike ExpectText, which joins them all. The distinction is needed here
    // because gates.add( must be in a_big.cpp and must not be in a_big.h.
    const auto expectText = [](const std::string& text, const Texts& present, const Texts& absent) {
        for (const std::string& piece : present) EXPECT_THAT(text, HasSubstr(piece));
        for (const std::string& piece : absent) EXPECT_THAT(text, Not(HasSubstr(piece)));
    };
    const Outcome outcome = Translate(ChainOfNets(5001), {"-m", "big"});
    ASSERT_EQ(outcome.status, 0) << outcome.console;
    // The parts form a chain of base classes, big from big_2 from big_1, so the processes and the
    // constructor parts still reach all signals by their plain names. Beside the text of the
    // split, the absent list makes sure that the usual SC_MODULE form is gone and that the
    // constructor has no twelfth part.
    expectText(outcome.files.at("a_big.h"),
               {"\nnamespace yelt {\nnamespace parts {\n"
                "\nstruct big_1 : ::sc_core::sc_module \n{\n\t//Interface Ports...\n\tsc_in<bool>\ta;\n",
                "\tsc_signal<bool>\tn4998;\n\tbig_1() noexcept {}\n};\n"
                "\nstruct big_2 : big_1 \n{\n\tsc_signal<bool>\tn4999;\n",
                "\tsc_signal<bool>\tn5001;\n\tbig_2() noexcept {}\n};\n\n}  // namespace parts\n}  // namespace yelt\n"
                "\nstruct big : yelt::parts::big_2 \n{\n\t//Processes Declaration...\n",
                "\tyelt::gates\tgates;\n",
                "\n\t//Constructor Declaration...\n\tSC_CTOR(big) noexcept;\n\tvoid construct_1();\n",
                "\tvoid construct_11();\n};\n"},
               {"gates.add(", "SC_MODULE", "construct_12"});
    // The constructor is written in the header's turn, but stands in the implementation file.
    expectText(outcome.files.at("a_big.cpp"),
               {"#include \"a_big.h\"\n#include \"yelt_gate.h\"\n",
                "\nbig::big(::sc_core::sc_module_name) noexcept\n{\n\t\tconstruct_1();\n",
                "\t\tconstruct_11();\n}\n\nvoid big::construct_1() \n{"
                "\n\t\tgates.add(\"g1\", yelt::gate::not_gate, n1, a);\n",
                "\nvoid big::construct_11() \n{\n\t\tgates.add(\"g5001\", yelt::gate::not_gate, n5001, n5000);\n"
                "\n\t\tSC_METHOD(assign_process_y_"},
               {});
    // A large design is traced through yelt::trace, which is why the main file includes the
    // runtime's header. The open parenthesis in "sc_trace(" matters: without it the fragment would
    // also match sc_trace_file, which the main file uses in any case.
    expectText(outcome.files.at("a_main.cpp"),
               {"#include \"a_big.h\"\n#include \"yelt_gate.h\"\n", "\n\tyelt::trace(tf, dut.n5001, \"n5001\");"},
               {"sc_trace("});

    // Lies exactly on the limit: 4998 nets and two ports are 5000 signals, and the class stays in
    // one piece with its constructor in the header.
    const Outcome smaller = Translate(ChainOfNets(4998), {"-m", "big"});
    expectText(smaller.files.at("a_big.h"), {"\nSC_MODULE(big) \n{", "\tSC_CTOR(big)\n\t{"}, {"parts", "noexcept"});
}

// Covers how files, guards and classes are named and what happens when two names meet. For
// example, module b_c of a.v and module c of a_b.v would both become a_b_c; the second gets
// a_b_c_2, and the include in the first must follow that change. Guards are in capitals, so m and
// M collide there although their file names differ, and the second guard gets one more underscore.
TEST(GeneratedFiles, NamesGuardsAndIncludes) {
    const std::string empty = "module m; endmodule\n";
    // These rows give the complete set of files and the command line, because the names under test
    // depend on the path, on the number of inputs and on which file holds a module. The arguments
    // must therefore name the inputs themselves.
    const struct {
        const char* name;
        Files files;
        Texts arguments, present, absent = {};
    } cases[] = {
        {"an empty module has no sections",
         {{"a.v", empty}},
         {"a.v"},
         {"\"systemc.h\"\n\nSC_MODULE(m) \n{\n\t//Constructor Declaration...\n\tSC_CTOR(m)\n\t{\t}\n};\n\n#endif\n"}},
        {"the name ends at the first dot, and the files lie beside the input",
         {{"rtl/my-design.syn.vg", empty}},
         {"rtl/my-design.syn.vg"},
         {"== rtl/my-design_m.cpp\n", "#ifndef _MY_DESIGN_M_H\n", "generated from my-design.v by"}},
        {"a module is named after the file that holds it",
         {{"a.v", "`include \"inc/defs.vh\"\n"}, {"inc/defs.vh", empty}},
         {"a.v"},
         {"== defs_m.h\n", "#define _DEFS_M_H\n"}},
        {"includes come once each, in the order of the instances, before the gates",
         {{"a.v", "module top; wire w; not (w, w); n u1(); m u2(); n u3(); endmodule module n; endmodule"},
          {"b.v", empty}},
         {"a.v", "b.v"},
         {"\"systemc.h\"\n#include \"a_n.h\"\n#include \"b_m.h\"\n#include \"yelt_gate.h\"\n\nSC_MODULE(top)"}},
        {"a primitive has no underscore in its guard and no parameters of the design",
         {{"a.v", "parameter G = 3; primitive u(output y, input a); table 0 : 1; endtable endprimitive " + empty}},
         {"a.v"},
         {"#define A_U_H\n\n#include \"systemc.h\"\n\nSC_MODULE(u)",
          "\n#ifndef _A_PARAMETERS\n#define _A_PARAMETERS\n\tstatic const unsigned G = 3;\n#endif\n\nSC_MODULE(m)"}},
        {"two modules that ask for one file",
         {{"a.v", "module b_c; c u(); endmodule"}, {"a_b.v", "module c; endmodule"}},
         {"a.v", "a_b.v"},
         {"== a_b_c.h\n", "== a_b_c_2.h\n", "#include \"systemc.h\"\n#include \"a_b_c_2.h\"\n\nSC_MODULE(b_c)"}},
        {"two modules that ask for one guard",
         {{"a.v", "module m; endmodule module M; endmodule"}},
         {"a.v"},
         {"#define _A_M_H\n", "#define _A_M__H\n"}},
        {"a module named like the main file",
         {{"a.v", "module main; endmodule"}},
         {"-m", "main", "a.v"},
         {"== a_main.cpp\n", "== a_main_2.cpp\n", "#include \"a_main_2.h\"\n\nint sc_main", "\nSC_MODULE(main) \n",
          "\tmain\tdut(\"dut\");"}},
        {"an input named like an output",
         {{"a.v", "`include \"a_m.h\"\n" + empty}, {"a_m.h", "// mine\n"}},
         {"a.v"},
         {"== a_m_2.h\n"},
         {"== a_m.h\n"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ExpectText(RunYelt(row.files, row.arguments), row.present, row.absent);
    }
}

// A file includes the runtime's header when its own text names the runtime, wherever that text was made.
TEST(GeneratedFiles, IncludeTheRuntimeForWhatNamesIt) {
    // One class has to serve both instances: with W = 8 the port fits a narrow type, with W = 70
    // it needs a wide one. The choice can thus be made only when the template is instantiated,
    // through yelt::unsigned_t<W>. The header of top names fixed types and needs no runtime for
    // them.
    const std::string pass =
        "module pass #(parameter W = 8) (input [W-1:0] a, output [W-1:0] y); assign y = a; endmodule\n";
    // The braces make the sum take the width of its wider operand and not that of y. With W = 3
    // that is 6 bits, from b; with W = 7 it is 7 bits, from a. No single number fits both
    // instances, hence yelt::max(W, 6).
    const std::string widest =
        "module widest #(parameter W = 4) (input [W-1:0] a, input [5:0] b, output [7:0] y); assign y = {a + b}; "
        "endmodule\n";
    // G * 3 is 7.5, a real value for a parameter of 70 bits, and Verilog rounds it to 8 where C++
    // would cut it off. The call of yelt::round that does this stands in both headers, so both
    // include the runtime, while the implementation files do not name it and must not include it.
    const std::string outside = "parameter real G = 2.5;\nparameter [69:0] H = G * 3;\n";
    // Begins with the blank line that follows a guard, so that a guard's "#define" line put in
    // front ties the include to that one header. The include alone could be matched in any file of
    // the run.
    const std::string header = "\n#include \"systemc.h\"\n#include \"yelt_gate.h\"\n";
    ExpectDesigns(
        {}, {{"a string that spells a name of the runtime names nothing",
              "module m; initial $display(\"yelt::x\"); endmodule",
              {"printf(\"yelt::x\\n\");"},
              {"yelt_gate.h"}},
             {"a type that only some instances make wide",
              pass + "module top; wire [7:0] n; wire [69:0] w; pass u(8'd5, n); pass #(70) v(70'd7, w); endmodule",
              {"#define _A_PASS_H\n" + header, "\tsc_in<yelt::unsigned_t<W> >\ta;\n"},
              {"#define _A_TOP_H\n" + header}},
             {"the greater of two widths",
              widest + "module top; wire [7:0] m, k; widest #(3) u(3'd6, 6'd60, m); widest #(7) v(7'd100, 6'd60, k); "
                       "endmodule",
              {"#define _A_WIDEST_H\n" + header, "\ty = sc_uint<yelt::max(W, 6)>(a.read() + b.read());\n"},
              {"#define _A_TOP_H\n" + header}},
             {"parameters outside the modules come into every header",
              outside + "module m; endmodule module n; endmodule",
              {"#define _A_M_H\n" + header, "#define _A_N_H\n" + header, "yelt::round<sc_biguint<70> >(G * 3)"},
              {"#include \"a_m.h\"\n#include \"yelt_gate.h\"", "#include \"a_n.h\"\n#include \"yelt_gate.h\""}}});
}

// Module names are case sensitive: the design has m and the option asks for M. The error must be
// the last message before the count, and no main file may be written for a top module that does
// not exist.
TEST(GeneratedFiles, ATopModuleThatIsNotFoundIsAnError) {
    const Outcome outcome = Translate("module m; endmodule", {"-m", "M"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.console, EndsWith("\tError: \"M\" module not found!\n1 Error(s), found.\n"));
    EXPECT_EQ(outcome.files.count("a_main.cpp"), 0U);
}

// It ends its own pass only.
TEST(GeneratedFiles, OneThatCannotBeWrittenIsAnError) {
    const std::string files[] = {"a_m.h", "a_m.cpp", "a_main.cpp"};
    for (const std::string& file : files) {
        // A file placed below a_m.h/ turns that name into a folder, so opening the output fails
        // without any change of permissions. The option -m is needed for the main file to be among
        // the outputs, and the input is given as ./a.v because the message repeats its folder in
        // front of the file name.
        const Outcome outcome =
            RunYelt({{"a.v", "module m; endmodule"}, {file + "/in-the-way", ""}}, {"-m", "m", "./a.v"});
        EXPECT_EQ(outcome.status, 1) << file;
        EXPECT_THAT(outcome.console, HasSubstr("Error: Can not create ./" + file + '\n'));
        EXPECT_THAT(outcome.console, EndsWith("1 Error(s), found.\n"));
        // The two outputs that are not blocked must still be written, whichever of the three
        // fails. The loop compares names so that the blocked one is left out of the check.
        for (const std::string& other : files) {
            if (other != file) {
                EXPECT_EQ(outcome.files.count(other), 1U) << file << " kept " << other << " out";
            }
        }
    }
}

// Ranges become widths by the distance of their bounds plus one: [0:7] gives 8, and [65:1] gives
// 65, the first width that needs a big type. A memory keeps just its size, so [16:31][1:2] becomes
// [16][2]. The bound 2.5 rounds to 3, which gives 4 bits.
TEST(GeneratedText, Types) {
    // Two rules are easy to upset here. A variable stays a plain C++ variable unless something,
    // such as a nonblocking assignment, needs a signal. An "#error" for a range starts a line of
    // its own in the middle of the declaration, and a width of 1 after it completes the
    // declaration, so the compiler's complaint is the one that the message states.
    ExpectDesigns(
        {},
        {{"64 bits are still narrow",
          "module m; wire [63:0] a; wire [64:0] b; wire signed [0:7] c; wire signed [65:1] d; endmodule",
          {"\tsc_signal<sc_uint<64> >\ta;\n\tsc_signal<sc_biguint<65> >\tb;\n\tsc_signal<sc_int<8> >\tc;\n"
           "\tsc_signal<sc_bigint<65> >\td;\n"}},
         {"ports keep the order of the header",
          "module m(q, n, io, a); input a; inout [1:0] io; output reg [3:0] q; output integer n; endmodule",
          {"\t//Interface Ports...\n\tsc_out<sc_uint<4> >\tq;\n\tsc_out<int>\tn;\n\tsc_inout<sc_uint<2> >\tio;\n"
           "\tsc_in<bool>\ta;\n"}},
         {"a variable is a signal only where something needs one",
          "module m; reg [7:0] a, b; integer i, j; real r; event e; initial begin a = 1; b <= 1; j <= i; end endmodule",
          {"\tsc_uint<8> \ta;\n\tsc_signal<sc_uint<8> >\tb;\n\tint\ti;\n\tsc_signal<int>\tj;\n\tdouble\tr;\n"
           "\tsc_event\te;\n"}},
         {"each way to four states",
          "module m(inout p, output [1:0] o); tri [3:0] t; wire two, gated; reg [1:0] r;\n"
          "assign p = 1'bz, o = p ? 2'b?0 : 2'b0, two = 0, two = p; bufif0 (gated, p, p); initial r = 2'bz; endmodule",
          {"\tsc_inout_resolved\tp;\n\tsc_out_rv<2>\to;\n",
           "\tsc_signal_rv<4>\tt;\n\tsc_signal_resolved\ttwo;\n\tsc_signal_resolved\tgated;\n\tsc_lv<2>\tr;\n"}},
         {"x alone leaves two states", "module m; wire w = 1'bx; endmodule", {"\tsc_signal<bool>\tw;\n"}},
         {"widths that name parameters are simplified",
          "module m; parameter N = 4, A = 5; wire [N-1:0] a; wire [0:N-1] b; wire [N:1] c; wire [A:N] d;\n"
          "reg [N:0] e [0:A-1]; endmodule",
          {"<N> >\ta;", "<N> >\tb;", "<N> >\tc;", "<A - N + 1> >\td;", "\tsc_uint<N + 1> \te[A];"}},
         {"a real bound is rounded, and one that is too large for C++ is an error",
          "module m; reg [2.5:0] r; reg [1e10:0] s; reg [-1e999:0] t; reg u [0:1e10]; endmodule",
          {"\tsc_uint<4> \tr;\n", "\tsc_uint<\n#error Range is too large!\n1> \ts;\n",
           "\tsc_uint<\n#error Range is too large!\n1> \tt;\n", "#error Range is too large!\n"},
          {"round"}},
         {"a real parameter bound that is too large or not finite is an error",
          "module m; parameter real R = 1e10, Z = 0.0, S = 3.5; reg [R:0] a; reg [1 / Z:0] b; reg [0:Z / Z] c;\n"
          "reg [R - S * 2:0] d; reg e [0:R]; endmodule",
          {"\tsc_uint<\n#error Range is too large!\n1> \ta;\n", "\tsc_uint<\n#error Range is too large!\n1> \tb;\n",
           "\tsc_uint<\n#error Range is too large!\n1> \tc;\n", "\tsc_uint<\n#error Range is too large!\n1> \td;\n",
           "\tbool\te[\n#error Range is too large!\n1];\n"}},
         {"based bounds, and a memory that starts above 0",
          "module m; reg [4'hF:0] r [16:31][1:2]; endmodule",
          {"\tsc_uint<16> \tr[16][2];\n"}},
         {"a string variable",
          "module m; reg [63:0] s; initial begin s = \"hi\"; $write(\"%s%0s\", s, s); end endmodule",
          {"\tstd::string\ts;\n", "\ts = \"hi\";\n\tprintf(\"%s%0s\",s.c_str(),s.c_str());\n"}},
         {"a writer policy only for two writers",
          "module m; reg a, b; initial a <= 0; always #1 begin a <= 1; b <= 1; end endmodule",
          {"\tsc_signal<bool, SC_UNCHECKED_WRITERS>\ta;\n\tsc_signal<bool>\tb;\n"}},
         {"supplies",
          "module m; supply1 vdd; supply0 gnd; endmodule",
          {"\n\n\t//Signal Handler...\n\tvoid signal_handler() \n\t{\n\t\tvdd = 1;\n\t\tgnd = 0;\n\t}\n",
           "\t{\n\t\tSC_METHOD(signal_handler);\n\t}\n"}},
         {"only names that C++ needs get a suffix",
          "module m(input new, input sensitive, input value); endmodule",
          {"\tsc_in<bool>\tnew_;\n\tsc_in<bool>\tsensitive_;\n\tsc_in<bool>\tvalue;\n"}}});
}

const std::string parameterised =
    "module m(output [W-1:0] y); parameter W = 8, V = W * 2; parameter signed S = -1; parameter integer I = 3;\n"
    "localparam L = 4'b1010; assign y = V; endmodule\n";

TEST(GeneratedText, ParametersOfATemplate) {
    // The module m has the defaults 1, 0x0f and 3, and the items go into top. Template arguments
    // have no names in C++, so an override of A and C by name must also write the default of B
    // between them: m<2,0x0f,7>. By position, arguments after the last one given can be left out,
    // as in m<4,5>.
    const auto instance = [](const std::string& items) {
        return "module m; parameter A = 1, B = 8'h0F, C = 3; endmodule module top; " + items + " endmodule";
    };
    // The type of a template parameter follows its value: -2 needs int, and 40'hff00000000 exceeds
    // 32 bits and needs unsigned long long. A real or a string value becomes a constant instead of
    // a template parameter. The member functions of a template go into the header, since the
    // compiler must see them wherever the class is instantiated.
    ExpectDesigns(
        {}, {{"the definitions of a template stand in its header",
              parameterised,
              {"\ntemplate<unsigned W = 8, unsigned V = W * 2, int S = -1, int I = 3>\nSC_MODULE(m) \n{\n"
               "\t//Local Parameters Declaration...\n\tstatic const unsigned L = 10;\n",
               "};\n\ntemplate<unsigned W, unsigned V, int S, int I>\nvoid m<W, V, S, I>::assign_process_y_2() \n{\n",
               "#include \"a_m.h\"\n== a_m.h"}},
             {"values that an unsigned template parameter can not hold",
              "module m; parameter N = -2, K = 40'hff00000000, R = 1.5, T = \"abc\"; endmodule",
              {"template<int N = -2, unsigned long long K = 0xff00000000>\n", " double R = 1.5;\n",
               " std::string T = \"abc\";\n"}},
             {"no override", instance("m u();"), {"\tm<>\tu;\n"}},
             {"overrides by position", instance("m #(4, 5) u();"), {"\tm<4,5>\tu;\n"}},
             {"overrides by name take the declared order", instance("m #(.C(7), .A(2)) u();"), {"\tm<2,0x0f,7>\tu;\n"}},
             {"a defparam wins", instance("m #(4) u(); defparam u.A = 6;"), {"\tm<6,0x0f,3>\tu;\n"}}});
}

TEST(GeneratedText, WidthsOfATemplate) {
    // Module m is instantiated with W = 4, L = 1 and with W = 8, L = 2, so the width of x must be
    // right for both. A span is the upper bound less the lower plus one: [W-1:0] gives W - 1 - 0 +
    // 1, which is shortened to W. For [W-1:L] nothing cancels, and W - 1 - L + 1 gives 4 bits in
    // the first instance and 6 in the second.
    const auto wire = [](const std::string& range) {
        return "module m #(parameter W = 4, L = 1) (input [W-1:0] a); wire " + range +
               " x = a; endmodule module top; m u(4'd3); m #(8, 2) v(8'd3); endmodule";
    };
    ExpectDesigns({}, {{"a bound less one cancels the one that a span adds", wire("[W-1:0]"), {"sc_uint<W> >\tx;"}},
                       {"a lower bound of one cancels it too", wire("[W:1]"), {"sc_uint<W> >\tx;"}},
                       {"another amount stays", wire("[W-2:0]"), {"sc_uint<W - 2 + 1> >\tx;"}},
                       {"a lower bound that is no literal", wire("[W-1:L]"), {"sc_uint<W - 1 - L + 1> >\tx;"}},
                       {"a sum in the upper bound", wire("[W+L-1:0]"), {"sc_uint<(W + L)> >\tx;"}},
                       {"an ascending range", wire("[0:W-1]"), {"sc_uint<W> >\tx;"}}});
}

TEST(GeneratedText, ParametersWithoutTemplates) {
    // With -p the classes are no templates: the parameters become constants, the instance is
    // written without angle brackets, and the function bodies return to the implementation file. A
    // constant is the same for all instances, so an override such as #(4) can not be honoured and
    // yields an "#error" line that names the parameter.
    ExpectDesigns({"-p"},
                  {{"all are constants, and the definitions leave the header",
                    parameterised + "module top; m u(); endmodule",
                    {"\t//Local Parameters Declaration...\n\tstatic const unsigned W = 8;\n"
                     "\tstatic const unsigned V = W * 2;\n\tstatic const int S = -1;\n\tstatic const int I = 3;\n"
                     "\tstatic const unsigned L = 10;\n",
                     "#include \"a_m.h\"\n\nvoid m::assign_process_y_2() \n", "\tm\tu;\n"},
                    {"template"}},
                   {"an override is not dropped in silence",
                    parameterised + "module top; m #(4) u(); endmodule",
                    {"\n#error Parameter W is a constant member and can not be overridden!\n"}}});
}

// A process is named after its kind and its line, with an underscore added for a second one on the
// same line. It becomes a thread as soon as a wait can be reached, even through a task that it
// calls. After its body, such a thread of an always block waits for its sensitivity list again; a
// process without any wait is a method, which SystemC restarts by itself.
TEST(GeneratedText, Processes) {
    // A signal can be written only as a whole, so writes to its bits go to a copy such as n_tmp,
    // which is then assigned back. This is why assignments to n[0] and n[3:1] share one process:
    // with a copy each, one could overwrite the bits of the other with old values. In the @* row,
    // y is read but also assigned by the block, and so it is left out of the sensitivity.
    ExpectItems(
        {}, {{"edges of ports",
              "always @(posedge clk or negedge c) y <= a;",
              {"\t\tSC_METHOD(always_process_2);\n\t\tsensitive << clk.pos() << c.neg();\n\t\tdont_initialize();\n"}},
             {"logic runs at the start", "always @(a, b) y = a;", {"\t\tsensitive << a << b;\n"}, {"dont_initialize"}},
             {"@* lists each signal once and no variable of its own",
              "always @* begin y = a & b; w = y + a; if (c) z = 1; end",
              {"\t\tsensitive << a << b << c;\n"}},
             {"a wait inside makes a thread",
              "always @(posedge clk) #1 z = d;",
              {"SC_THREAD(always_process_2);",
               "{\n\twhile(1)\n\t{\n\t\twait(1,SC_NS);\n\t\tz = d.read();\n\t\twait();\n\t}\n}\n"}},
             {"a wait in a task makes its caller a thread",
              "task t; #1; endtask initial t;",
              {"SC_THREAD(initial_process_2);", "\nvoid m::t()\n{\n\twait(1,SC_NS);\n}\n"}},
             {"the edge of a bit gets a signal, after those of earlier items",
              "pin u(b[0]); always @(posedge a[2]) z = 1;",
              {"\n\tsc_signal<bool> b_0;\n\tsc_signal<bool> edg_a_tmp_2;\n", "\t\tedg_a_tmp_2 = a.read()[2];\n",
               "sensitive << edg_a_tmp_2.posedge_event();"}},
             {"the copies at the top keep the order of the statements, with a loop's body before its steps",
              "reg [3:0] s, t; wire [15:0] v = y ^ s ^ t ^ w;\n"
              "always @(posedge clk) begin for (s[1:0] = 0; c; t[2:1] = k) y[3:0] <= a; w[0] <= d; end",
              {"{\n\tsc_uint<8> y_tmp(y.read());\n\tsc_uint<4> s_tmp(s.read());\n\tsc_uint<4> t_tmp(t.read());\n"
               "\tsc_uint<16> w_tmp(w.read());\n\ts_tmp.range(1,0) = 0;\n"}},
             {"two processes on one line",
              "initial z = 0; initial y = 0;",
              {"\tvoid initial_process_2();\n\tvoid initial_process_2_();\n"}},
             {"a constant has no sensitivity",
              "wire n; assign n = 1;",
              {"SC_METHOD(assign_process_n_2);\n"},
              {"sensitive"}},
             {"a net declared with a constant that is no literal has an empty one",
              "localparam P = 1; wire n = P;",
              {"SC_METHOD(assign_process_n_2);\n\t\tsensitive;\n"}},
             {"both delays of an assignment, and only the first value of each",
              "wire #3 n; assign #(1,2) n = c;",
              {"\twhile(1)\n\t{\n\t\twait(1, SC_NS);\n\t\twait(3, SC_NS);\n\t\tn = c.read();\n\t\twait();\n\t}\n"}},
             {"parts of a net share a process and a copy",
              "wire [3:0] n; assign n[0] = c;\nassign n[3:1] = k;",
              {"SC_METHOD(assign_process_complex_n_2);\n\t\tsensitive << c << k;\n",
               "{\n\tsc_uint<4> n_tmp(n.read());\n\tn_tmp[0] = c.read();\n\tn = n_tmp;\n"
               "\tn_tmp.range(3,1) = k.read();\n\tn = n_tmp;\n}\n"},
              {"n_3"}},
             {"wired nets",
              "wand p; wor q; assign p = c, p = d, p = clk, q = c, q = d;",
              {"\tp = c.read() & d.read() & clk.read();\n", "\tq = c.read() | d.read();\n"}},
             {"a lone monitor leaves no initial process",
              "initial begin $monitor(c, a); end",
              {"\n\t//Monitor Processes Declaration...\n\tvoid monitor_process_2();\n",
               "SC_METHOD(monitor_process_2);\n\t\tsensitive << c << a;\n"},
              {"initial_process"}}});
}

// With -n a nonblocking assignment that stands directly in the block gets a process named after
// its target, with the same trigger. One under an if stays where it is, as does one in a fork. If
// nothing else remains, the original process disappears.
TEST(GeneratedText, SplitProcesses) {
    // For y <= #3 a the value of a is taken into y_tmp before the wait and written to y after it,
    // so a change of a during the three units is not seen. A delay in front of the assignment, as
    // in #2 y <= a, comes before the read instead and needs no copy.
    ExpectItems(
        {"-n"},
        {{"nothing is left of the block",
          "always @(posedge clk) y <= a;",
          {"\n\t//Nonblocking Processes Declaration...\n\tvoid nonblocking_process_y_2();\n",
           "\t\tSC_METHOD(nonblocking_process_y_2);\n\t\tsensitive << clk.pos();\n\t\tdont_initialize();\n",
           "\nvoid m::nonblocking_process_y_2() \n{\n\ty = a.read();\n}\n"},
          {"always_process"}},
         {"other statements keep their process",
          "event e; always @(posedge clk) begin y <= a; if (c) z <= d; -> e; end",
          {"nonblocking_process_y_2() \n", "always_process_2() \n{\n\tif( c.read() ) \n", "\te.notify();\n}\n"},
          {"nonblocking_process_z"}},
         {"a delay moves into the assignment's thread",
          "always @(posedge clk) y <= #3 a;",
          {"SC_THREAD(nonblocking_process_y_2);",
           "{\n\twhile(1)\n\t{\n\t\tsc_uint<8> y_tmp(y.read());\n\t\ty_tmp = a.read();\n\t\twait(3,SC_NS);\n"
           "\t\ty = y_tmp;\n\t\twait();\n\t}\n}\n"}},
         {"so does one before it",
          "initial begin #2 y <= a; end",
          {"nonblocking_process_y_2() \n{\n\twait(2,SC_NS);\n\ty = a.read();\n}\n"},
          {"initial_process"}},
         {"a fork keeps its assignments blocking", "initial fork y = a; join", {"initial_process"}, {"nonblocking"}}});
}

TEST(GeneratedText, WithoutDelays) {
    // Traces that a wait leaves in the text, forbidden in the rows of this test. The "_tmp"
    // belongs to them because the copy of a value is needed just to hold it across a delay, and
    // "delays" is the structure passed to gates. The event control @(c) must vanish along with the
    // delays.
    const Texts waiting{"wait(", "SC_THREAD", "while(1)", "_tmp", "delays"};
    ExpectItems({"-d"},
                {{"statements", "always @(posedge clk) begin #1 y = #2 a; @(c) z = 1; end", {"\tz = 1;\n"}, waiting},
                 {"nets", "wire #1 p = c; wire #2 q; assign #3 q = c;", {"\tq = c.read();\n"}, waiting},
                 {"gates", "and #5 g(n, c, d);", {"gates.add(\"g\", yelt::gate::and_gate, n, c, d);"}, waiting}});
    // Both options together: the same statement that is a thread under -n alone is a method here,
    // since its delay is gone.
    ExpectItems({"-d", "-n"},
                {{"split", "always @(posedge clk) y <= #3 a;", {"SC_METHOD(nonblocking_process_y_2);"}, waiting}});
}

// Some numbers are worked out from the source. The casex item 3'b1x0 leaves its middle bit out, so
// the mask is 5 and the value 4, which matches 4 and 6. The target {y, z} has 8 + 1 bits, so y
// gets bits 8 to 1 and z gets bit 0. The case item 3'b010 is written as 2.
TEST(GeneratedText, Statements) {
    // The memory mem has words 0 to 9. A loop with i < 10 reaches at most 9 and indexes it
    // directly, while i <= 10 reaches 10 and goes through yelt::word. A wait statement becomes a
    // loop that tests its condition again after each change, and does not wait at all if the
    // condition holds already. A disable jumps to a label behind the block, whose empty statement
    // is there because a label needs one.
    ExpectStatements(
        "event e; reg [7:0] mem [0:9]; task t(input p, output [7:0] q, inout r); q = p; endtask",
        {{"an empty branch keeps its braces", "if (c) ; else z = 1;",
          "\tif( c.read() ) \n\t{\n\t}\n\telse\n\t{\n\t\tz = 1;\n\t}\n"},
         {"a named block, its local and its label", "begin : b1 integer j; disable b1; end",
          "\t{ // begin of block: b1\n\t\tint\tj;\n\t\tgoto b1;\n\t} // end of block: b1\n\tb1:;\n"},
         {"a switch keeps the order of its items", "case (k) default: ; 1, 3'b010: z = 1; endcase",
          "\tswitch( k.read() )\n\t{\n\t\tdefault :\n\t\t\tbreak;\n\t\tcase 1 : \n\t\tcase 2 : \n\t\t\tz = 1;\n"
          "\t\t\tbreak;\n\t}\n"},
         {"casex masks, and takes its default last", "casex (k) default: ; 3'b1x0: z = 1; endcase",
          "\t// casex begin\n\tdo\n\t{\n\t\tint value = k.read();\n\n\t\tif( (value & 5) == 4 ) \n\t\t{\n\t\t\tz = 1;\n"
          "\t\t\tbreak;\n\t\t}\n\t\t// default\n\t\t{\n\t\t\tbreak;\n\t\t}\n\t} while(0);\n\t// casex end\n"},
         {"a repeat counter is named after the line of the body", "repeat (3)\nz = 1;",
          "\tfor(unsigned yelt_i_3=0; yelt_i_3<3; yelt_i_3++)\n\t{\n\t\tz = 1;\n\t}\n"},
         {"a counter that stays in range is not checked", "for (i = 0; i < 10; i = i + 1) mem[i] = 0;",
          "\tfor(i = 0; i < 10; i = i + 1) \n\t{\n\t\tmem[i] = 0;\n\t}\n"},
         {"one that leaves it is", "for (i = 0; i <= 10; i = i + 1) mem[i] = 0;",
          "\tfor(i = 0; i <= 10; i = i + 1) \n\t{\n\t\tyelt::word(mem, i) = 0;\n\t}\n"},
         {"while and forever", "while (c) forever #1;",
          "\twhile(c.read())\n\t{\n\t\twhile(1)\n\t\t{\n\t\t\twait(1,SC_NS);\n\t\t}\n\t}\n"},
         {"wait", "wait (c) z = 1;",
          "\twhile(!(c.read()))\n\t{\n\t\twait(c.value_changed().find_event());\n\t}\n\tz = 1;\n"},
         {"each kind of event", "@(posedge clk); @(z or e); -> e;",
          "\twait(clk.pos().find_event());\n\twait(z.value_changed_event() | e);\n\te.notify();\n"},
         {"an intra-assignment delay", "y = #5 a;",
          "\tsc_uint<8> y_tmp(y);\n\ty_tmp = a.read();\n\twait(5,SC_NS);\n\ty = y_tmp;\n"},
         {"?: as a whole value", "z = c ? 1'b0 : d;",
          "\tif( c.read() )\n\t{\n\t\tz = 0;\n\t}\n\telse\n\t{\n\t\tz = d.read();\n\t};\n"},
         {"a concatenation as the target", "{y, z} = w;",
          "\tsc_uint<9> yz_concat;\n\tyz_concat = w;\n\ty = yz_concat.range(8,1);\n\tz = yz_concat[0];\n"},
         {"outputs of a task", "t(c, y, z);",
          "\t{\n\tsc_uint<8> y_tmp;\n\tbool z_tmp = z;\n\tt(c.read(), y_tmp, z_tmp);\n\ty = y_tmp;\n\tz = "
          "z_tmp;\n\t}\n"},
         {"a format", "$display(\"%b %H %0d %c in %m\", c, a, i, b);",
          "\tprintf(\"%d %x %0d %c in m\\n\",c.read(),a.read().to_int(),i,b.read().to_int());\n"},
         {"arguments without a format", "$displayh(a, , c);",
          "\tprintf(\"%x\",a.read().to_int());\n\tprintf(\"\\t\");\n\tprintf(\"%x\",c.read());\n\tprintf(\"\\n\");\n"},
         {"other system tasks", "$dumpfile(\"f\"); $dumpvars; $finish(1);",
          "\tdumpfile(\"f\");\n\tdumpvars();\n\tsc_stop();\n"}});
    // SystemC has a unit for microseconds but none for ten of them, so the factor 10 is multiplied
    // into the delay: #5 becomes 5*10 with SC_US. In the gate, the single delay of 2 is repeated
    // for all three kinds of transition, each with the factor.
    ExpectDesigns({}, {{"a time unit above 1",
                        "`timescale 10us/1ns\nmodule m; wire n; initial #5; buf #2 g(n, n); endmodule",
                        {"\twait(5*10,SC_US);\n",
                         "(\"g\", yelt::gate::buf_gate, yelt::gate::delays{2*10, 2*10, 2*10, SC_US}, n, n);"}}});
}

// Each row is an assignment and its text.
void ExpectAssignments(const std::string& declarations,
                       std::initializer_list<std::pair<std::string, std::string>> rows) {
    for (const auto& [verilog, text] : rows) {
        SCOPED_TRACE(verilog);
        // The row's text must be the sole statement of a process body, as the braces on both sides
        // allow nothing else. The semicolons are added here, so rows are written without them.
        // Rows have no name, and the Verilog text labels a failure instead.
        ExpectText(Translate(InModule(declarations + " initial " + verilog + ';')), {"{\n\t" + text + ";\n}\n"});
    }
}

// Literals are cut to their size, so 4'hFF is 0xf, and signed ones take their sign from the top
// bit: 8'shF0 is 240 - 256 = -16, written -0x10. Likewise 4'sb1111 is -1, and its negation 1. An x
// digit counts as 0, so 4'b1x1x is 1010, or 10. The leading zero of 8'd010 has to go, because C++
// would read 010 as octal 8.
TEST(GeneratedText, Literals) {
    ExpectAssignments("reg [63:0] l; real r;", {{"w = 16'hABCD", "w = 0xabcd"},
                                                {"w = 'hFF", "w = 0x000000ff"},
                                                {"w = 4'hFF", "w = 0xf"},
                                                {"w = 6'o17", "w = 017"},
                                                {"w = 4'b1010", "w = 10"},
                                                {"w = 8'd010", "w = 10"},
                                                {"w = -4'b0011", "w = -3"},
                                                {"w = 8'shF0", "w = -0x10"},
                                                {"w = -4'sb1111", "w = 1"},
                                                {"w = 4'b1x1x", "w = 10"},
                                                {"l = 40'hffffffffff", "l = 0xffffffffff"},
                                                {"r = 1.0e3", "r = 1.0e3"},
                                                {"z = 1'bz", "z = (sc_logic)'z'"},
                                                {"y = 8'h?1", "y = \"zzzz0001\""}});
}

// Indices count from the lowest bit in C++, whatever the declared range: o is [8:1], so o[1]
// becomes o[0], and up is [0:7], so up[2] becomes up[5]. Parentheses are kept where they change
// the value, as in y - (w - 1). A single bit is inverted with ! because ~ on a bool works on an
// int and is nonzero for both values.
TEST(GeneratedText, OperatorsThatNeedNoConversion) {
    // In a concatenation a bool is wrapped in sc_uint<1> and a literal in a type of its own size,
    // because SystemC joins its own types with the comma and needs to know their widths. A
    // reduction of an expression such as y & o is converted first for a similar reason: the
    // reduction is a member function of the SystemC type.
    ExpectAssignments(
        "reg signed [7:0] s; reg [8:1] o; reg [0:7] up; reg [7:0] mem [0:7];",
        {{"y = (a + b) * k", "y = (a.read() + b.read()) * k.read()"},
         {"y = y - w - 1", "y = y - w - 1"},
         {"y = y - (w - 1)", "y = y - (w - 1)"},
         {"y = ~y & -w", "y = ~(y) & -(w)"},
         {"y = y ~^ w", "y = ~(y ^ w)"},
         {"y = y / 2 % 3", "y = (y / 2) % 3"},
         {"y = y << k", "y = y << k.read()"},
         {"s = s >>> 2", "s = s >> 2"},
         {"z = ~z", "z = !(z)"},
         {"z = y === w && !y", "z = (y == w) && !(y)"},
         {"z = s < 0", "z = s < 0"},
         {"z = ~&y", "z = y.nand_reduce()"},
         {"z = |(y & o)", "z = sc_uint<8>(y & o).or_reduce()"},
         {"y = (z ? y : o) + 1", "y = (z ? y : o) + 1"},
         {"w = {z, y[6:0], o[1], 4'b1010}", "w = (sc_uint<1>((int)z), y.range(6,0), o[0], sc_uint<4>(10))"},
         {"y[k] = up[2]", "y[k.read()] = up[5]"},
         {"y[7:0] = mem[k][3:0]", "y = mem[k.read()].range(3,0)"}});
    // Widths that depend on W keep the name in the text. With the default of 8, v[W-2:0] has 7
    // bits, and z fills the eighth.
    ExpectAssignments(
        "parameter W = 8; reg [W-1:0] v;",
        {{"z = v == W - 1", "z = v == (W - 1)"}, {"v = {v[W-2:0], z}", "v = (v.range(W - 2,0), sc_uint<1>((int)z))"}});
    // The nets declared tri hold four states, so two-state values are converted on the way in: a
    // bit with a cast to sc_logic, a part select through to_uint(). Between two such nets nothing
    // is converted, since that would lose z and x. The replicated 1'bz becomes a vector filled
    // with z, whose width can stay a parameter.
    ExpectItems({}, {{"values for four states",
                      "parameter W = 2; tri [3:0] t, u, v; tri p, q; tri [W-1:0] f;\n"
                      "assign t = a[3:0], u = t, v = t[3:0], p = c, q = t[1], f = {W{1'bz}};",
                      {"\tt = a.read().range(3,0).to_uint();\n", "\tu = t.read();\n", "\tv = t.read().range(3,0);\n",
                       "\tp = (sc_logic)c.read();\n", "\tq = t.read()[1];\n", "\tf = sc_lv<W>(SC_LOGIC_Z);\n"}}});
}

// A port can be bound to a whole signal directly; other expressions get a signal that
// signal_handler keeps up to date. Its name comes from the expression's form and not its full
// text, so (a & b) | y and (a + b) | y ask for the same one, and the second gets an underscore.
// Equal constants share a signal, but open outputs may not, since each of them drives its own.
TEST(GeneratedText, InstancesAndTheirTemporaries) {
    // The widths of concatenations add up to the 8 bits of the port. The input {a[3:0], c, k} has
    // 4 + 1 + 3. For the output {p, q}, with 1 + 7, the parts are taken out again: p gets bit 7
    // and q bits 6 to 0. Two outputs that drive bits of one net go through one copy, so that
    // neither write undoes the other.
    ExpectItems(
        {},
        {{"whole signals are bound as they are",
          "sink u1(a[7:0]), u2(.p(y));",
          {"SC_CTOR(m) :\n\t\tu1(\"U1\") ,\n\t\tu2(\"U2\")\n\t{\n\t\tu1(a);\n\n\t\tu2.p(y);\n"},
          {"signal_handler"}},
         {"an instance named like its module", "sink sink(a);", {"\tsink\tsink_2;\n", "sink_2(\"SINK_2\")"}},
         {"constants are shared and wake nothing",
          "sink u1(8'hF0), u2(8'hF0); pin u3(1'b0), u4(1'b1);",
          {"Signals...\n\tsc_signal<sc_uint<8> > HEX_F0;\n\tsc_signal<bool> ZERO_SUPPLY;\n",
           "\t{\n\t\tHEX_F0 = 0xf0;\n\t\tZERO_SUPPLY = 0;\n\t\tONE_SUPPLY = 1;\n\t}\n"},
          {"sensitive"}},
         {"names of operators",
          "sink u1(a + 4'hF), u2(~a), u3(c ? a : b); pin u4(&(a + b));",
          {"u1(aB_4_F__plus_exp);", "u2(a_un_neg_exp);", "u3(if_c_then_a_else_b);", "u4(bin_exp__un_and_exp);",
           "\t\tsensitive << a << c << b;\n"}},
         {"different values with one name",
          "sink u1((a & b) | y), u2((a + b) | y);",
          {"u1(bin_exp_y_or_exp);", "u2(bin_exp_y_or_exp_);"}},
         {"a select that is bound again takes its line", "pin u1(a[3]);\npin u2(a[3]);", {"u1(a_3);", "u2(a_3_3);"}},
         {"outputs to bits share one copy",
          "wire [1:0] n; high u1(n[0]), u2(n[1]);",
          {"\t\tsc_uint<2> n_tmp(n.read());\n\t\tn_tmp[0] = n_0.read();\n\t\tn = n_tmp;\n\t\tn_tmp[1] = n_1.read();\n",
           "sensitive << n_0 << n_1;"}},
         {"a concatenation as an input",
          "sink u({a[3:0], c, k});",
          {"\t\ta_3_0_ck_concat = (a.read().range(3,0), sc_uint<1>((int)c.read()), k.read());\n",
           "sensitive << a << c << k;"}},
         {"a concatenation as an output",
          "wire p; wire [6:0] q; source u({p, q});",
          {"\t{\n\t\tp = pq_concat.read()[7];\n\t\tq = pq_concat.read().range(6,0);\n\t}\n",
           "sensitive << p << q << pq_concat;"}},
         {"open ports do not share a signal",
          "high u1(.p()), u2(.p());",
          {"u1.p(YELT_NOT_CONNECTED);", "u2.p(YELT_NOT_CONNECTED_);"}},
         {"a module that is not declared", "other #(4) u(a, c);", {"\tother<4>\tu;\n", "\t\tu(a,c);\n"}}});
}

TEST(GeneratedText, Gates) {
    ExpectItems({}, {{"unnamed gates",
                      "nand (p, c, d, clk); buf (q, r, c); bufif1 (\ns, c, d);",
                      {"\n\t//Instantiated Modules Object Declaration...\n\tyelt::gates\tgates;\n",
                       "\n\t\tgates.add(\"NAND_2\", yelt::gate::nand_gate, p, c, d, clk);\n"
                       "\n\t\tgates.add(\"buf_2\", yelt::gate::buf_gate, q, r, c);\n"
                       "\n\t\tgates.add(\"BUFIF1_3\", yelt::gate::bufif1_gate, s, c, d);\n"}},
                     {"two on one line",
                      "not (p, c), (q, d);",
                      {"(\"not_2\", yelt::gate::not_gate, p, c);", "(\"not_2_\", yelt::gate::not_gate, q, d);"}},
                     {"missing delays are filled in",
                      "or #5 g1(p, c, d); notif0 #5 g2(q, c, d); bufif0 #(4, 2) g3(r, c, d);",
                      {"(\"g1\", yelt::gate::or_gate, yelt::gate::delays{5, 5, 5, SC_NS}, p, c, d);",
                       "(\"g2\", yelt::gate::notif0_gate, yelt::gate::delays{5, 5, 5, SC_NS}, q, c, d);",
                       "(\"g3\", yelt::gate::bufif0_gate, yelt::gate::delays{4, 2, 2, SC_NS}, r, c, d);"}},
                     {"terminals that need a signal, and a strength that is dropped",
                      "wire [1:0] n; xor (weak0, weak1) g(n[1], ~c, 1'b1);",
                      {"(\"g\", yelt::gate::xor_gate, n_1, c_un_neg_exp, ONE_SUPPLY);"},
                      {"#error"}}});
}

// The generated nets carry no strengths, so a net is refused where its strengths would decide the
// value. The drivers have to be followed through instances, even two levels down, because the weak
// assignment may be in another module. The last row is the counterpart: a weak driver with no
// rival gives the same value as a strong one, and a supply net that is merely read has no
// conflict.
TEST(GeneratedText, ANetWhoseValueDependsOnStrengthsIsAnError) {
    const std::string weak = "module weak(output o, input a); assign (weak0, weak1) o = a; endmodule\n";
    // The net under test is called w in all refused rows, since its name is part of the message.
    const std::string refusal = "\n#error Value of net w depends on drive strengths, which are not supported!\n";
    ExpectDesigns(
        {}, {{"a weak output of an instance meets an assignment",
              weak + "module m(input a, b); wire w; weak u(w, a); assign w = b; endmodule",
              {refusal}},
             {"the weak driver is two instances down",
              weak + "module mid(output o, input a); weak u(o, a); endmodule\n"
                     "module m(input a, b); wire w; mid u(w, a); assign w = b; endmodule",
              {refusal}},
             {"a weak driver of a wired net",
              "module m(input a, b); wor w; assign (weak0, weak1) w = a; assign w = b; endmodule",
              {refusal}},
             {"an assignment to a supply net", "module m(input b); supply1 w; assign w = b; endmodule", {refusal}},
             {"an instance drives a supply net",
              "module pass(output o, input a); assign o = a; endmodule\n"
              "module m(input b); supply0 w; pass u(w, b); endmodule",
              {refusal}},
             {"a weak driver alone, and a supply net that only feeds an input",
              weak + "module pass(output o, input a); assign o = a; endmodule\n"
                     "module m(input a); wire w, x; supply1 s; weak u(w, a); pass v(x, s); endmodule",
              {},
              {"#error"}}});
}

TEST(GeneratedText, Primitives) {
    // Builds a sequential primitive whose table columns are the inputs c and d, then the present
    // state, then the next one. The rows must bring their own closing semicolons. The initial
    // value 1 ends up as udp_state = 1 in the constructor.
    const auto flipFlop = [](const std::string& rows) {
        return "primitive p(q, c, d); output q; reg q; input c, d; initial q = 1; table " + rows +
               " endtable endprimitive";
    };
    // A table becomes one chain of else if, where the first matching row wins, so the order of the
    // rows is part of the result. A ? adds no condition, and a - keeps the state by assigning it
    // to itself. A level row has priority over an edge row in Verilog, which is why "? 0" is
    // tested before "*" although it is written after it.
    ExpectDesigns(
        {}, {{"a combinational table and its instance",
              "primitive p(y, a, b); output y; input a, b; table 0 ? : 0; 1 x : x; 1 b : 1; endtable endprimitive\n"
              "module m; wire y, a; p (y, a, a); endmodule",
              {"\nSC_MODULE(p) \n{\n\t//Interface Ports...\n\tsc_out<bool>\ty;\n\tsc_in<bool>\ta;\n\tsc_in<bool>\tb;\n"
               "\n\t//Processes Declaration...\n\tvoid entry();\n\n\t//Constructor Declaration...\n\tSC_CTOR(p)\n\t{\n"
               "\t\tSC_METHOD(entry);\n\t\tsensitive << a << b;\n\t}\n};\n",
               "\nvoid p::entry()\n{\n\tif( a.read()==0 )\n\t\ty = 0;\n\telse if( a.read()==1 && b.read()=='x' )\n"
               "\t\ty = 'x';\n\telse if( a.read()==1 )\n\t\ty = 1;\n}\n",
               "\tp\tp_2;\n", "\t\tp_2(y,a,a);\n"}},
             {"edges, state and rows that keep their order",
              flipFlop("(01) 1 : 0 : 1; r 1 : 1 : -; f 1 : ? : -; ? 0 : ? : 0; ? p : ? : -;"),
              {"\n\t//Internal Signals...\n\tbool udp_state;\n", " << c << d;\n\n\t\tudp_state = 1;\n\t}\n",
               "{\n\tif( c.posedge() && d.read()==1 && udp_state==0 )\n\t\tudp_state = 1;\n",
               "\telse if( c.negedge() && d.read()==1 )\n\t\tudp_state = udp_state;\n\telse if( d.read()==0 )\n",
               "\telse if( d.posedge() )\n\t\tudp_state = udp_state;\n\tq = udp_state;\n}\n"}},
             {"a level row overrules an edge row before it",
              flipFlop("* ? : ? : 1; ? 0 : ? : 0;"),
              {"{\n\tif( d.read()==0 )\n\t\tudp_state = 0;\n\telse if( c.event() )\n"}}});
}

// The C++ compiler sees a directive only at the start of a line, and takes the rest of that line for its text.
TEST(GeneratedText, WhatHasNoTranslationIsAnErrorLine) {
    // Pairs of items and the message expected for them, without its "#error " and matched to the
    // letter. Many rows rely on the ready module: i is a variable and so no constant for a range,
    // width or delay, a has 8 bits where one is wanted, and source has an output where sink and
    // pin have inputs. The system tasks $y and $sink are refused because the model declares y and
    // sink.
    const std::pair<std::string, std::string> cases[] = {
        {"wire p; cmos (p, c, d, d);", "VIR_CMOSSwitchInstantiation not converted!"},
        {"wire p; nmos (p, c, d);", "VIR_MOSSwitchInstantiation not converted!"},
        {"wire p, q; tran (p, q);", "VIR_PassSwitchInstantiation not converted!"},
        {"wire p, q; tranif1 (p, q, c);", "VIR_PassEnSwitchInstantiation not converted!"},
        {"wire p; pullup (p);", "VIR_PullGateInstantiation not converted!"},
        {"genvar g; generate if (1) begin end endgenerate", "VIR_GenerateInstantiation not converted!"},
        {"specify (c => d) = 1; endspecify", "SpecifyBlock is not supported."},
        {"trireg p;", "VIR_StorageNetDeclaration not converted!"},
        {"initial force z = 1;", "VIR_ProceduralContinuousAssignment not converted!"},
        {"pin u((c:d:c));", "VIR_MinTypMax not converted!"},
        {"source u(8'd1);", "Ouput port can not be bound to a digit value..."},
        {"source u(a + b);", "Output port can not be bound to a binary expression!"},
        {"source u(~a);", "Output port can not be bound to a unary expression!"},
        {"source u(c ? a : b);", "Output port can not be bound to a trinary expression!"},
        {"source u($random);", "Output port can not be bound to a function call!"},
        {"wire #1 p; high u(p);", "Delay of a net that a port drives is not supported!"},
        {"pin u(a == b);", "Input port can not be bound to this operator: assign it to a wire first!"},
        {"pin u[1:0](c);", "Array of instances is not supported!"},
        {"pin u(.other(c));", "Module has no port other!"},
        {"pin u(c, d);", "Instance has more connections than its module has ports!"},
        {"pin #(1) u(c);", "Instance has more parameter values than its module has parameters!"},
        {"wire [1:0] p; not g[1:0](p, c);", "Array of gates is not supported!"},
        {"wire [1:0] p; not (p, c);", "Output port can not be bound to more than one single bit!"},
        {"not #(i) (p, c);", "Gate delay must be a constant!"},
        {"wand p; assign #1 p = c; assign p = d;",
         "Wired net p must be driven by two-state assignments to all of it, with one delay!"},
        {"always @(posedge a[1:0]) z = 1;", "Edge event expression must be a single bit!"},
        {"initial @(a + b) z = 1;", "Event expression can not be an Expression"},
        {"initial @(posedge a[3]) z = 1;", "Event expression can not be an Expression"},
        {"initial begin : other end initial disable other;", "Only an enclosing block can be disabled!"},
        {"initial forever z = 1;", "Forever loop that never waits would hang the simulation!"},
        {"initial -> z;", "Only a named event can be triggered!"},
        {"task t; z = 1; endtask initial t(1);", "Number of arguments does not match the declaration!"},
        {"initial z;", "Called name is not a task or function of this module!"},
        {"initial $readmemh(\"f\");", "$readmemh needs a file name and a memory of one dimension!"},
        {"reg mem [0:1]; initial z = mem;", "Array needs an index for each dimension!"},
        {"reg [i:0] r;", "Range must be constant!"},
        {"localparam P = i;", "Parameter value must be a constant expression!"},
        {"initial y = a[k +: i];", "Width of a part select must be a positive constant!"},
        {"initial y = 1.5 & a;", "Bitwise operator can not take a real value!"},
        // A call by name would reach what C++ or the model declares, not a function of the user's.
        {"initial $sscanf(a, y);", "System task $sscanf has no translation, and C++ or the model has its name!"},
        {"initial i = $fopen(\"f\");", "System function $fopen has no translation, and C++ or the model has its name!"},
        {"initial $virtual;", "System task $virtual has no translation, and C++ or the model has its name!"},
        {"initial i = $delete(a);", "System function $delete has no translation, and C++ or the model has its name!"},
        {"initial $y(a);", "System task $y has no translation, and C++ or the model has its name!"},
        {"initial $next_trigger;", "System task $next_trigger has no translation, and C++ or the model has its name!"},
        {"initial i = $sink(a);", "System function $sink has no translation, and C++ or the model has its name!"},
        {"initial $display(\"%q %d\", a, b);", "Conversion %q has no translation!"},
        {"initial $display(\"%v\", a);", "Conversion %v prints the strength of a value of one bit only!"},
        {"initial $display(\"%v\", c);", "Conversion %v prints the strength of a net of known strength only!"},
    };
    for (const auto& [items, reason] : cases) {
        SCOPED_TRACE(items);
        const Outcome outcome = Translate(InModule(items));
        // The line breaks on both sides require the message to fill its line. Anything after it
        // would be taken as part of the directive and so be lost to the compiler.
        ExpectText(outcome, {"\n#error " + reason + '\n'});
        std::istringstream lines(GeneratedText(outcome));
        // The search starts at the second character, so a directive at the start of a line is
        // accepted and one further along is a failure. That also catches a second "#error" on the
        // same line, and it covers the lines that the row's own message does not mention.
        for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.find("#error", 1), std::string::npos) << line;
    }
}

TEST(GeneratedText, ATypicalValueIsChosenWithOneWarning) {
    const Outcome outcome = Translate("module m; wire n;\nassign #(1:2:3) n = 1; endmodule");
    ExpectText(outcome, {"\t\twait(2, SC_NS);\n"});
    const std::string warning = "Warning 100 a.v 2: Typical value selected...\n";
    EXPECT_THAT(outcome.console, HasSubstr(warning));
    // The first and the last occurrence are the same one, so the warning is printed once. The
    // comparison would also hold if the text did not occur at all, which is why the check before
    // it is needed.
    EXPECT_EQ(outcome.console.find(warning), outcome.console.rfind(warning));
}

}  // namespace
}  // namespace yelt::test
