/*
 * Checks the parser by turning the tree it builds into one line of text and looking for an
 * expected fragment in it. Sketch and FieldSketch call each other for this: a node writes its
 * fields into a map, and a field that holds a child is rendered by a nested Sketch. Tables of
 * sources go through ExpectTrees, which frames, parses and compares them. Other tests ask the
 * nodes directly or run the translator.
 */
#include <gmock/gmock.h>

#include "classes/data/file_buffer.h"
#include "front_end_support.h"

namespace yelt::test {
namespace {

std::string Sketch(const VIR& node);

// The fields of one node that differ from those of a blank one, as `name=value`.
class FieldSketch : public FileBuffer {
public:
    // Gives what WriteFields hands over, fields at their default included; the comparison with a
    // blank node is left to Sketch.
    static std::map<std::string, std::string> Of(const VIR& node) {
        FieldSketch fields;
        node.WriteFields(fields);
        return fields.values;
    }

private:
    void WriteParam(std::string_view name, const ParamValue& value, int, ValueType type) override {
        // Above depth 0 the writer is inside a nested object, whose fields must not mix with this
        // node's. Names with `_length` leave no entry, so expectations need not mention them.
        if (depth != 0 || name.find("_length") != std::string_view::npos) return;
        std::string& text = values[std::string(name)];
        if (const auto* child = std::get_if<Ref<VIR>>(&value)) {
            text = Sketch(**child);
        } else if (value.index() != 0) {
            // Index 0 is the variant's first alternative, which `{}` also yields in ReadParam; the
            // text then stays empty.
            FormatValue(value, type, text);
            // Cuts the prefix at the very start only: `VR_NS_TB` becomes `NS_TB`. Hence Sketch
            // compares with `DECIMAL_BASE`, without a prefix.
            if (text.rfind("VR_", 0) == 0) text.erase(0, 3);
        }
    }
    ParamValue ReadParam(std::string_view, int, ValueType) override { return {}; }
    // Must be matched by EndObject: with an end missing, depth would stay above 0 and the node's
    // later fields would be lost.
    void BeginObject(NodeKind, int, int) override { ++depth; }
    void EndObject(NodeKind) override { --depth; }
    void WriteObjectRef(int) override {}
    void EndParam() override {}

    // The map's sorting gives sketches their alphabetical order: `else_exp` comes before `if_exp`,
    // and that before `then_exp`.
    std::map<std::string, std::string> values;
    int depth = 0;
};

// A tree on one line: `Kind(field=value ...)` in the order of the alphabet, and the commonest kinds as in Verilog.
std::string Sketch(const VIR& node) {
    std::string text;
    if (Is<ListNode>(&node)) {
        node.ForEachChild([&](const VIR& element) { Append(text, text.empty() ? "" : " ", Sketch(element)); });
        return Join('[', text, ']');
    }
    // Not const, since operator[] below adds an empty entry for an absent field, which lets such a
    // field be tested with empty().
    auto fields = FieldSketch::Of(node);
    if (Is<VIR_Identifier>(&node))
        return Join(fields["name"], fields["ranges"], fields["exp"].empty() ? "" : ":=", fields["exp"]);
    // Asks for this exact kind: an IdIndexed, which has more to show, goes on to the long form.
    if (node.GetKind() == NodeKind::IdExpression)
        return Join(fields["id"], fields["next"].empty() ? "" : ".", fields["next"]);
    if (node.GetKind() == NodeKind::Number && fields["size"].empty() && fields["base"] == "DECIMAL_BASE") {
        return Join(fields["sign"] == "MINUS_UB" ? "-" : "", fields["digits"]);
    }
    if (Is<VIR_BinaryExpression>(&node)) {
        // The reference survives the lookups of `left` and `right`, as inserting into a std::map
        // moves no element. The cut is at the last underscore, so ARITH_SHR keeps its inner one.
        const std::string& op = fields["binary_operator"];
        return Join('(', fields["left"], ' ', op.substr(0, op.rfind('_')), ' ', fields["right"], ')');
    }
    // A new node of the same kind supplies the defaults, and what equals them is left out: `4'dx`
    // shows no base, but it does show its sign. A field set to its default thus looks like one
    // never set.
    auto blank = FieldSketch::Of(*CreateNode(node.GetKind()));
    for (const auto& [name, value] : fields) {
        if (value != blank[name]) Append(text, text.empty() ? "" : " ", name, '=', value);
    }
    return Join(VIRBase::KindName(node.GetKind()), '(', text, ')');
}

struct Case {
    const char* source;
    const char* expected;
};

// Each source is put between `before` and `after`, and its expectation must be found in the sketch of the design.
void ExpectTrees(const char* before, const char* after, std::initializer_list<Case> cases, const char* lead = "") {
    for (const Case& c : cases) {
        const Parsed parsed = Parse(Join(before, c.source, after));
        EXPECT_EQ(parsed.messages, "") << c.source;
        if (parsed.root) {
            EXPECT_THAT(Sketch(*parsed.root), testing::HasSubstr(Join(lead, c.expected))) << c.source;
        }
    }
}

// The lead pins the fragment to the start of the expression, as `exp` comes first in the
// assignment's sketch. The end is open, so a row that must exclude a longer text ends in a space:
// `1000 ` does not match `10001`.
void ExpectExpressions(std::initializer_list<Case> cases) {
    ExpectTrees("module m; assign y = ", "; endmodule", cases, "ContinuousAssignment(exp=");
}

void ExpectItems(std::initializer_list<Case> cases) { ExpectTrees("module m; ", " endmodule", cases); }

// The module's first item must be a continuous assignment. The reference points into the tree, so
// the Parsed that it came from has to outlive it.
VIR_ContinuousAssignment& FirstAssignment(const VIR_ModuleDeclaration& module) {
    return Cast<VIR_ContinuousAssignment>(*module.GetOtherItems()->GetFront());
}

TEST(Parser, GroupsOperatorsByPrecedence) {
    // The first row runs from the weakest operator to the strongest and so nests to the right; the
    // second runs the other way and nests to the left. In `a -5` the minus is binary, in `+ -1` it
    // belongs to the literal, and in `-(-5)` the parentheses keep the outer one a unary operator.
    ExpectExpressions({
        {"a||b&&c|d^e&f==g<h<<i+j*k**l",
         "(a OROR (b ANDAND (c OR (d XOR (e AND (f EQU (g LES (h SHL (i PLUS (j MUL (k POWER l)))))))))))"},
        {"a**b%c-d>>>e<=f!==g&h~^i|j&&k||l",
         "(((((((((((a POWER b) MOD c) MINUS d) ARITH_SHR e) SCHEDULE f) NEQT g) AND h) XNOR i) OR j) ANDAND k) OROR "
         "l)"},
        {"a-b-c/d/e", "((a MINUS b) MINUS ((c DIV d) DIV e))"},
        {"((a+b))*c", "((a PLUS b) MUL c)"},
        {"a||b ? c : d ? e : f||g",
         "TrinaryExpression(else_exp=TrinaryExpression(else_exp=(f OROR g) if_exp=d then_exp=e) if_exp=(a OROR b) "
         "then_exp=c)"},
        {"~&a ** b", "(UnaryExpression(operand=a unary_operator=NAND_UNARY) POWER b)"},
        {"a -5 + -1", "((a MINUS 5) PLUS -1)"},
        {"-(-5)", "UnaryExpression(operand=-5 unary_operator=MINUS_UB)"},
        {"a-incdir-incdirs", "((a MINUS incdir) MINUS incdirs)"},
        {"(a:b:c)", "MinTypMax(count=3 exp0=a exp1=b exp2=c)"},
    });
}

TEST(Parser, ReadsLiteralsAndNames) {
    // Underscores are dropped from digits, but white space after the base stays, hence `digits=
    // 1F`. Escaped names that reduce to one spelling are numbered: `\a+b` and `\a-b` give
    // `esc_a_b` and `esc_a_b_2`. In the next row plain names hold both spellings, though they come
    // later in the text, so `\a+b` becomes `esc_a_b_2_2`.
    ExpectExpressions({
        {"1_000", "1000 "},
        {"-8 'sh 1_F", "Number(base=HEX_BASE digits= 1F is_signed=True sign=MINUS_UB size=8)"},
        {"1_6'b\t_1", "Number(base=BINARY_BASE digits=\t1 sign=PLUS_UB size=16)"},
        {"4'dx", "Number(digits=x sign=PLUS_UB size=4)"},
        {"'O7?", "Number(base=OCTAL_BASE digits=7? sign=PLUS_UB)"},
        {"c-1_2.5e-3", "(c MINUS RealNumber(decision=5 digits=12 exps=3 expsign=MINUS_UB sign=PLUS_UB))"},
        {"\"a\\\\\" + \"b\nc\"", "(StringExpression(str=a\\\\) PLUS StringExpression(str=b c))"},
        {"r.f.p[i][j]", "r.f.IdIndexed(id=p indexes=[i j] indx=j)"},
        {"en+endx+wire_+_or+B", "((((en PLUS endx) PLUS wire_) PLUS _or) PLUS B)"},
        {"m[1][i-:4]", "IdVectored(id=m indexes=[1] lsb=4 msb=i select_operator=MINUSCOLON_RSOP)"},
        {"f(a, b, $time)", "FunctionCall(actuals=[a b FunctionCall(IsSystem=True func=time)] func=f)"},
        {"{\\a+b , \\a-b , \\a+b\n, \\c[3] }", "Concatenation(exps=[esc_a_b esc_a_b_2 esc_a_b esc_c_3_])"},
        {"{\\a+b , esc_a_b, esc_a_b_2}", "Concatenation(exps=[esc_a_b_2_2 esc_a_b esc_a_b_2])"},
        {"(* a = \"*)\" *) b", "b "},
    });
}

TEST(Parser, ExpandsLiteralReplicationCounts) {
    // A literal count is applied at once and obeys its size: 5 is binary 101, which two bits cut
    // to 01, so `2'd5` gives one copy. A count of 0 leaves an empty list.
    ExpectExpressions({
        {"{2{a, b}, c, d}", "Concatenation(exps=[a b a b c d])"},
        {"{4'b0100{a}}", "Concatenation(exps=[a a a a])"},
        {"{2'd5{a}}", "Concatenation(exps=[a])"},
        {"{0{a}}", "Concatenation(exps=[])"},
    });
    const Parsed symbolic = ParseItems("assign y = {N{a, b}};");
    const auto& value = Cast<VIR_Concatenation>(*FirstAssignment(symbolic.Module()).GetExp());
    EXPECT_EQ(Sketch(*value.GetReplication()) + Sketch(*value.GetExps()), "N[a b]");
}

TEST(Parser, ReadsModuleHeadersAndDescriptions) {
    // With no frame, a source is a whole input. Port `b` takes over direction, type, sign and
    // range from `a`, while `input` starts afresh at `c`; parameter B takes its range from A
    // likewise. In the last row the library and the config leave no node.
    ExpectTrees(
        "", "",
        {
            {"macromodule m(); endmodule",
             "ModuleDeclaration(is_macro=True list_of_parameters=[] name=m other_items=[])"},
            {"module m(a, .b(c), .d()); endmodule",
             "[PortDeclaration(port_exp=a) PortDeclaration(name=b port_exp=c) PortDeclaration(name=d)]"},
            {"module m(output reg signed [7:0] a, b, input c, d); endmodule",
             "SignalDeclaration(is_signed=True lsb=0 msb=7 name=b port_type=OUTPUT_PORT var_type=REG_VARIABLE) "
             "SignalDeclaration(name=c net_type=NONE_NET port_type=INPUT_PORT) "
             "SignalDeclaration(name=d net_type=NONE_NET port_type=INPUT_PORT)]"},
            {"module m #(parameter [3:0] A=1, B=2, parameter real C=3) (a); endmodule",
             "ParameterDeclaration(exp=2 lsb=0 msb=3 name=B) ParameterDeclaration(exp=3 name=C "
             "var_type=REAL_VARIABLE)]"},
            {"module #(parameter A=1) m; endmodule", "list_of_parameters=[ParameterDeclaration(exp=1 name=A)]"},
            {"`celldefine\nparameter A=1; library l \"a\", \"b\" -incdir \"c\";\n"
             "config c; design l.m; default liblist l; instance m.u use l.n:config; endconfig module m; endmodule",
             "description_list=[ParameterDeclaration(exp=1 name=A) ModuleDeclaration("},
        });
}

TEST(Parser, ReadsDeclarations) {
    // Names in one list share its type, range and delay, while an array range such as `w[0:3]`
    // stays with its own name. Directives and an empty specify block leave no item.
    ExpectItems({
        {"wire vectored signed [7:0] #(1,2) a, w[0:3];",
         "NetDeclaration(delay=Delay3(delayval1=1 delayval2=2) is_signed=True lsb=0 msb=7 name=w[Range(lsb=3 msb=0)] "
         "net_type=WIRE_NET vectored=True)]"},
        {"wand (weak1, highz0) a = c;",
         "DrivingNetDeclaration(drvst=DriveStrength(value1=WEEK1_STRENGTH value2=HIGHZ0_STRENGTH) exp=c name=a "
         "net_type=WAND_NET)"},
        {"trireg (large) t;",
         "StorageNetDeclaration(chrgst=ChargeStrength(value=LARGE_CHARGE) name=t net_type=TRIREG_NET)"},
        {"reg [3:0] a, q = 1; `resetall specify endspecify event e;",
         "other_items=[RegisterDeclaration(lsb=0 msb=3 name=a var_type=REG_VARIABLE) "
         "RegisterDeclaration(lsb=0 msb=3 name=q:=1 var_type=REG_VARIABLE) VariableDeclaration(name=e "
         "var_type=EVENT_VARIABLE)]"},
        {"localparam signed L = 1; defparam u.P = 2;",
         "other_items=[ParameterDeclaration(exp=1 is_local=True is_signed=True name=L) DefParam(exp=2 lval=u.P)]"},
        {"function [7:0] f; input a, b; time t; g; endfunction",
         "other_items=[FunctionDeclaration(decl=[SignalDeclaration(name=a port_type=INPUT_PORT) "
         "SignalDeclaration(name=b port_type=INPUT_PORT) VariableDeclaration(name=t var_type=TIME_VARIABLE)] name=f "
         "rlsb=0 rmsb=7 st=TaskEnable(name=g))]"},
        {"task automatic t(inout real a); u; endtask",
         "TaskDeclaration(decl=[SignalDeclaration(name=a port_type=INOUT_PORT var_type=REAL_VARIABLE)] "
         "is_automatic=True name=t "},
    });
}

TEST(Parser, ReadsStatements) {
    // An else belongs to the nearest if. `(*` after `@` is a wildcard and not the start of an
    // attribute. In a delay, white space ends the number: `#2 'b0` is a delay of 2 and the value
    // `'b0`, but `#2'd3` is one sized literal. An assignment with `<=` has the kind
    // BlockingAssignment too.
    ExpectTrees(
        "module m; always ", " endmodule",
        {
            {"if (a) if (b) ; else t;",
             "ConditionalStatement(condition=a then_st=ConditionalStatement(condition=b else_st="},
            {"@ (*) ;", "ProceduralTimingControl(econtrol=EventControl(is_wildcard=True))"},
            {"@(*\n) ;", "ProceduralTimingControl(econtrol=EventControl(is_wildcard=True))"},
            {"@(posedge a, b or c) ;",
             "ProceduralTimingControl(econtrol=OREventControl(left=EdgeEventControl(edge=POSEDGE_EDGE ev_exp=a) "
             "right=OREventControl(left=EventControl(ev_exp=b) right=EventControl(ev_exp=c))))"},
            {"repeat (2) @e;", "LoopStatement(condition=2 ltype=REPEAT_LOOP st=ProceduralTimingControl(econtrol="},
            {"q <= #(d) a <= b;", "BlockingAssignment(dcontrol=DelayControl(delayval1=d) exp=(a SCHEDULE b) lval=q)"},
            {"q <= #2 'b0;", "BlockingAssignment(dcontrol=DelayControl(delayval1=2) exp=Number(base=BINARY_BASE "},
            {"q <= #2'd3 4 'd5;",
             "BlockingAssignment(dcontrol=DelayControl(delayval1=Number(digits=3 sign=PLUS_UB size=2)) "
             "exp=Number(digits=5 sign=PLUS_UB size=4)"},
            {"for (i=0; c; i=1) force a = b;",
             "ForLoopStatement(condition=c init=Assignment(exp=0 lval=i) iter=Assignment(exp=1 lval=i) ltype=FOR_LOOP "
             "st=ProceduralContinuousAssignment(exp=b ftype=FORCE_FORCE lval=a))"},
            {"casez (s) 1, 2: ; default -> e; endcase",
             "CaseStatement(ctype=Z_CASE items=[CaseItem(exps=[1 2]) CaseItem(is_default=True "
             "st=EventStatement(event=e))]"},
            {"fork : k real v; wait (a) disable k; join",
             "BlockOfStatement(blockid=k btype=PARALLEL_BLOCK decls=[VariableDeclaration(name=v "
             "var_type=REAL_VARIABLE)] "
             "sts=[WaitStatement(condition=a st=DisableStatement(task_or_block=k))])"},
            {"$display(a,,b);", "TaskEnable(is_system=True name=display params=[a YELT_NOT_CONNECTED b])"},
        },
        "Always(st=");
}

TEST(Parser, TellsInstancesOfModulesPrimitivesAndGatesApart) {
    // Nothing declares `s` or `p` here, so the form decides: a missing instance name or a delay
    // without parentheses makes a primitive, while `#(4, 8)` passes parameters. Three commas in
    // `(,a,,)` make four connections. A nand has its output first, a `not` its input last.
    ExpectItems({
        {"adder u(a,c);", "[ModuleInstantiation(label=u name=adder ordered_port_connections=[a c])]"},
        {"s u(,a,,);", "connections=[YELT_NOT_CONNECTED a YELT_NOT_CONNECTED YELT_NOT_CONNECTED])"},
        {"s #(4, 8) u(), v[1:0](a);",
         "[ModuleInstantiation(label=u name=s parameter_values=[4 8]) ModuleInstantiation(label=v lsb=0 msb=1 name=s "
         "ordered_port_connections=[a] parameter_values=[4 8])]"},
        {"s #(.W(4)) u(.a());",
         "named_port_connections=[PortDeclaration(name=a port_exp=YELT_NOT_CONNECTED)] "
         "parameter_names=[PortDeclaration(name=W port_exp=4)]"},
        {"p (o, a, b);", "UDPInstantiation(input_port_connections=[a b] name=p output_port_connection=o)"},
        {"p #2 u(o, a);", "UDPInstantiation(delay=Delay2(delayval1=2) input_port_connections=[a] label=u "},
        {"nand #(1:2:3, 4) (o, a, b, c);",
         "NInputGateInstantiation(delay=Delay2(delayval1=MinTypMax(count=3 exp0=1 exp1=2 exp2=3) delayval2=4) "
         "gstype=NAND_GS inputs=[a b c] output=o)"},
        {"not g(o, p, i);", "NOutputGateInstantiation(gstype=NOT_GS input=i label=g outputs=[o p])"},
        {"bufif1 #(1,2,3) (o, i, e);", "(delay=Delay3(delayval1=1 delayval2=2 delayval3=3) enable=e gstype=BUFIF1_GS "},
        {"rcmos #1 (o, i, n, p);",
         "(delay=Delay3(delayval1=1) gstype=RCMOS_GS input=i ncontrol=n output=o pcontrol=p)"},
        {"tranif0 (a, b, e);", "PassEnSwitchInstantiation(enable=e gstype=TRANIF0_GS inout1=a inout2=b)"},
        {"pullup (pull1) (o);", "(drvst=PullStrength(is_up=True value1=PULL1_STRENGTH) is_up=True output=o)"},
    });
}

TEST(Parser, ReadsPrimitives) {
    // The frame closes the table but does not open it, because a row may put an `initial` before
    // it. An entry of two parts, `b : x`, is combinational; one of three has the present state in
    // the middle.
    ExpectTrees(
        "primitive p(q, a); `celldefine output q; input a; ", " endtable endprimitive",
        {
            {"table ? : 1;", "output_port=PortDeclaration(name=q) port_declarations=[SignalDeclaration(name=q "},
            {"table b : x;",
             "CombinationalEntry(level_symbol_list=[LevelSymbol(level_symbol=B_LEVEL)] output=X_OUTPUT)"},
            {"initial q = 1'bx; table 1 : ? : -;", "init_val=X_INITVALUE"},
            {"table (10) : 0 : 1;", "edge=FALL_EDGE edge_indicator_level1=ONE_LEVEL edge_indicator_level2=ZERO_LEVEL)"},
            {"table (?1) x : 0 : 1;",
             "edge=P_EDGE edge_indicator_level1=UNKNOWN_LEVEL edge_indicator_level2=ONE_LEVEL right="},
            {"table 0 * : 0 : 1;", "EdgeInput(edge_indicator_edge=STAR_EDGE left=[LevelSymbol("},
        });
}

TEST(Parser, ReadsGenerateRegionsAndSpecifyBlocks) {
    // An empty branch leaves no field, so `if (P) ;` shows its else alone. The minus before `*>`
    // is a polarity, and `pathpulse$a$b` is split into the terminals `a` and `b`.
    ExpectItems({
        {"generate if (P) ; else begin : g genvar i; end endgenerate",
         "[GenerateConditional(condition=P else_item=GenerateBlock(blockid=g items=[[GenvarDeclaration(name=i)]]))]"},
        {"generate for (i=0; c; i=1) begin : g case (i) 0: ; default ; endcase end endgenerate",
         "items=[GenerateCase(items=[GenerateCaseItem(exps=[0]) GenerateCaseItem(is_default=True)] selector=i)] iter="},
        {"specify (a, b -*> c) = (1, 2); endspecify",
         "PathDeclaration(input_terminals=[a b] output_terminals=[c] path_delays=[1 2] polarity=MINUS_UB)"},
        {"specify ifnone (a => b) = 5; endspecify",
         "if_type=IF_NONE_SDPD input_terminals=[a] is_parallel=True output_terminals=[b] path_delays=[5])"},
        {"specify if (e) (negedge c => q : d) = 2; endspecify",
         "SDPDeclaration(condition=e data_source=d edge_id=NEGEDGE_EDGE if_type=IF_EDGE_SDPD input_terminals=[c] "},
        {"specify specparam t = 1, pathpulse$a$b = (2);; showcancelled q endspecify",
         "PulseControlSpecParam(input_terminal=a output_terminal=b reject=MinTypMax(count=1 exp0=2))]) "
         "PulseDeclaration(output_terminals=[q] pulse=SHOWCANCELLED_PULSE)"},
        {"specify $hold(c &&& ~e, d, 1, n); endspecify",
         "(event1=TimingCheckEvent(condition=TimingCheckCondition(left=e op=NOT_TIMING_OP) terminal=c) "
         "event2=TimingCheckEvent(terminal=d) limit1=1 notify_reg=n st_type=HOLD_SYSTIME)"},
        {"specify $width(posedge c, 5, 1,); endspecify", "SystemTimingCheck(constant=1 event1="},
    });
}

TEST(Parser, RecordsTheTimeScaleInForceAndForgetsItWithTheInput) {
    ASSERT_TRUE(Parse("`timescale 1fs/1fs").root);
    // The time scale of the parse above must be gone, so module a counts as undeclared. The
    // directive here follows a's assignment and takes effect with module b.
    const Parsed parsed = Parse(
        "module a; assign\n#1 x = y;\n`timescale 10s/100ms\nendmodule\n"
        "module b; assign #1 x = y; endmodule");
    ASSERT_TRUE(parsed.root) << parsed.messages;

    EXPECT_FALSE(parsed.Module(0).GetTimeScale().isDeclared);
    EXPECT_EQ(FirstAssignment(parsed.Module(0)).GetDelay()->GetTimeUnitCode1(), VR_NS_TB);
    EXPECT_EQ(FirstAssignment(parsed.Module(0)).GetLine(), 1);

    EXPECT_TRUE(parsed.Module(1).GetTimeScale().isDeclared);
    EXPECT_EQ(parsed.Module(1).GetTimeScale(), (TimeScale{10, VR_S_TB, 100, VR_MS_TB}));
    const auto& delay = Cast<VIR_Delay3>(*FirstAssignment(parsed.Module(1)).GetDelay());
    EXPECT_EQ(delay.GetTimeUnitValue3(), 10);
    EXPECT_EQ(delay.GetTimeUnitCode3(), VR_S_TB);
}

TEST(Parser, TurnsImplicitNetsOffFromTheDirectiveOn) {
    for (const char* item : {"assign y = 1;", "not (y, 1);", "s u(y);"}) {
        const std::string module = Join("module s(output o); endmodule module m; ", item, " endmodule\n");
        // The directive comes after both modules and must not act on them; placed first, it makes
        // the undeclared `y` an error.
        EXPECT_EQ(Translate(module + "`default_nettype none").status, 0) << item;
        EXPECT_THAT(Translate("`default_nettype none\n" + module).console, testing::HasSubstr("Error 2001")) << item;
    }
}

TEST(Parser, GivesAnEscapedNameTheSameSpellingInEveryInput) {
    // Both names reduce to one spelling, and the one met second gets a number. The two inputs meet
    // them in opposite order, so numbering each input by itself would swap the ports and tie
    // `1'b0` to the output.
    const Outcome outcome = RunYelt({{"a.v", "module s(input \\a+b , output \\a-b ); endmodule"},
                                     {"b.v", "module t; wire w; s u(.\\a-b (w), .\\a+b (1'b0)); endmodule"}},
                                    {"-s", "a.v", "b.v"});
    EXPECT_EQ(outcome.status, 0) << outcome.console;
}

}  // namespace
}  // namespace yelt::test
