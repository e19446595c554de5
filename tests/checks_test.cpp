// The messages of elaboration and of the semantic checks: their texts, their places and their order.
#include "elaborated.h"

namespace yelt::test {
namespace {

// One row of a table. It is run alone, so its names and line numbers begin afresh and nothing
// carries over from the row before.
struct Case {
    // Printed when the row fails, since every row of a table is compared by the same source line.
    const char* name;
    const char* verilog;
    // Everything that the run reports, not a part to search for. An empty string therefore expects
    // silence, and one message too many fails the row just as a missing one does.
    const char* messages;
};

// Takes each row through a run of its own, up to the given stage. The messages are compared as one
// string, which fixes their order as well as their words and places.
void ExpectMessages(Stage last, std::initializer_list<Case> cases) {
    // EXPECT lets the rows after a failing one still run, where ASSERT would leave the function at
    // the first.
    for (const Case& row : cases) EXPECT_EQ(Elaborated(row.verilog, last).messages, row.messages) << row.name;
}

TEST(ElaborationMessages, Names) {
    // Stopping at elaboration keeps the warnings about unreferenced names, which the checks give,
    // out of these texts. Where names lead back to themselves, as in a = a, the pair b and c, or
    // an instance of m within m, the run must end and say nothing. In the generate row y, z and k
    // become implicit nets that the module can see, from a bare branch, a loop body and a case
    // item, whereas x belongs to block g and is not found from outside.
    ExpectMessages(
        Stage::Elaborate,
        {{"undeclared operand", "module m; wire a;\nassign s = a + b; endmodule",
          "Error 2001 a.v 2: Identifier : b reference is not found!\n"},
         {"shared nodes report once",
          "module m; wire [r:0] a, b;\nassign #d a = {3{e}}, b = a[i];\nand (x, y, ~z); endmodule",
          "Error 2001 a.v 1: Identifier : r reference is not found!\n"
          "Error 2001 a.v 2: Identifier : d reference is not found!\n"
          "Error 2001 a.v 2: Identifier : e reference is not found!\n"
          "Error 2001 a.v 2: Identifier : i reference is not found!\n"
          "Error 2001 a.v 3: Identifier : z reference is not found!\n"},
         {"no implicit net under `default_nettype none, except that a connection may be empty",
          "`default_nettype none\nmodule m; other u(a, );\nassign b = 0; endmodule",
          "Error 2001 a.v 2: Identifier : a reference is not found!\n"
          "Error 2001 a.v 3: Identifier : b reference is not found!\n"},
         {"no implicit net for a select, a switch or a primitive",
          "primitive p(output y, input a); table 0 : 1; endtable endprimitive\n"
          "module m; wire w; assign a[0] = 0; tran (w, b); p u(w, c); endmodule",
          "Error 2001 a.v 2: Identifier : a reference is not found!\n"
          "Error 2001 a.v 2: Identifier : b reference is not found!\n"
          "Error 2001 a.v 2: Identifier : c reference is not found!\n"},
         {"a dot after what has no names inside",
          "module m; wire w;\nand g(w, w, w);\nassign w = w.x + g.x + {w}.x + u.{w}; other u(); endmodule",
          "Error 2011 a.v 1: LValue required!\nError 2011 a.v 2: LValue required!\n"
          "Error 2011 a.v 3: LValue required!\nError 2011 a.v 3: LValue required!\n"},
         {"a module is elaborated when a name leads into it",
          "module m; n u(); wire w = u.q + late; endmodule\nmodule n; wire q = early; endmodule",
          "Error 2001 a.v 2: Identifier : early reference is not found!\n"
          "Error 2001 a.v 1: Identifier : late reference is not found!\n"},
         {"names that lead back to themselves",
          "module m(p); input p; reg a = a, b = c, c = b; reg d [d:0]; m u(u.p); wire w = g; and g(w, w, w); endmodule",
          ""},
         {"parameters outside a module", "parameter A = 1; parameter B = A; module m; wire [B:0] w; endmodule", ""},
         {"a generate block keeps its names to itself, and a bare branch is bound too",
          "module m; genvar i; generate if (1) begin : g wire x = g; assign x = 1; end else assign y = v;\n"
          "for (i = 0; i < 2; i = i + 1) begin : l other u(n[i], z); wire n; end\n"
          "case (1) 1: other u(k); endcase endgenerate wire o = x + y + z + k; endmodule",
          "Error 2001 a.v 1: Identifier : v reference is not found!\n"
          "Error 2001 a.v 3: Identifier : x reference is not found!\n"}});
}

// A direction and a variable declaration of one name normally become one port. Here they cannot: a
// has two directions, the reg of b comes before its direction, c is real and d is a memory.
TEST(ElaborationMessages, PortsThatCannotBeMerged) {
    ExpectMessages(
        Stage::Elaborate,
        {{"port by port",
          "module m(a, b, c, d);\nreg b; output b;\ninput a; input a;\noutput c, d; real c; reg d [0:1]; endmodule",
          "Error 2004 a.v 3: Illegal declaration of \"a\"!\nError 2004 a.v 2: Illegal declaration of \"b\"!\n"
          "Error 2004 a.v 4: Illegal declaration of \"c\"!\nError 2004 a.v 4: Illegal declaration of \"d\"!\n"},
         {"in a task", "module m; task t; input a;\ninput a;\nreg b; input b; b = a; endtask endmodule",
          "Error 2106 a.v 2:  a already has been declared in this scope.\n"
          "Error 2004 a.v 3: Illegal declaration of \"b\"!\n"},
         {"a primitive connected by name or not at all",
          "primitive p(output y, input a); table 0 : 1; endtable endprimitive\n"
          "module m; p u(.y(w));\np v(); endmodule",
          "Error 2009 a.v 2: Number of port connections is not matched!\n"
          "Error 2009 a.v 3: Number of port connections is not matched!\n"}});
}

// A defparam takes effect only on a parameter of an instance named directly. These cases miss that
// by reaching through two instances, by naming a localparam, a net, the instance itself or a
// parameter outside the modules, by a select on the instance, or by standing in a generate
// construct.
TEST(ElaborationMessages, ADefParamThatCannotTakeEffectIsOneError) {
    // The statement, and the name as the message spells it. The select is left out there, so
    // u[0].W is reported as u.W.
    const std::pair<const char*, const char*> cases[] = {
        {"defparam u.v.W = 1;", "u.v.W"}, {"defparam u.L = 1;", "u.L"},
        {"defparam u.w = 1;", "u.w"},     {"defparam u.ROOT = 1;", "u.ROOT"},
        {"defparam u = 1;", "u"},         {"defparam ROOT = 1;", "ROOT"},
        {"defparam u[0].W = 1;", "u.W"},  {"generate if (1) defparam u.W = 1; endgenerate", "u.W"}};
    for (const auto& [item, name] : cases) {
        const std::string verilog = Join("parameter ROOT = 1; module leaf; parameter W = 1; endmodule ",
                                         "module n; parameter W = 1; localparam L = 1; wire w = L & w; leaf v(); ",
                                         "endmodule module m; n u(); ", item, " endmodule");
        // The checks run even after elaboration has reported an error, so the second round shows
        // that they do not report the same defparam again.
        for (const Stage last : {Stage::Elaborate, Stage::Check}) {
            EXPECT_EQ(Elaborated(verilog, last).messages,
                      Join("Error 2601 a.v 1: Identifire ", name, " is not a Parameter.\n"));
        }
    }
}

TEST(Checks, Declarations) {
    ExpectMessages(
        Stage::Check,
        {{"a second definition, whatever its value",
          "module m; reg a = 0;\nreg a = 1; initial a = 0; endmodule\nmodule m; endmodule",
          "Error 2004 a.v 2: Multiple definition of \"a\"!\n"
          "Warning 2007 a.v 2: Unreferenced declaration \"a\"!\n"
          "Error 2004 a.v 3: Multiple definition of \"m\"!\n"},
         {"an instance clashes with a declaration only from its own line on",
          "module m; wire a;\nother a(); other b(); other b();\nwire b; endmodule",
          "Warning 2007 a.v 1: Unreferenced declaration \"a\"!\n"
          "Error 2004 a.v 2: Multiple definition of \"a\"!\nError 2004 a.v 2: Multiple definition of \"b\"!\n"
          "Error 2004 a.v 2: Multiple definition of \"b\"!\nError 2004 a.v 2: Multiple definition of \"b\"!\n"
          "Error 2004 a.v 3: Multiple definition of \"b\"!\n"},
         {"unreferenced in every scope, but for module parameters",
          "module m(p); input p; parameter P = 1; localparam L = 1;\n"
          "task t; reg a; begin end endtask\ninitial begin : b integer i; end endmodule",
          "Warning 2007 a.v 1: Unreferenced declaration \"p\"!\nWarning 2007 a.v 1: Unreferenced declaration \"L\"!\n"
          "Warning 2007 a.v 2: Unreferenced declaration \"a\"!\nWarning 2007 a.v 2: Unreferenced declaration \"t\"!\n"
          "Warning 2007 a.v 3: Unreferenced declaration \"i\"!\n"},
         {"a port without a direction", "module m(a); endmodule",
          "Error 2001 a.v 1: Identifier : a reference is not found!\n"
          "Error 2003 a.v 1: Dircetion of port \"a\" not specified!\n"
          "Warning 2007 a.v 1: Unreferenced declaration \"a\"!\n"},
         {"constants",
          "module m; parameter P = 1; wire n; wire [-P + 1 ? {P, 1'b0} : \"s\" : 0] k;\nwire [n:0] a, b;\n"
          "localparam L = P + n;\nassign #(1:n:3) k = a + b + L;\nand g[n:0](k, k, k); endmodule",
          "Error 2008 a.v 2: Constant expression required!\nError 2008 a.v 3: Constant expression required!\n"
          "Error 2008 a.v 4: Constant expression required!\nError 2008 a.v 5: Constant expression required!\n"},
         {"nothing inside a generate construct",
          "module m; generate begin wire unused; m u(1, 2); end endgenerate endmodule", ""}});
}

// Giving fewer parameter values than the module declares is allowed, but more is an error: #(1)
// passes for A and B in the first row and fails in the second, where n declares none. The reg
// called n does not hide the module n from the instances, and an unknown module has nothing to be
// compared with.
TEST(Checks, Instances) {
    // One instance can earn several messages, as u does for its parameters, its count of
    // connections and the reg on its output. In the named row the second .y gives one message
    // about the repeated name and the third gives two, as many as there were connections of that
    // name before it. There c is a net inside n but no port, so it is not found, and c reads
    // itself to avoid a warning. An instance of e, which has no ports, is told both of the count
    // and of the name.
    ExpectMessages(
        Stage::Check,
        {{"legal connections, few parameter values, a local of the type's name, an unknown module",
          "module n(input a, output y); parameter A = 1, B = 2; assign y = a; endmodule\n"
          "module m; reg r, n; n #(1) u(r + 1, w), v(.a(n), .y({w})); other #(1) o(1); endmodule",
          ""},
         {"ordered",
          "module n(input a, output y); assign y = a; endmodule module m; reg r;\n"
          "n #(1) u(r, r, 0);\nn v(r, {r, 1'b0});\nn x();\nm z(); endmodule",
          "Error 2021 a.v 2: Number of parameters doesn't match with the number of declared parameters!\n"
          "Error 2009 a.v 2: Number of port connections is not matched!\n"
          "Error 2012 a.v 2: OUPUT or INOUT port must be connected to net!\n"
          "Error 2011 a.v 3: LValue required!\n"
          "Error 2009 a.v 4: Number of port connections is not matched!\n"
          "Error 2010 a.v 5: Recursive Instantiation not allowed!\n"},
         {"named",
          "module n(inout y); wire c = y & c; endmodule module e; endmodule module m; reg r;\n"
          "n u(.y(r),\n.y(0), .y(w),\n.c(w));\ne v(.y(w)); endmodule",
          "Error 2012 a.v 2: OUPUT or INOUT port must be connected to net!\n"
          "Error 2014 a.v 3: Port name \"y\" specified more than one time!\nError 2011 a.v 3: LValue required!\n"
          "Error 2014 a.v 3: Port name \"y\" specified more than one time!\n"
          "Error 2014 a.v 3: Port name \"y\" specified more than one time!\n"
          "Error 2013 a.v 4: Port name \"c\" not found in actual module!\n"
          "Error 2009 a.v 5: Number of port connections is not matched!\n"
          "Error 2013 a.v 5: Port name \"y\" not found in actual module!\n"},
         {"of a primitive",
          "primitive p(output y, input a); table 0 : 1; endtable endprimitive module m; reg r;\n"
          "p u(r, 1'b0, ~r);\np (~r, r); endmodule",
          "Error 2012 a.v 2: OUPUT or INOUT port must be connected to net!\n"
          "Error 2009 a.v 2: Number of port connections is not matched!\nError 2011 a.v 3: LValue required!\n"}});
}

// The first port of a primitive must be its output and all others inputs, so y and a are each
// reported at their direction, and b at the port list for having none.
TEST(Checks, Primitives) {
    // Both rows of the second table have one input where a and b call for two, yet there is a
    // single message, placed at the primitive's own line and after all others.
    ExpectMessages(
        Stage::Check,
        {{"a row with an edge is not counted",
          "primitive p(q, c, d); output q; reg q; input c, d; table r 0 : ? : 0; 0 0 : ? : -; endtable endprimitive",
          ""},
         {"ports and rows",
          "primitive p(y, a, b);\ninput y;\noutput a;\nreg s; table 0 : 1; 1 : 0; endtable endprimitive",
          "Error 2005 a.v 2: First port of UDP \"y\" must be output!\n"
          "Error 2006 a.v 3: Port \"a\" must be input, because it's not first port!\n"
          "Error 2003 a.v 1: Dircetion of port \"b\" not specified!\n"
          "Warning 2007 a.v 4: Unreferenced declaration \"s\"!\n"
          "Error 2015 a.v 1: Number of input don't match UDP p inputs.\n"}});
}

// Nets take continuous assignments and variables take procedural ones, with force allowed on
// either. A port counts as a variable whether reg stands in its direction or integer follows in a
// declaration of its own.
TEST(Checks, Targets) {
    ExpectMessages(
        Stage::Check,
        {{"ports that are variables",
          "module m(q, n, w); output reg q; output n, w; integer n; task t(output o); o = 1; endtask\n"
          "initial begin : b {q, n} = 0; assign q = 0; force w = 0; t(q); disable b; end endmodule",
          ""},
         {"continuous",
          "module m; reg r; parameter P = 1;\nassign r = 0;\nassign {w, {r}} = 0, P = 0; wire w; endmodule",
          "Error 2301 a.v 2: Left-hand side of continuous assignment (r) must be a net.\n"
          "Error 2301 a.v 3: Left-hand side of continuous assignment (r) must be a net.\n"
          "Error 2602 a.v 3: Incompatible Identidier  P type declaration.\n"},
         {"procedural",
          "module n; wire w; endmodule module m(output y); n u(); wire d = 0; task t; begin end endtask initial begin\n"
          "u.w = 0;\n{t, {y, d}} <= 0;\nassign y = 0;\ndeassign {y};\ndisable t; end endmodule",
          "Error 2302 a.v 2: Left-hand side of procedural assignment (u.w) must be a reg.\n"
          "Error 2602 a.v 3: Incompatible Identidier  t type declaration.\n"
          "Error 2302 a.v 3: Left-hand side of procedural assignment (y) in concatenation must be a reg.\n"
          "Error 2302 a.v 3: Left-hand side of procedural assignment (d) in concatenation must be a reg.\n"
          "Error 2303 a.v 4: Left-hand side of procedural-continuous assignment must be a reg.\n"
          "Error 2303 a.v 5: Left-hand side of procedural assignment (y) must be a reg.\n"
          "Error 2603 a.v 6: Identifire t is not a block of statement.\n"}});
}

// A function counts as giving a result wherever its body assigns its name, even in a nested block
// or beneath a wait, which is why neither of the first two rows expects warning 2105. A system
// task is allowed in a function but a task of the module is not.
TEST(Checks, TasksAndFunctions) {
    ExpectMessages(
        Stage::Check,
        {{"a result set in a block, beside a system task",
          "module m; function f; input a; reg b; begin : k b = a; $display(b); f = f(b); end endfunction endmodule",
          ""},
         {"function body",
          "module m; reg r; task t; r = f(0); endtask function f; input a; begin\n"
          "t;\n#1 r = a;\nr = #1 a;\nr <= @(a) a;\nwait (a) f = a; end endfunction endmodule",
          "Error 2101 a.v 2: Illegal Task enable t inside the function!\n"
          "Error 2102 a.v 3: Function body contains procedural timing controls!\n"
          "Error 2103 a.v 4: Function body contains blocking assignment with timing controls!\n"
          "Error 2102 a.v 5: Function body contains non-blocking assignment with timing controls!\n"
          "Error 2107 a.v 6: Function body contains wait statement!\n"},
         {"function declaration",
          "module m; reg r; function [r:0] f; reg f; r = 0; endfunction initial f = 0; endmodule",
          "Error 2004 a.v 1: Multiple definition of \"f\"!\nWarning 2007 a.v 1: Unreferenced declaration \"f\"!\n"
          "Error 2109 a.v 1: Conflict f register declaration with function name.\n"
          "Warning 2104 a.v 1: There isn't any input signals in the function.\n"
          "Error 2008 a.v 1: Constant expression required!\n"
          "Warning 2105 a.v 1: Function f should have a return value.\n"
          "Error 2602 a.v 1: Incompatible Identidier  f type declaration.\n"},
         {"calls",
          "module m; reg r; task t(input a); r = a; endtask function f(input a); f = a; endfunction initial begin\n"
          "t;\nt(1, 2);\nf(1);\nr = f(1, 2);\nr = t(1); end endmodule",
          "Error 2201 a.v 2: Number of actuals and formals does not match in task t enabling.\n"
          "Error 2201 a.v 3: Number of actuals and formals does not match in task t enabling.\n"
          "Error 2202 a.v 4: \"f\" is not a task.\n"
          "Error 2201 a.v 5: Number of actuals and formals does not match in function f calling.\n"
          "Error 2202 a.v 6: \"t\" is not a function.\n"}});
}

// A specparam is visible throughout its module: INNER is read by an assignment outside the specify
// block, and by a path ahead of its declaration. Naming flag in a timing check counts as a
// reference to it.
TEST(Checks, SpecifyBlocks) {
    ExpectMessages(
        Stage::Check,
        {{"specify parameters and notifiers bind",
          "module m(input a, output y); reg flag; specparam OUTER = 1; assign #INNER y = a;\n"
          "specify (a => y) = INNER; specparam INNER = OUTER; $setup(a, posedge a, OUTER, flag); endspecify endmodule",
          ""},
         {"terminals",
          "module m(input a, output y); wire w; other u(); specify\n"
          "(y => a) = 1;\n(w => w) = 1;\n({a, a} => {y, y}) = 1;\n(u.a => v) = 1;\n$hold(a, a, 1, flag);\n"
          "endspecify endmodule",
          "Error 2001 a.v 5: Identifier : v reference is not found!\n"
          "Error 2001 a.v 6: Identifier : flag reference is not found!\n"
          "Error 2402 a.v 2: Path Source must have input or inout direction.\n"
          "Error 2403 a.v 2: Path Destination can not have input direction.\n"
          "Error 2401 a.v 3: Path Source must be a module port.\n"
          "Error 2404 a.v 3: Path Destination must be a module port.\n"
          "Error 2017 a.v 4: Concatenation not allowed here.\nError 2017 a.v 4: Concatenation not allowed here.\n"
          "Error 2018 a.v 5: Hierarchical naming not allowed here.\nError 2001 a.v 5: Identifier : v not found!\n"}});
}

}  // namespace
}  // namespace yelt::test
