// What elaboration leaves in the tree for the generator.
#include "elaborated.h"

namespace yelt::test {
namespace {

// The nodes of a kind, in the order of the fields. A reference is not followed into the name that it shares.
template <class Node>
void Collect(VIR& node, std::vector<Node*>& found) {
    // A node is added before its children, so the results follow the source where the fields do. A
    // node that two fields share is added twice.
    if (auto* match = As<Node>(&node)) found.push_back(match);
    node.ForEachChild([&](VIR& child) {
        if (!Is<VIR_IdExpression>(&node) || !Is<VIR_Identifier>(&child)) Collect(child, found);
    });
}

template <class Node>
std::vector<Node*> All(const Elaborated& result) {
    // Sources used with this helper must be free of messages, so a slip in one shows up here and
    // not as a puzzling mismatch later.
    EXPECT_EQ(result.messages, "");
    std::vector<Node*> found;
    Collect(*result.design, found);
    return found;
}

// The digits as text, or "none" for an absent range or an expression that is not a plain number.
std::string Digits(const VIR_Expression* number) {
    return Is<VIR_Number>(number) ? Cast<VIR_Number>(*number).GetDigits() : "none";
}

// Each item of the module: a declaration by its name, anything else by its kind.
std::string Items(const VIR_ModuleDeclaration& module) {
    std::string text;
    for (const VIR* item : *module.GetOtherItems()) {
        const auto* declaration = As<VIR_Declaration>(item);
        Append(text, declaration ? declaration->GetNameText() : VIR::KindName(item->GetKind()), ' ');
    }
    return text;
}

// The separate declarations of q, n, w and y vanish from the items, and what they said moves to
// the ports. The value given to y cannot stay in a port, so it becomes a continuous assignment.
TEST(Elaboration, APortTakesOverTheDeclarationOfItsName) {
    const Elaborated result(
        "module m(q, n, w, y); parameter P = 1; output q, n, y; output [3:0] w; localparam L = 2;\n"
        "reg signed [7:0] q = P; integer n; trireg [5:0] #P w; wor [1:0] #2 y = q;\n"
        "task t; input a; reg signed [2:0] a; begin end endtask endmodule");
    EXPECT_EQ(Items(*All<VIR_ModuleDeclaration>(result).at(0)), "L ContinuousAssignment t ");
    const auto ports = All<VIR_SignalDeclaration>(result);
    ASSERT_EQ(ports.size(), 5U);
    const VIR* parameter = All<VIR_ParameterDeclaration>(result).at(0);

    std::string ranges;
    for (const auto* port : ports) Append(ranges, port->GetIsSigned() ? "signed " : "", Digits(port->GetMsb()), ", ");
    // In the order of the port list, then the task's a. A range in the direction wins: w keeps 3
    // from [3:0] although its trireg says [5:0]. Where the direction has none, the declaration's
    // range is taken, as 7 for q and 1 for y.
    EXPECT_EQ(ranges, "signed 7, none, 3, 1, signed 2, ");
    EXPECT_EQ(ports[0]->GetVarType(), VR_REG_VARIABLE);
    EXPECT_EQ(Cast<VIR_IdExpression>(*Cast<VIR_RegisterIdentifier>(*ports[0]->GetNameNode()).GetExp()).binding,
              parameter);
    EXPECT_EQ(ports[1]->GetVarType(), VR_INTEGER_VARIABLE);
    EXPECT_EQ(ports[2]->GetNetType(), VR_TRIREG_NET);
    // For the trireg w the delay stays with the port, while the delay of y goes with its
    // assignment, checked below.
    EXPECT_EQ(Cast<VIR_IdExpression>(*ports[2]->netDelay->GetDelayval1()).binding, parameter);
    EXPECT_EQ(ports[3]->GetNetType(), VR_WOR_NET);
    // The input a and the reg a of the task have become one declaration.
    EXPECT_EQ(All<VIR_TaskDeclaration>(result).at(0)->GetDecl()->GetSize(), 1U);

    const auto* assignment = All<VIR_ContinuousAssignment>(result).at(0);
    EXPECT_EQ(assignment->GetLval()->target, ports[3]);
    EXPECT_EQ(Digits(assignment->GetDelay()->GetDelayval1()), "2");
}

// Each implicit net is put in front of the items made so far. They arise in the order a, b, c, m,
// then the net for the empty connection .q(), then d, and so stand reversed, ahead of the declared
// w.
TEST(Elaboration, ImplicitNetsComeFirstAndTheLatestLeads) {
    const Elaborated result(
        "module m; wire w; and (a, w, b); assign c = a; other u(.p(m), .q());\n"
        "generate begin buf (d, a); end endgenerate endmodule");
    const auto* module = All<VIR_ModuleDeclaration>(result).at(0);
    EXPECT_EQ(Items(*module),
              "d YELT_NOT_CONNECTED m c b a w NInputGateInstantiation ContinuousAssignment ModuleInstantiation "
              "GenerateInstantiation ");
    // This includes d, which arose inside the generate construct, though the gate that uses it has
    // no enclosing module.
    for (const auto* net : All<VIR_NetDeclaration>(result)) EXPECT_EQ(net->GetEnclosingModule(), module);
    EXPECT_EQ(All<VIR_NOutputGateInstantiation>(result).at(0)->GetEnclosingModule(), nullptr);
}

// Both types are defined after their use, so the syntax alone cannot tell a primitive from a
// module. For the primitive the first connection is split off as the output. For the module #8 is
// not a delay but the first parameter value.
TEST(Elaboration, TheTypeDecidesWhatAnInstanceIs) {
    const Elaborated result(
        "module m; wire y, a, b, n; p u(y, a, b); n #8 v(y, a); endmodule\n"
        "module n(output y, input a); parameter W = 1; endmodule\n"
        "primitive p(y, a, b); output y; input a, b; table 0 0 : 1; endtable endprimitive");
    const auto* primitive = All<VIR_UDPInstantiation>(result).at(0);
    EXPECT_EQ(primitive->instantiatedModule, All<VIR_UDPDeclaration>(result).at(0));
    EXPECT_EQ(Cast<VIR_IdExpression>(*primitive->GetOutputPortConnection()).GetNameText(), "y");
    EXPECT_EQ(SizeOf(primitive->GetInputPortConnections()), 2U);
    EXPECT_EQ(All<VIR_CombinationalEntry>(result).at(0)->udpDeclaration, primitive->instantiatedModule);

    const auto* instance = All<VIR_ModuleInstantiation>(result).at(0);
    EXPECT_EQ(instance->instantiatedModule, All<VIR_ModuleDeclaration>(result).at(1));
    EXPECT_EQ(Digits(instance->GetParameterValues()->GetFront()), "8");
    EXPECT_EQ(SizeOf(instance->GetOrderedPortConnections()), 2U);
}

// The value from a defparam is added after the instance's own and does not replace it, so u lists
// W as 4 and then 8. v comes from the same statement yet keeps only its 4. The module of o is
// unknown, and its value is added all the same.
TEST(Elaboration, ADefParamFollowsTheValuesOfItsOwnInstance) {
    const Elaborated result(
        "module m; defparam u.W = 8, o.X = 9; n #(.W(4)) u(), v(); other o(); endmodule\n"
        "module n; parameter W = 1; endmodule");
    std::string values;
    for (const auto* instance : All<VIR_ModuleInstantiation>(result)) {
        for (const auto* value : Each(instance->GetParameterNames())) {
            Append(values, instance->GetLabel()->GetNameText(), '.', value->GetNameText(), '=',
                   Digits(value->GetPortExp()), ' ');
        }
    }
    EXPECT_EQ(values, "u.W=4 u.W=8 v.W=4 o.X=9 ");
}

TEST(Elaboration, AReferenceFindsTheNearestDeclaration) {
    const Elaborated result(R"(module m; n u(); reg r;
        reg i;
        reg x;
        initial r = u.mem[i] + later.x + later.i + f(x);
        initial begin : later
            reg x;
            r = x; end
        function f(input x); f = x; endfunction endmodule
        module n; reg i, mem [0:1]; endmodule)");
    std::string lines;
    // A dotted name gives two references, the whole and its last part, which is why u.mem is
    // followed by mem.
    for (const auto* reference : All<VIR_IdExpression>(result)) {
        const int line = Cast<VIR_Declaration>(*reference->target).GetNameNode()->GetLine();
        Append(lines, reference->HierarchicalNameText(), ':', line, ' ');
    }
    // The index is visited twice, through both its fields.
    EXPECT_EQ(lines, "r:1 u.mem:9 mem:9 i:2 i:2 later.x:6 x:6 later.i:2 i:2 f:8 x:3 r:1 x:6 f:8 x:8 ");
    EXPECT_EQ(All<VIR_FunctionCall>(result).at(0)->calledFunction, All<VIR_FunctionDeclaration>(result).at(0));
}

TEST(Elaboration, SelectsKnowTheirDeclaration) {
    const Elaborated result(
        "module m; reg [7:0] v, mem [0:3]; integer i;\n"
        "wire w = mem[0] + mem[0][1] + v[0] + v[7:0] + v[7:1] + i[31:0]; endmodule");
    std::vector<bool> memoryAccess;
    for (const auto* select : All<VIR_IdIndexed>(result)) memoryAccess.push_back(select->isMemoryAccess);
    // For mem[0], mem[0][1] and v[0] in turn. Picking a bit out of a word does not count as an
    // access to the memory.
    EXPECT_EQ(memoryAccess, std::vector({true, false, false}));
    std::vector<bool> fullWidth;
    for (const auto* select : All<VIR_IdVectored>(result)) fullWidth.push_back(select->isFullWidth);
    // For v[7:0], v[7:1] and i[31:0] in turn. An integer has no written range but is 32 bits wide.
    EXPECT_EQ(fullWidth, std::vector({true, false, true}));
}

// Inside an always or a begin or fork block, one delay or event before the assignment is looked
// through but a second is not: the third case gives aa-. An initial without a block looks through
// none, so #1 gives no link there. An if or an inner block also cuts the link.
TEST(Elaboration, OnlyAssignmentsAtTheTopOfAProcessAreLinkedToIt) {
    // For each assignment: `a` or `i` for its process, `-` for none, and `<` when it does not block.
    const std::pair<const char*, const char*> cases[] = {
        {"always @(r) begin r <= 0; #1 r = 0; if (r) r = 0; begin r = 0; end end", "a<a--"},
        {"always @(r) @(r) r = 0;", "a"},
        {"always begin r = 0; #1 r = 0; #1 #1 r = 0; end", "aa-"},
        {"initial r = 0; initial #1 r = 0;", "i-"},
        {"initial fork r = 0; #1 r = 0; if (r) r = 0; join", "ii-"}};
    for (const auto& [process, expected] : cases) {
        const Elaborated result(Join("module m; reg r; ", process, " endmodule"));
        std::string links;
        for (const auto* assignment : All<VIR_BlockingAssignment>(result)) {
            Append(links,
                   assignment->alwaysProcess    ? "a"
                   : assignment->initialProcess ? "i"
                                                : "-",
                   assignment->GetIsBlocking() ? "" : "<");
        }
        EXPECT_EQ(links, expected) << process;
    }
}

// The target of a disable may be a block or a task, and each kind has a field of its own.
TEST(Elaboration, DisableKnowsItsTarget) {
    const Elaborated result("module m; task t; begin : b disable b; disable t; end endtask endmodule");
    const auto statements = All<VIR_DisableStatement>(result);
    EXPECT_EQ(statements.at(0)->disabledBlock, All<VIR_BlockOfStatement>(result).at(0));
    EXPECT_EQ(statements.at(1)->disabledTask, All<VIR_TaskDeclaration>(result).at(0));
}

// Each module reads an implicit net of the next, and so asks for it before its turn.
TEST(Elaboration, DottedNamesChainThroughAnyNumberOfModules) {
    // Far more levels than a walk that calls itself once for each module could hold.
    constexpr int count = 20000;
    std::string verilog;
    for (int index = 0; index < count; ++index) {
        Append(verilog, "module m", index, "; m", index + 1, " u(); assign w = u.w; endmodule\n");
    }
    // Ends the chain. Nothing here would create w implicitly, so it is declared.
    Append(verilog, "module m", count, "; wire w; endmodule\n");
    // On the stack of an ordinary thread, which has no room for a level for each module.
    EXPECT_EQ(Elaborated(verilog, Stage::Check).messages, "");
}

// An index is reached through two fields, so a walk that followed both at each of the 100 levels
// would make about 2 to the power 100 visits and never end. Finishing is the real test, and for
// that reason the nodes are not collected here.
TEST(Elaboration, NestedSelectsAreWalkedOnce) {
    std::string select = "i";
    for (int level = 0; level < 100; ++level) select = Join("v[", select, "]");
    const std::string verilog = Join("module m; integer i; wire v; assign v = ", select, "; endmodule");
    EXPECT_EQ(Elaborated(verilog, Stage::Check).messages, "");
}

}  // namespace
}  // namespace yelt::test
