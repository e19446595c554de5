// The Verilog grammar. Its values are raw pointers into the parser's pool of nodes, and small records of them.
%require "3.6"
%define api.prefix {verilog_}
%define api.pure full
%define api.value.type union
%param {yelt::verilog_parser& parser}

// Nearly all conflicts come from error rules, and from a delay that may be any expression. Each is settled by shifting.
// A rule that ends in an error of its own, rather than in a wrapper of one token, has the conflicts of the wrapper's
// state in a state of its own.
%expect 691

%code requires {
#include "parser/build_declarations.h"
}

%code {
#include "parser/build_design.h"
#include "parser/build_expressions.h"
#include "parser/build_instances.h"
#include "parser/build_primitives.h"
#include "parser/build_specify.h"
#include "parser/build_statements.h"
#include "parser/build_timing.h"

using namespace yelt;

// Parentheses and lists of expressions stay on the stack until they end, and it grows on the heap as they need.
#define YYMAXDEPTH 10000000

// The ways in which an error rule ends after its message. Each has the value of an absent node.
#define END_RECOVERY (parser.MayEndRecovery() ? yyerrok : 0)
#define REPORT(name) parser.Reject(message::name)
#define DISCARD(name) (yyclearin, REPORT(name))
#define RESUME(name) (END_RECOVERY, REPORT(name))
#define DISCARD_AND_RESUME(name) (END_RECOVERY, DISCARD(name))

static int verilog_lex(VERILOG_STYPE* value, verilog_parser& parser) { return parser.lexer.NextToken(*value); }
static void verilog_error(verilog_parser& parser, const char* text) { parser.NoteSyntaxError(text); }

// Bison copies a value at each step, so a larger record is held aside.
static_assert(sizeof(VERILOG_STYPE) <= sizeof(TokenText));
}

// After dropping a token that does not fit, Bison would pop its stack and start recovery anew, and so leave the error
// rule that is waiting for the rest of its construct. It has no setting for that, so this hooks into the dropping and
// tries the next token in the same state.
%initial-action {
#define yydestruct(reason, ...)                                \
    do {                                                       \
        yydestruct(reason, __VA_ARGS__);                       \
        if (std::string_view(reason) == "Error: discarding") { \
            yyclearin;                                         \
            goto yybackup;                                     \
        }                                                      \
    } while (false)
}

%token MODULE ENDMODULE MACROMODULE INPUT_ OUTPUT INOUT WIRE TRI TRI1 TRI0 WOR WAND TRIOR TRIAND SUPPLY1 SUPPLY0 STRONG1
    STRONG0 PULL1 PULL0 WEAK1 WEAK0 HIGHZ1 HIGHZ0 SMALL MEDIUM LARGE REG RTRANIF0 RTRANIF1 TRANIF0 TRANIF1 TRAN RTRAN
    RPMOS RNMOS RCMOS CMOS NMOS PMOS IF_ ELSE BEGIN_ END_ INITIAL_ TRIREG INTEGER CASE ENDCASE CASEZ CASEX DEFAULT WHILE
    FOR REPEAT FOREVER POSEDGE NEGEDGE DEFPARAM TIME REAL REALTIME EVENT VECTORED SCALARED FUNCTION ENDFUNCTION TASK
    ENDTASK SPECIFY ENDSPECIFY FORK JOIN ASSIGN DEASSIGN FORCE RELEASE WAIT DISABLE PULLUP PULLDOWN PARAMETER PRIMITIVE
    ENDPRIMITIVE TABLE ENDTABLE ALWAYS IFNONE PATHPULSE SPECPARAM EDGE SIGNED LOCALPARAM AUTOMATIC GENVAR GENERATE
    ENDGENERATE PULSESTYLE_ONEVENT PULSESTYLE_ONDETECT SHOWCANCELLED NOSHOWCANCELLED CONFIG ENDCONFIG DESIGN INSTANCE
    CELL LIBLIST USE LIBRARY AND NAND NOR OR XOR XNOR BUF NOT BUFIF0 BUFIF1 NOTIF0 NOTIF1 DASH_INCDIR
%token TICK TICK_TIMESCALE TICK_ACCELERATE TICK_DEFAULT_NETTYPE TICK_ENDPROTECT TICK_ENDPROTECTED TICK_PROTECT
    TICK_PROTECTED TICK_NOEXPAND_VECTORNETS TICK_EXPAND_VECTORNETS TICK_REMOVE_NETNAMES TICK_UNCONNECTED_DRIVE
    TICK_NOUNCONNECTED_DRIVE TICK_NOACCELERATE TICK_AUTOEXPAND_VECTORNETS TICK_NOREMOVE_GATENAMES TICK_REMOVE_GATENAMES
    TICK_CELLDEFINE TICK_ENDCELLDEFINE TICK_RESETALL TICK_LINE
%token _D_HOLD _D_PERIOD _D_SETUP _D_SETUPHOLD _D_WIDTH _D_SKEW _D_RECOVERY _D_REMOVAL _D_RECREM _D_TIMESKEW _D_FULLSKEW
    _D_NOCHANGE
%token SEMICOLON ";" DOT "." EQUAL "=" DOLLAR "$" NUMBER_SIGN "#" AT_SIGN "@" STAR_GREATER "*>" IMPLICANT "=>"
    TRINITY_AND "&&&" TRIGGER "->" PLUSCOLON "+:" MINUSCOLON "-:" COMMA "," QMARK "?" COLON ":" LOGIC_OR "||"
    LOGIC_AND "&&" OR_SIGN "|" XOR_SIGN "^" XNOR_SIGN "~^" AND_SIGN "&" TERNARY_EQUAL "===" NOT_BINARY_EQUAL "!=="
    BINARY_EQUAL "==" NOT_EQUAL "!=" LESS_THAN "<" SCHEDULE "<=" GREATER_THAN ">" GREATER_EQUAL ">=" SHIFT_LEFT "<<"
    SHIFT_RIGHT ">>" ARITH_SHIFT_LEFT "<<<" ARITH_SHIFT_RIGHT ">>>" PLUS "+" MINUS "-" STAR "*" SLASH "/" PERCENT "%"
    STAR_STAR "**" LACOLADE "{" RACOLADE "}" NOR_SIGN "~|" NAND_SIGN "~&" INVERT "!" NEGATION "~" LEFT_P "(" RIGHT_P ")"
    LBRACE "[" RBRACE "]"
%token EDGE_01 "01" EDGE_10 "10" EDGE_0X "0x" EDGE_X1 "x1" EDGE_1X "1x" EDGE_X0 "x0"
%token <yelt::TokenText> IDENTIFIER ESC_IDENTIFIER _B_ _X_ _R_ _F_ _P_ _N_ STRING
%token <yelt::TokenText> INTG ZERO_ ONE_ BINARY_NUMBER OCTAL_NUMBER DECIMAL_NUMBER HEX_NUMBER REAL_NUMBER

// A list goes on while it can, but a port connection ends at its comma.
%precedence LIST_TAIL
%precedence ","
%precedence CONNECTION
%precedence ")" error
%precedence NET_NAME

%precedence "||"
%left "&&"
%left "|"
%left "^" "~^"
%left "&"
%left "==" "!=" "===" "!=="
%left "<" "<=" ">" ">="
%left "<<" ">>" "<<<" ">>>"
%left "+" "-"
%left "*" "/" "%"
%left "**"

%nterm <bool> module_keyword signed_or_null vector_or_scalar automatic_or_null
%nterm <yelt::Bounds> range range_or_null
%nterm <yelt::CaseType> case_keyword
%nterm <yelt::Connections> list_of_module_connections
%nterm <yelt::EdgeType> edge_identifier edge_descriptor
%nterm <yelt::Held<yelt::FunctionResult>> range_or_type range_or_type_or_null
%nterm <yelt::GateType> n_input_gatetype n_output_gatetype enable_gatetype mos_switchtype pass_switchtype
    pass_en_switchtype cmos_switchtype
%nterm <yelt::InitValue> udp_initial_statement init_val
%nterm <yelt::Held<yelt::InstanceName>> gate_head
%nterm <yelt::KeywordLocation> Primitive Assign Initial Always
%nterm <yelt::LevelType> level_symbol_rest
%nterm <yelt::Held<yelt::ModuleInstance>> module_instance_rest
%nterm <yelt::Held<yelt::NetShape>> net_shape
%nterm <yelt::NetType> net_type net_type_or_null
%nterm <yelt::OperatorType> unary_operator pure_unary_operator unary_binary_operator pure_binary_operator
    polarity_operator
%nterm <yelt::OutputSymbol> output_symbol next_state
%nterm <yelt::Held<yelt::PathDescription>> parallel_path_description full_path_description
    parallel_edge_sensitive_path_description full_edge_sensitive_path_description
%nterm <yelt::Held<yelt::PortShape>> input_head output_head inout_head tf_input_head tf_output_head tf_inout_head
%nterm <yelt::RangeSelectOperator> range_select_op
%nterm <yelt::ScalarCondition> scalar_timing_check_condition
%nterm <yelt::ScalarConstant> scalar_constant
%nterm <yelt::StrengthType> strength0 strength1
%nterm <yelt::SystemTimingCheckType> one_limit_check two_limit_check
%nterm <yelt::TimeBase> reference_time_unit
%nterm <yelt::Held<yelt::TimingControl>> delay_or_event_control
%nterm <yelt::Transition> edge_indicator
%nterm <yelt::VariableType> variable_type output_variable_type reg_or_null

%nterm <yelt::VIR*> module_item_rest module_or_generate_item initial_statement always_statement specify_block
    generate_instantiation generate_item_or_null generate_item_rest generate_conditional_statement
    generate_loop_statement generate_block generate_case
%nterm <yelt::VIR_Assignment*> assignment list_of_param_overriding_rest specparam_assignment pulse_control_specparam
%nterm <yelt::VIR_CaseItem*> case_item
%nterm <yelt::VIR_ChargeStrength*> charge_strength
%nterm <yelt::VIR_CombinationalEntry*> combinational_entry_rest
%nterm <yelt::VIR_Concatenation*> concatenation multiple_concatination multiple_concatination_inside
    multiple_concatination_inside_rest
%nterm <yelt::VIR_Declaration*> description_rest module_declaration udp_declaration port_rest parameter_port_declaration
    list_of_param_assignments_rest input_port_declaration output_port_declaration inout_port_declaration
    tf_input_port_declaration tf_output_port_declaration tf_inout_port_declaration net_decl_assignment_rest
    function_declaration task_declaration task_port_list_rest
%nterm <yelt::VIR_DelayControl*> delay1
%nterm <yelt::VIR_Delay2*> delay2
%nterm <yelt::VIR_Delay3*> delay3 delay3_or_null
%nterm <yelt::VIR_DriveStrength*> drive_strength
%nterm <yelt::VIR_EdgeInput*> edge_input_list
%nterm <yelt::VIR_EventControl*> event_control event_expression
%nterm <yelt::VIR_Expression*> expression trinary_expression condition middle_operand middle_expression else_operand
    term primary string function_call delay_value ordered_port_connection_rest expression_list_with_null_rest
%nterm <yelt::VIR_GenerateCaseItem*> generate_case_item
%nterm <yelt::VIR_Identifier*> identifier system_name system_task_name name_of_system_function notify_reg_or_null
%nterm <yelt::VIR_Instantiation*> n_input_gate_instance_rest n_output_gate_instance_rest enable_gate_instance_rest
    mos_switch_instance_rest pass_switch_instance_rest pass_en_switch_instance_rest cmos_switch_instance_rest
    pull_gate_instance_rest udp_instance_rest
%nterm <yelt::VIR_LValue*> lvalue
%nterm <yelt::VIR_MinTypMax*> mintypmax_expression
%nterm <yelt::VIR_Number*> number intg
%nterm <yelt::VIR_PathDeclaration*> path_declaration simple_path_declaration edge_sensitive_path_declaration
    state_dependent_path_declaration
%nterm <yelt::VIR_PortDeclaration*> named_port_connection_rest
%nterm <yelt::VIR_PullStrength*> pullup_strength pulldown_strength
%nterm <yelt::VIR_Range*> dimension
%nterm <yelt::VIR_RegisterIdentifier*> list_of_net_identifiers_rest list_of_register_identifiers_rest
%nterm <yelt::VIR_SequentialEntry*> sequential_entry_rest
%nterm <yelt::VIR_SpecifyItem*> specify_item_rest specparam_declaration pulsestyle_declaration showcancelled_declaration
    system_timing_check
%nterm <yelt::VIR_Statement*> statement statement_or_null blocking_assignment nonblocking_assignment
    procedural_continuous_assignment procedural_timing_control_statement event_trigger conditional_statement
    case_statement loop_statement for_loop_statement wait_statement disable_statement seq_block par_block task_enable
    system_task_enable
%nterm <yelt::VIR_TimingCheckCondition*> timing_check_condition
%nterm <yelt::VIR_TimingCheckEvent*> timing_check_event controlled_timing_check_event
%nterm <yelt::VIR_TimingCheckEventControl*> timing_check_event_control edge_control_specifier
%nterm <yelt::VIR_UDPBodyDeclaration*> udp_body combinational_body sequential_body

%nterm <yelt::AssignmentList*> parameter_override list_of_param_overriding list_of_specparam_assignments
%nterm <yelt::ConnectionList*> named_parameter_assignment named_port_connection
%nterm <yelt::ContinuousAssignmentList*> continuous_assignment list_of_net_assignments
%nterm <yelt::DeclarationList*> description parameter_declaration_list module_parameter_port_list
    late_parameter_port_list parameter_ports list_of_ports port module_or_generate_item_declaration
    parameter_declaration localparam_declaration list_of_param_assignments input_declaration output_declaration
    inout_declaration tf_input_declaration tf_output_declaration tf_inout_declaration net_declaration
    list_of_net_decl_assignment time_declaration reg_declaration integer_declaration real_declaration
    realtime_declaration event_declaration genvar_declaration function_port_list function_item_declaration
    function_item_declaration_rest task_port_list task_item_declaration task_item_declaration_rest
    block_item_declaration block_item_declaration_list block_item_declaration_list2 block_item_declaration_rest
    udp_port_list udp_port_declaration udp_port_declaration_rest udp_declaration_port_list input_port_declaration_list
%nterm <yelt::DeclaredNameList*> list_of_net_identifiers list_of_register_identifiers
%nterm <yelt::ExpressionList*> expression_list reversed_expressions index_list ordered_parameter_assignment
    ordered_port_connection expression_list_with_null path_delay_value list_of_path_delay_expression
%nterm <yelt::IdentifierList*> identifier_list
%nterm <yelt::InstanceList*> gate_instantiation module_instantiation udp_instantiation udp_instance
    n_input_gate_instance n_output_gate_instance enable_gate_instance mos_switch_instance pass_switch_instance
    pass_en_switch_instance cmos_switch_instance pull_gate_instance
%nterm <yelt::ItemList*> module_item generate_item
%nterm <yelt::LevelList*> level_symbol_list
%nterm <yelt::StatementList*> statement_list
%nterm <yelt::TerminalList*> port_reference
%nterm <yelt::VIR_List<yelt::VIR_CaseItem>*> case_item_list
%nterm <yelt::VIR_List<yelt::VIR_CombinationalEntry>*> combinational_entry
%nterm <yelt::VIR_List<yelt::VIR_GenerateCaseItem>*> generate_case_item_list
%nterm <yelt::VIR_List<yelt::VIR_Range>*> dimension_list
%nterm <yelt::VIR_List<yelt::VIR_SequentialEntry>*> sequential_entry
%nterm <yelt::VIR_List<yelt::VIR_SpecifyItem>*> specify_item

%%

source_text:
    description                                             { MakeRoot(parser, $1); }
  | error                                                   { DISCARD(generalSyntaxError); }

description:
    description description_rest                            { $$ = Extend($1, $2); }
  | description_rest                                        { $$ = parser.NewList($1); }
  | description parameter_declaration_list                  { $$ = Splice($1, $2); }
  | parameter_declaration_list

parameter_declaration_list:
    parameter_declaration_list parameter_declaration        { $$ = Splice($1, $2); }
  | parameter_declaration

description_rest:
    module_declaration
  | udp_declaration
  | directives                                              { $$ = nullptr; }
  | config_declaration                                      { $$ = nullptr; }
  | library_declaration                                     { $$ = nullptr; }

// Configurations and libraries are read and dropped.

config_declaration:
    CONFIG identifier semicolon_error_general design_statement config_rule_statement ENDCONFIG

design_statement:
    DESIGN lvalue semicolon_error_general

config_rule_statement:
    config_rule_statement config_rule_statement_rest
  | %empty

config_rule_statement_rest:
    DEFAULT liblist_clause
  | INSTANCE lvalue liblist_clause
  | INSTANCE lvalue use_clause
  | CELL lvalue liblist_clause
  | CELL lvalue use_clause

liblist_clause:
    LIBLIST identifier_list semicolon_error_general

use_clause:
    USE lvalue semicolon_error_general
  | USE lvalue ":" CONFIG semicolon_error_general

library_declaration:
    LIBRARY identifier string_list semicolon_error_general
  | LIBRARY identifier string_list DASH_INCDIR string_list semicolon_error_general

string_list:
    string_list "," string
  | string

// Modules.

module_declaration:
    module_keyword module_parameter_port_list identifier late_parameter_port_list list_of_ports semicolon_error_1
      module_item ENDMODULE                                 { $$ = MakeModule(parser, $1, Splice($2, $4), $3, $5, $7); }
  | module_keyword module_parameter_port_list identifier late_parameter_port_list semicolon_error_1 module_item
      ENDMODULE  { $$ = MakeModule(parser, $1, Splice($2, $4), $3, nullptr, $6); }

module_keyword:
    MODULE                                                  { $$ = BeginModule(parser, false); }
  | MACROMODULE                                             { $$ = BeginModule(parser, true); }
  | error                                                   { $$ = DISCARD(noModuleKeyword); }

module_parameter_port_list:
    "#" "(" parameter_ports ")"                             { $$ = $3; }
  | %empty                                                  { $$ = parser.NewList<VIR_Declaration>(); }

late_parameter_port_list:
    "#" "(" parameter_ports ")"                             { $$ = $3; }
  | %empty                                                  { $$ = nullptr; }

parameter_ports:
    parameter_ports comma_error_1 parameter_port_declaration  { $$ = Extend($1, $3); }
  | parameter_ports comma_error_1 list_of_param_assignments_rest  { $$ = AddParameterLikeLast($1, $3); }
  | parameter_port_declaration                              { $$ = parser.NewList($1); }

list_of_ports:
    "(" port ")"                                            { $$ = $2; }
  | "(" ")"                                                 { $$ = nullptr; }

port:
    port comma_error_1 port_rest                            { $$ = AddHeaderPort(parser, $1, $3); }
  | port_rest                                               { $$ = parser.NewList($1); }

port_rest:
    lvalue                                                  { $$ = MakeHeaderPort(parser, nullptr, $1); }
  | dot_error_1 identifier left_p_error_1 lvalue right_p_error_1  { $$ = MakeHeaderPort(parser, $2, $4); }
  | dot_error_1 identifier left_p_error_1 right_p_error_1   { $$ = MakeHeaderPort(parser, $2, nullptr); }
  | input_port_declaration
  | output_port_declaration
  | inout_port_declaration
  | error                                                   { $$ = DISCARD(badPort); }

port_reference:
    port_reference "," lvalue                               { $$ = Extend($1, $3); }
  | lvalue                                                  { $$ = parser.NewList($1); }

range_or_null:
    range
  | %empty                                                  { $$ = {}; }

range:
    "[" expression colon_error_1 expression "]"             { $$ = {$2, $4}; }
  | "[" expression colon_error_1 expression error           { DISCARD(noRightBracketInRange); $$ = {$2, $4}; }

dimension:
    "[" expression colon_error_1 expression "]"             { $$ = MakeDimension(parser, {$2, $4}); }
  | "[" expression colon_error_1 expression error
                                               { DISCARD(noRightBracketInRange); $$ = MakeDimension(parser, {$2, $4}); }

dimension_list:
    dimension_list dimension                                { $$ = Extend($1, $2); }
  | dimension                                               { $$ = parser.NewList($1); }

// The items of module_or_generate_item stand here themselves, which saves the parser two steps for each.
module_item:
    module_item module_item_rest                            { $$ = AddModuleItem(parser, $1, $2); }
  | module_item net_declaration                             { $$ = AddModuleItem(parser, $1, $2); }
  | module_item reg_declaration                             { $$ = AddModuleItem(parser, $1, $2); }
  | module_item integer_declaration                         { $$ = AddModuleItem(parser, $1, $2); }
  | module_item real_declaration                            { $$ = AddModuleItem(parser, $1, $2); }
  | module_item time_declaration                            { $$ = AddModuleItem(parser, $1, $2); }
  | module_item realtime_declaration                        { $$ = AddModuleItem(parser, $1, $2); }
  | module_item event_declaration                           { $$ = AddModuleItem(parser, $1, $2); }
  | module_item genvar_declaration                          { $$ = AddModuleItem(parser, $1, $2); }
  | module_item task_declaration                            { $$ = AddModuleItem(parser, $1, parser.NewList($2)); }
  | module_item function_declaration                        { $$ = AddModuleItem(parser, $1, parser.NewList($2)); }
  | module_item parameter_override                          { $$ = AddModuleItem(parser, $1, $2); }
  | module_item continuous_assignment                       { $$ = AddModuleItem(parser, $1, $2); }
  | module_item gate_instantiation                          { $$ = AddModuleItem(parser, $1, $2); }
  | module_item udp_instantiation                           { $$ = AddModuleItem(parser, $1, $2); }
  | module_item module_instantiation                        { $$ = AddModuleItem(parser, $1, $2); }
  | module_item initial_statement                           { $$ = AddModuleItem(parser, $1, $2); }
  | module_item always_statement                            { $$ = AddModuleItem(parser, $1, $2); }
  | %empty                                                  { $$ = parser.NewList<VIR>(); }

module_item_rest:
    directives                                              { $$ = nullptr; }
  | input_declaration                                       { $$ = $1; }
  | output_declaration                                      { $$ = $1; }
  | inout_declaration                                       { $$ = $1; }
  | generate_instantiation
  | localparam_declaration                                  { $$ = $1; }
  | parameter_declaration                                   { $$ = $1; }
  | specify_block
  | specparam_declaration                                   { $$ = $1; }

module_or_generate_item:
    module_or_generate_item_declaration                     { $$ = $1; }
  | parameter_override                                      { $$ = $1; }
  | continuous_assignment                                   { $$ = $1; }
  | gate_instantiation                                      { $$ = $1; }
  | udp_instantiation                                       { $$ = $1; }
  | module_instantiation                                    { $$ = $1; }
  | initial_statement
  | always_statement

module_or_generate_item_declaration:
    net_declaration
  | reg_declaration
  | integer_declaration
  | real_declaration
  | time_declaration
  | realtime_declaration
  | event_declaration
  | genvar_declaration
  | task_declaration                                        { $$ = parser.NewList($1); }
  | function_declaration                                    { $$ = parser.NewList($1); }

parameter_override:
    DEFPARAM list_of_param_overriding semicolon_error_2     { $$ = $2; }
  | error list_of_param_overriding semicolon_error_2        { $$ = RESUME(noDefparamKeyword); }

list_of_param_overriding:
    list_of_param_overriding "," list_of_param_overriding_rest  { $$ = Extend($1, $3); }
  | list_of_param_overriding_rest                           { $$ = parser.NewList($1); }

list_of_param_overriding_rest:
    lvalue equal_error_1 expression                         { $$ = MakeDefParam(parser, $1, $3); }
  | error                                                   { $$ = DISCARD(badParameterOverride); }

// Parameters, ports and nets.

parameter_declaration:
    PARAMETER signed_or_null range_or_null list_of_param_assignments semicolon_error_3
                                                        { $$ = ShapeParameters({false, VR_NONE_VARIABLE, $2, $3}, $4); }
  | PARAMETER variable_type list_of_param_assignments semicolon_error_3
                                                            { $$ = ShapeParameters({false, $2, false, {}}, $3); }
  | PARAMETER error semicolon_error_3                       { $$ = RESUME(badParameterDeclaration); }

localparam_declaration:
    LOCALPARAM signed_or_null range_or_null list_of_param_assignments semicolon_error_3
                                                         { $$ = ShapeParameters({true, VR_NONE_VARIABLE, $2, $3}, $4); }
  | LOCALPARAM variable_type list_of_param_assignments semicolon_error_3
                                                            { $$ = ShapeParameters({true, $2, false, {}}, $3); }
  | LOCALPARAM error semicolon_error_3                      { $$ = RESUME(badLocalparamDeclaration); }

parameter_port_declaration:
    PARAMETER signed_or_null range_or_null list_of_param_assignments_rest
                                                         { $$ = ShapeParameter({false, VR_NONE_VARIABLE, $2, $3}, $4); }
  | PARAMETER variable_type list_of_param_assignments_rest  { $$ = ShapeParameter({false, $2, false, {}}, $3); }

list_of_param_assignments:
    list_of_param_assignments "," list_of_param_assignments_rest  { $$ = Extend($1, $3); }
  | list_of_param_assignments_rest                          { $$ = parser.NewList($1); }

list_of_param_assignments_rest:
    identifier equal_error_10 expression                    { $$ = MakeParameter(parser, $1, $3); }
  | error                                                   { $$ = DISCARD(badParameterAssignment); }

input_head:
    INPUT_ net_type_or_null signed_or_null range_or_null    { $$ = parser.Hold(NetPort(VR_INPUT_PORT, $2, $3, $4)); }

output_head:
    OUTPUT net_type_or_null signed_or_null range_or_null    { $$ = parser.Hold(NetPort(VR_OUTPUT_PORT, $2, $3, $4)); }
  | OUTPUT REG signed_or_null range_or_null
                                            { $$ = parser.Hold(VariablePort(VR_OUTPUT_PORT, VR_REG_VARIABLE, $3, $4)); }
  | OUTPUT output_variable_type                             { $$ = parser.Hold(VariablePort(VR_OUTPUT_PORT, $2)); }

inout_head:
    INOUT net_type_or_null signed_or_null range_or_null     { $$ = parser.Hold(NetPort(VR_INOUT_PORT, $2, $3, $4)); }

tf_input_head:
    INPUT_ reg_or_null signed_or_null range_or_null       { $$ = parser.Hold(VariablePort(VR_INPUT_PORT, $2, $3, $4)); }
  | INPUT_ variable_type                                    { $$ = parser.Hold(VariablePort(VR_INPUT_PORT, $2)); }

tf_output_head:
    OUTPUT reg_or_null signed_or_null range_or_null      { $$ = parser.Hold(VariablePort(VR_OUTPUT_PORT, $2, $3, $4)); }
  | OUTPUT variable_type                                    { $$ = parser.Hold(VariablePort(VR_OUTPUT_PORT, $2)); }

tf_inout_head:
    INOUT reg_or_null signed_or_null range_or_null        { $$ = parser.Hold(VariablePort(VR_INOUT_PORT, $2, $3, $4)); }
  | INOUT variable_type                                     { $$ = parser.Hold(VariablePort(VR_INOUT_PORT, $2)); }

input_declaration:
    input_head identifier_list semicolon_error_4            { $$ = DeclarePorts(parser, $1, $2); }
  | INPUT_ error identifier_list semicolon_error_4          { $$ = RESUME(badInputDeclaration); }

output_declaration:
    output_head identifier_list semicolon_error_5           { $$ = DeclarePorts(parser, $1, $2); }
  | OUTPUT error identifier_list semicolon_error_5          { $$ = RESUME(badOutputDeclaration); }

inout_declaration:
    inout_head identifier_list semicolon_error_6            { $$ = DeclarePorts(parser, $1, $2); }
  | INOUT error identifier_list semicolon_error_6           { $$ = RESUME(badInoutDeclaration); }

tf_input_declaration:
    tf_input_head identifier_list semicolon_error_4         { $$ = DeclarePorts(parser, $1, $2); }
  | INPUT_ error identifier_list semicolon_error_4          { $$ = RESUME(badInputDeclaration); }

tf_output_declaration:
    tf_output_head identifier_list semicolon_error_4        { $$ = DeclarePorts(parser, $1, $2); }
  | OUTPUT error identifier_list semicolon_error_4          { $$ = RESUME(badOutputDeclaration); }

tf_inout_declaration:
    tf_inout_head identifier_list semicolon_error_4         { $$ = DeclarePorts(parser, $1, $2); }
  | INOUT error identifier_list semicolon_error_4           { $$ = RESUME(badInoutDeclaration); }

input_port_declaration: input_head identifier               { $$ = DeclarePort(parser, $1, $2); }
output_port_declaration: output_head identifier             { $$ = DeclarePort(parser, $1, $2); }
inout_port_declaration: inout_head identifier               { $$ = DeclarePort(parser, $1, $2); }
tf_input_port_declaration: tf_input_head identifier         { $$ = DeclarePort(parser, $1, $2); }
tf_output_port_declaration: tf_output_head identifier       { $$ = DeclarePort(parser, $1, $2); }
tf_inout_port_declaration: tf_inout_head identifier         { $$ = DeclarePort(parser, $1, $2); }

net_declaration:
    net_type net_shape list_of_net_identifiers semicolon_error_8  { $$ = DeclareNets(parser, $1, $2, $3); }
  | net_type net_shape list_of_net_decl_assignment semicolon_error_8  { $$ = ShapeDrivingNets($1, nullptr, $2, $3); }
  | net_type drive_strength net_shape list_of_net_decl_assignment semicolon_error_8
                                                            { $$ = ShapeDrivingNets($1, $2, $3, $4); }
  | TRIREG net_shape list_of_net_identifiers semicolon_error_8  { $$ = DeclareStorageNets(parser, nullptr, $2, $3); }
  | TRIREG charge_strength net_shape list_of_net_identifiers semicolon_error_8
                                                            { $$ = DeclareStorageNets(parser, $2, $3, $4); }
  | TRIREG net_shape list_of_net_decl_assignment semicolon_error_8
                                                            { $$ = ShapeDrivingNets(VR_TRIREG_NET, nullptr, $2, $3); }
  | TRIREG drive_strength net_shape list_of_net_decl_assignment semicolon_error_8
                                                            { $$ = ShapeDrivingNets(VR_TRIREG_NET, $2, $3, $4); }
  | net_type error list_of_register_identifiers semicolon_error_8  { $$ = RESUME(badNetDeclaration); }
  | net_type error list_of_net_decl_assignment semicolon_error_8  { $$ = RESUME(badNetDeclaration); }
  | TRIREG error list_of_register_identifiers semicolon_error_8  { $$ = RESUME(badNetDeclaration); }
  | TRIREG error list_of_net_decl_assignment semicolon_error_8  { $$ = RESUME(badNetDeclaration); }

net_shape:
    signed_or_null delay3_or_null                           { $$ = parser.Hold(NetShape{false, $1, {}, $2}); }
  | signed_or_null range delay3_or_null                     { $$ = parser.Hold(NetShape{false, $1, $2, $3}); }
  | vector_or_scalar signed_or_null range delay3_or_null    { $$ = parser.Hold(NetShape{$1, $2, $3, $4}); }

list_of_net_decl_assignment:
    list_of_net_decl_assignment "," net_decl_assignment_rest  { $$ = Extend($1, $3); }
  | net_decl_assignment_rest                                { $$ = parser.NewList($1); }
  | list_of_net_decl_assignment error net_decl_assignment_rest  { $$ = RESUME(noCommaInDrivingNets); }

net_decl_assignment_rest:
    identifier equal_error_2 expression                     { $$ = MakeDrivingNet(parser, $1, $3); }

list_of_net_identifiers:
    list_of_net_identifiers "," list_of_net_identifiers_rest  { $$ = Extend($1, $3); }
  | list_of_net_identifiers_rest                            { $$ = parser.NewList($1); }
  | list_of_net_identifiers error list_of_net_identifiers_rest  { $$ = RESUME(noCommaInDeclaredNames); }

// What follows `wire a` and does not fit is taken for a missing semicolon, not for a missing "=".
list_of_net_identifiers_rest:
    identifier %prec NET_NAME                               { $$ = MakeDeclaredName(parser, *$1, nullptr, nullptr); }
  | identifier dimension_list                               { $$ = MakeDeclaredName(parser, *$1, $2, nullptr); }

signed_or_null:
    SIGNED                                                  { $$ = true; }
  | %empty                                                  { $$ = false; }

vector_or_scalar:
    VECTORED                                                { $$ = true; }
  | SCALARED                                                { $$ = false; }

net_type_or_null:
    net_type
  | %empty                                                  { $$ = VR_NONE_NET; }

net_type:
    WIRE                                                    { $$ = VR_WIRE_NET; }
  | TRI                                                     { $$ = VR_TRI_NET; }
  | TRI1                                                    { $$ = VR_TRI1_NET; }
  | TRI0                                                    { $$ = VR_TRI0_NET; }
  | WOR                                                     { $$ = VR_WOR_NET; }
  | WAND                                                    { $$ = VR_WAND_NET; }
  | TRIOR                                                   { $$ = VR_TRIOR_NET; }
  | TRIAND                                                  { $$ = VR_TRIAND_NET; }
  | SUPPLY1                                                 { $$ = VR_SUPPLY1_NET; }
  | SUPPLY0                                                 { $$ = VR_SUPPLY0_NET; }
  | error                                                   { $$ = DISCARD(badNetType); }

variable_type:
    INTEGER                                                 { $$ = VR_INTEGER_VARIABLE; }
  | REAL                                                    { $$ = VR_REAL_VARIABLE; }
  | REALTIME                                                { $$ = VR_REALTIME_VARIABLE; }
  | TIME                                                    { $$ = VR_TIME_VARIABLE; }
  | error                                                   { $$ = DISCARD(badVariableType); }

output_variable_type:
    INTEGER                                                 { $$ = VR_INTEGER_VARIABLE; }
  | TIME                                                    { $$ = VR_TIME_VARIABLE; }

reg_or_null:
    REG                                                     { $$ = VR_REG_VARIABLE; }
  | %empty                                                  { $$ = VR_NONE_VARIABLE; }

// Variables, functions and tasks.

time_declaration:
    TIME list_of_register_identifiers semicolon_error_7     { $$ = DeclareVariables(parser, VR_TIME_VARIABLE, $2); }
  | TIME error list_of_register_identifiers semicolon_error_7  { $$ = RESUME(badTimeDeclaration); }

reg_declaration:
    REG signed_or_null range_or_null list_of_register_identifiers semicolon_error_11
                                                            { $$ = DeclareRegisters(parser, $2, $3, $4); }
  | REG error list_of_register_identifiers semicolon_error_11  { $$ = RESUME(badRegisterDeclaration); }

integer_declaration:
    INTEGER list_of_register_identifiers semicolon_error_12 { $$ = DeclareVariables(parser, VR_INTEGER_VARIABLE, $2); }
  | INTEGER error list_of_register_identifiers semicolon_error_12  { $$ = RESUME(badIntegerDeclaration); }

real_declaration:
    REAL list_of_register_identifiers semicolon_error_13    { $$ = DeclareVariables(parser, VR_REAL_VARIABLE, $2); }
  | REAL error list_of_register_identifiers semicolon_error_13  { $$ = RESUME(badRealDeclaration); }

realtime_declaration:
    REALTIME list_of_register_identifiers semicolon_error_15
                                                            { $$ = DeclareVariables(parser, VR_REALTIME_VARIABLE, $2); }
  | REALTIME error identifier_list semicolon_error_15       { $$ = RESUME(badRealtimeDeclaration); }

event_declaration:
    EVENT list_of_net_identifiers semicolon_error_14        { $$ = DeclareVariables(parser, VR_EVENT_VARIABLE, $2); }
  | EVENT error identifier_list semicolon_error_14          { $$ = RESUME(badEventDeclaration); }

genvar_declaration:
    GENVAR identifier_list semicolon_error_37               { $$ = DeclareGenvars(parser, $2); }
  | GENVAR error identifier_list semicolon_error_37         { $$ = RESUME(badGenvarDeclaration); }

list_of_register_identifiers:
    list_of_register_identifiers "," list_of_register_identifiers_rest  { $$ = Extend($1, $3); }
  | list_of_register_identifiers_rest                       { $$ = parser.NewList($1); }
  | list_of_register_identifiers error list_of_register_identifiers_rest  { $$ = RESUME(noCommaInDeclaredNames); }

list_of_register_identifiers_rest:
    identifier                                              { $$ = MakeDeclaredName(parser, *$1, nullptr, nullptr); }
  | identifier "=" expression                               { $$ = MakeDeclaredName(parser, *$1, nullptr, $3); }
  | identifier dimension_list                               { $$ = MakeDeclaredName(parser, *$1, $2, nullptr); }

function_declaration:
    FUNCTION automatic_or_null signed_or_null range_or_type_or_null identifier semicolon_error_9
      function_item_declaration statement endfunction_error_1  { $$ = MakeFunction(parser, $2, $3, $4, $5, $7, $8); }
  | FUNCTION automatic_or_null signed_or_null range_or_type_or_null identifier "(" function_port_list ")"
      semicolon_error_9 block_item_declaration_list2 statement endfunction_error_1
                                                    { $$ = MakeFunction(parser, $2, $3, $4, $5, Splice($7, $10), $11); }
  | error identifier semicolon_error_9 function_item_declaration statement endfunction_error_1
                                                            { $$ = RESUME(noFunctionKeyword); }

function_port_list:
    function_port_list "," tf_input_port_declaration        { $$ = Extend($1, $3); }
  | tf_input_port_declaration                               { $$ = parser.NewList($1); }

automatic_or_null:
    AUTOMATIC                                               { $$ = true; }
  | %empty                                                  { $$ = false; }

range_or_type:
    range                                                   { $$ = parser.Hold(FunctionResult{VR_RANGE_RET, $1}); }
  | INTEGER                                                 { $$ = parser.Hold(FunctionResult{VR_INTEGER_RET, {}}); }
  | REAL                                                    { $$ = parser.Hold(FunctionResult{VR_REAL_RET, {}}); }
  | REALTIME                                                { $$ = parser.Hold(FunctionResult{VR_REALTIME_RET, {}}); }
  | TIME                                                    { $$ = parser.Hold(FunctionResult{VR_TIME_RET, {}}); }

range_or_type_or_null:
    range_or_type
  | %empty                                                  { $$ = parser.Hold(FunctionResult{VR_VOID_RET, {}}); }

function_item_declaration:
    function_item_declaration function_item_declaration_rest  { $$ = Splice($1, $2); }
  | %empty                                                  { $$ = parser.NewList<VIR_Declaration>(); }

function_item_declaration_rest:
    block_item_declaration
  | tf_input_declaration
  | error                                                   { $$ = DISCARD_AND_RESUME(badFunctionItem); }

task_declaration:
    TASK automatic_or_null identifier semicolon_error_10 task_item_declaration statement endtask_error_1
                                                            { $$ = MakeTask(parser, $2, $3, $5, $6); }
  | TASK automatic_or_null identifier "(" task_port_list ")" semicolon_error_10 block_item_declaration_list2 statement
      endtask_error_1                                       { $$ = MakeTask(parser, $2, $3, Splice($5, $8), $9); }
  | TASK error identifier semicolon_error_10 task_item_declaration statement endtask_error_1
                                                            { $$ = RESUME(noTaskKeyword); }

task_item_declaration:
    task_item_declaration task_item_declaration_rest        { $$ = Splice($1, $2); }
  | %empty                                                  { $$ = parser.NewList<VIR_Declaration>(); }

task_item_declaration_rest:
    block_item_declaration
  | tf_output_declaration
  | tf_input_declaration
  | tf_inout_declaration
  | error                                                   { $$ = DISCARD_AND_RESUME(badTaskItem); }

task_port_list:
    task_port_list "," task_port_list_rest                  { $$ = Extend($1, $3); }
  | task_port_list_rest                                     { $$ = parser.NewList($1); }

task_port_list_rest:
    tf_input_port_declaration
  | tf_output_port_declaration
  | tf_inout_port_declaration

block_item_declaration:
    parameter_declaration
  | localparam_declaration
  | reg_declaration
  | integer_declaration
  | real_declaration
  | time_declaration
  | realtime_declaration
  | event_declaration

block_item_declaration_list:
    block_item_declaration_list block_item_declaration      { $$ = Splice($1, $2); }
  | block_item_declaration                                  { $$ = Splice(parser.NewList<VIR_Declaration>(), $1); }

block_item_declaration_list2:
    block_item_declaration_list2 block_item_declaration_rest  { $$ = Splice($1, $2); }
  | %empty                                                  { $$ = parser.NewList<VIR_Declaration>(); }

block_item_declaration_rest:
    block_item_declaration
  | error                                                   { $$ = DISCARD_AND_RESUME(badBlockItem); }

// Strengths and delays.

drive_strength:
    "(" strength0 "," strength1 ")"                         { $$ = MakeDriveStrength(parser, $2, $4); }
  | "(" strength1 "," strength0 ")"                         { $$ = MakeDriveStrength(parser, $2, $4); }
  | "(" strength0 "," HIGHZ1 ")"                            { $$ = MakeDriveStrength(parser, $2, VR_HIGHZ1_STRENGTH); }
  | "(" strength1 "," HIGHZ0 ")"                            { $$ = MakeDriveStrength(parser, $2, VR_HIGHZ0_STRENGTH); }
  | "(" HIGHZ1 "," strength0 ")"                            { $$ = MakeDriveStrength(parser, VR_HIGHZ1_STRENGTH, $4); }
  | "(" HIGHZ0 "," strength1 ")"                            { $$ = MakeDriveStrength(parser, VR_HIGHZ0_STRENGTH, $4); }
  | "(" strength0 error strength1 ")"                       { $$ = RESUME(noCommaInDriveStrength); }
  | "(" strength1 error strength0 ")"                       { $$ = RESUME(noCommaInDriveStrength); }
  | "(" strength0 error HIGHZ1 ")"                          { $$ = RESUME(noCommaInDriveStrength); }
  | "(" strength1 error HIGHZ0 ")"                          { $$ = RESUME(noCommaInDriveStrength); }
  | "(" HIGHZ1 error strength0 ")"                          { $$ = RESUME(noCommaInDriveStrength); }
  | "(" HIGHZ0 error strength1 ")"                          { $$ = RESUME(noCommaInDriveStrength); }

strength0:
    SUPPLY0                                                 { $$ = VR_SUPPLY0_STRENGTH; }
  | STRONG0                                                 { $$ = VR_STRONG0_STRENGTH; }
  | PULL0                                                   { $$ = VR_PULL0_STRENGTH; }
  | WEAK0                                                   { $$ = VR_WEEK0_STRENGTH; }
  | error                                                   { $$ = DISCARD(badZeroStrength); }

strength1:
    SUPPLY1                                                 { $$ = VR_SUPPLY1_STRENGTH; }
  | STRONG1                                                 { $$ = VR_STRONG1_STRENGTH; }
  | PULL1                                                   { $$ = VR_PULL1_STRENGTH; }
  | WEAK1                                                   { $$ = VR_WEEK1_STRENGTH; }

delay_value:
    mintypmax_expression                                    { $$ = Unwrap($1); }

delay1:
    "#" delay_value                                         { $$ = MakeDelay(parser, $2); }
  | "#" "(" delay_value right_p_error_3                     { $$ = MakeDelay(parser, $3); }
  | "#" error delay_value right_p_error_3                   { $$ = RESUME(noLeftParenInDelay); }

delay2:
    delay1                                                  { $$ = WidenToDelay2(parser, $1); }
  | "#" "(" delay_value "," delay_value right_p_error_4     { $$ = MakeDelay2(parser, $3, $5); }
  | "#" error delay_value "," delay_value right_p_error_4   { $$ = RESUME(noLeftParenInDelay); }

delay3:
    delay2                                                  { $$ = WidenToDelay3(parser, $1); }
  | "#" "(" delay_value "," delay_value "," delay_value right_p_error_5  { $$ = MakeDelay3(parser, $3, $5, $7); }
  | "#" error delay_value "," delay_value "," delay_value right_p_error_5  { $$ = RESUME(noLeftParenInDelay); }

delay3_or_null:
    delay3
  | %empty                                                  { $$ = nullptr; }

charge_strength:
    left_p_error_3 SMALL right_p_error_6                    { $$ = MakeChargeStrength(parser, VR_SMALL_CHARGE); }
  | left_p_error_3 MEDIUM right_p_error_6                   { $$ = MakeChargeStrength(parser, VR_MEDIUM_CHARGE); }
  | left_p_error_3 LARGE right_p_error_6                    { $$ = MakeChargeStrength(parser, VR_LARGE_CHARGE); }
  | error                                                   { $$ = DISCARD(badChargeStrength); }

// Gates and switches.

gate_instantiation:
    n_input_gatetype drive_strength delay2 n_input_gate_instance ";"  { $$ = CompleteGates(parser, $1, $2, $3, $4); }
  | n_input_gatetype drive_strength delay2 n_input_gate_instance error
                                   { REPORT(noSemicolonAfterGateInstance); $$ = CompleteGates(parser, $1, $2, $3, $4); }
  | n_input_gatetype drive_strength n_input_gate_instance ";"  { $$ = CompleteGates(parser, $1, $2, nullptr, $3); }
  | n_input_gatetype drive_strength n_input_gate_instance error
                              { REPORT(noSemicolonAfterGateInstance); $$ = CompleteGates(parser, $1, $2, nullptr, $3); }
  | n_input_gatetype delay2 n_input_gate_instance ";"       { $$ = CompleteGates(parser, $1, nullptr, $2, $3); }
  | n_input_gatetype delay2 n_input_gate_instance error
                              { REPORT(noSemicolonAfterGateInstance); $$ = CompleteGates(parser, $1, nullptr, $2, $3); }
  | n_input_gatetype n_input_gate_instance ";"              { $$ = CompleteGates(parser, $1, nullptr, nullptr, $2); }
  | n_input_gatetype n_input_gate_instance error
                         { REPORT(noSemicolonAfterGateInstance); $$ = CompleteGates(parser, $1, nullptr, nullptr, $2); }
  | n_output_gatetype drive_strength delay2 n_output_gate_instance semicolon_error_16
                                                            { $$ = CompleteGates(parser, $1, $2, $3, $4); }
  | n_output_gatetype drive_strength n_output_gate_instance semicolon_error_16
                                                            { $$ = CompleteGates(parser, $1, $2, nullptr, $3); }
  | n_output_gatetype delay2 n_output_gate_instance semicolon_error_16
                                                            { $$ = CompleteGates(parser, $1, nullptr, $2, $3); }
  | n_output_gatetype n_output_gate_instance semicolon_error_16
                                                            { $$ = CompleteGates(parser, $1, nullptr, nullptr, $2); }
  | enable_gatetype drive_strength delay3 enable_gate_instance semicolon_error_16
                                                            { $$ = CompleteGates(parser, $1, $2, $3, $4); }
  | enable_gatetype drive_strength enable_gate_instance semicolon_error_16
                                                            { $$ = CompleteGates(parser, $1, $2, nullptr, $3); }
  | enable_gatetype delay3 enable_gate_instance semicolon_error_16  { $$ = CompleteGates(parser, $1, nullptr, $2, $3); }
  | enable_gatetype enable_gate_instance semicolon_error_16 { $$ = CompleteGates(parser, $1, nullptr, nullptr, $2); }
  | mos_switchtype delay3 mos_switch_instance semicolon_error_16  { $$ = CompleteGates(parser, $1, nullptr, $2, $3); }
  | mos_switchtype mos_switch_instance semicolon_error_16   { $$ = CompleteGates(parser, $1, nullptr, nullptr, $2); }
  | pass_switchtype pass_switch_instance semicolon_error_16 { $$ = CompleteGates(parser, $1, nullptr, nullptr, $2); }
  | pass_en_switchtype delay3 pass_en_switch_instance semicolon_error_16
                                                            { $$ = CompleteGates(parser, $1, nullptr, $2, $3); }
  | pass_en_switchtype pass_en_switch_instance semicolon_error_16
                                                            { $$ = CompleteGates(parser, $1, nullptr, nullptr, $2); }
  | cmos_switchtype delay3 cmos_switch_instance semicolon_error_16  { $$ = CompleteGates(parser, $1, nullptr, $2, $3); }
  | cmos_switchtype cmos_switch_instance semicolon_error_16 { $$ = CompleteGates(parser, $1, nullptr, nullptr, $2); }
  | PULLUP pullup_strength pull_gate_instance semicolon_error_16  { $$ = CompletePullGates(parser, true, $2, $3); }
  | PULLUP pull_gate_instance semicolon_error_16            { $$ = CompletePullGates(parser, true, nullptr, $2); }
  | PULLDOWN pulldown_strength pull_gate_instance semicolon_error_16  { $$ = CompletePullGates(parser, false, $2, $3); }
  | PULLDOWN pull_gate_instance semicolon_error_16          { $$ = CompletePullGates(parser, false, nullptr, $2); }

n_input_gate_instance:
    n_input_gate_instance "," n_input_gate_instance_rest    { $$ = Extend($1, $3); }
  | n_input_gate_instance_rest                              { $$ = parser.NewShortLivedList($1); }
  | n_input_gate_instance error n_input_gate_instance_rest  { $$ = RESUME(noCommaInGates); }

n_output_gate_instance:
    n_output_gate_instance "," n_output_gate_instance_rest  { $$ = Extend($1, $3); }
  | n_output_gate_instance_rest                             { $$ = parser.NewShortLivedList($1); }
  | n_output_gate_instance error n_output_gate_instance_rest  { $$ = RESUME(noCommaInGates); }

enable_gate_instance:
    enable_gate_instance "," enable_gate_instance_rest      { $$ = Extend($1, $3); }
  | enable_gate_instance_rest                               { $$ = parser.NewShortLivedList($1); }
  | enable_gate_instance error enable_gate_instance_rest    { $$ = RESUME(noCommaInGates); }

mos_switch_instance:
    mos_switch_instance "," mos_switch_instance_rest        { $$ = Extend($1, $3); }
  | mos_switch_instance_rest                                { $$ = parser.NewList($1); }
  | mos_switch_instance error mos_switch_instance_rest      { $$ = RESUME(noCommaInGates); }

pass_switch_instance:
    pass_switch_instance "," pass_switch_instance_rest      { $$ = Extend($1, $3); }
  | pass_switch_instance_rest                               { $$ = parser.NewList($1); }
  | pass_switch_instance error pass_switch_instance_rest    { $$ = RESUME(noCommaInGates); }

pass_en_switch_instance:
    pass_en_switch_instance "," pass_en_switch_instance_rest  { $$ = Extend($1, $3); }
  | pass_en_switch_instance_rest                            { $$ = parser.NewList($1); }
  | pass_en_switch_instance error pass_en_switch_instance_rest  { $$ = RESUME(noCommaInGates); }

cmos_switch_instance:
    cmos_switch_instance "," cmos_switch_instance_rest      { $$ = Extend($1, $3); }
  | cmos_switch_instance_rest                               { $$ = parser.NewList($1); }
  | cmos_switch_instance error cmos_switch_instance_rest    { $$ = RESUME(noCommaInGates); }

pull_gate_instance:
    pull_gate_instance "," pull_gate_instance_rest          { $$ = Extend($1, $3); }
  | pull_gate_instance_rest                                 { $$ = parser.NewList($1); }
  | pull_gate_instance error pull_gate_instance_rest        { $$ = RESUME(noCommaInGates); }

gate_head:
    identifier range "("                                    { $$ = parser.Hold(InstanceName{$1, $2}); }
  | identifier range error  { DISCARD(noLeftParenInGateInstance); $$ = parser.Hold(InstanceName{$1, $2}); }
  | identifier "("                                          { $$ = parser.Hold(InstanceName{$1, {}}); }
  | identifier error  { DISCARD(noLeftParenInGateInstance); $$ = parser.Hold(InstanceName{$1, {}}); }
  | "("                                                     { $$ = {}; }
  | error                                                   { DISCARD(noLeftParenInGateInstance); $$ = {}; }

// The inputs of a gate are a list of expressions, which the rule turns around itself rather than in a step of its own.
n_input_gate_instance_rest:
    gate_head expression "," reversed_expressions ")"       { $$ = MakeNInputGate(parser, $1, $2, Reverse($4)); }
  | gate_head expression "," reversed_expressions error
                               { REPORT(noRightParenInGateInstance); $$ = MakeNInputGate(parser, $1, $2, Reverse($4)); }

n_output_gate_instance_rest:
    gate_head expression_list right_p_error_7               { $$ = MakeNOutputGate(parser, $1, $2); }

enable_gate_instance_rest:
    gate_head expression "," expression "," expression right_p_error_7  { $$ = MakeEnableGate(parser, $1, $2, $4, $6); }

mos_switch_instance_rest:
    gate_head expression "," expression "," expression right_p_error_7  { $$ = MakeMOSSwitch(parser, $1, $2, $4, $6); }

pass_switch_instance_rest:
    gate_head expression "," expression right_p_error_7     { $$ = MakePassSwitch(parser, $1, $2, $4); }

pass_en_switch_instance_rest:
    gate_head expression "," expression "," expression right_p_error_7
                                                            { $$ = MakePassEnSwitch(parser, $1, $2, $4, $6); }

cmos_switch_instance_rest:
    gate_head expression "," expression "," expression "," expression right_p_error_7
                                                            { $$ = MakeCMOSSwitch(parser, $1, $2, $4, $6, $8); }

pull_gate_instance_rest:
    gate_head expression right_p_error_7                    { $$ = MakePullGate(parser, $1, $2); }

n_input_gatetype:
    AND                                                     { $$ = VR_AND_GS; }
  | NAND                                                    { $$ = VR_NAND_GS; }
  | NOR                                                     { $$ = VR_NOR_GS; }
  | OR                                                      { $$ = VR_OR_GS; }
  | XOR                                                     { $$ = VR_XOR_GS; }
  | XNOR                                                    { $$ = VR_XNOR_GS; }

enable_gatetype:
    BUFIF0                                                  { $$ = VR_BUFIF0_GS; }
  | BUFIF1                                                  { $$ = VR_BUFIF1_GS; }
  | NOTIF0                                                  { $$ = VR_NOTIF0_GS; }
  | NOTIF1                                                  { $$ = VR_NOTIF1_GS; }

n_output_gatetype:
    BUF                                                     { $$ = VR_BUF_GS; }
  | NOT                                                     { $$ = VR_NOT_GS; }

mos_switchtype:
    NMOS                                                    { $$ = VR_NMOS_GS; }
  | PMOS                                                    { $$ = VR_PMOS_GS; }
  | RNMOS                                                   { $$ = VR_RNMOS_GS; }
  | RPMOS                                                   { $$ = VR_RPMOS_GS; }

pass_switchtype:
    TRAN                                                    { $$ = VR_TRAN_GS; }
  | RTRAN                                                   { $$ = VR_RTRAN_GS; }

pass_en_switchtype:
    TRANIF0                                                 { $$ = VR_TRANIF0_GS; }
  | TRANIF1                                                 { $$ = VR_TRANIF1_GS; }
  | RTRANIF0                                                { $$ = VR_RTRANIF0_GS; }
  | RTRANIF1                                                { $$ = VR_RTRANIF1_GS; }

cmos_switchtype:
    CMOS                                                    { $$ = VR_CMOS_GS; }
  | RCMOS                                                   { $$ = VR_RCMOS_GS; }

pullup_strength:
    left_p_error_5 strength0 "," strength1 right_p_error_8  { $$ = MakePullStrength(parser, true, $2, $4); }
  | left_p_error_5 strength1 "," strength0 right_p_error_8  { $$ = MakePullStrength(parser, true, $2, $4); }
  | left_p_error_5 strength1 right_p_error_8  { $$ = MakePullStrength(parser, true, $2, VR_NONE_STRENGTH); }
  | left_p_error_5 strength0 error strength1 right_p_error_8  { $$ = RESUME(noCommaInPullStrength); }
  | left_p_error_5 strength1 error strength0 right_p_error_8  { $$ = RESUME(noCommaInPullStrength); }

pulldown_strength:
    left_p_error_6 strength0 "," strength1 right_p_error_9  { $$ = MakePullStrength(parser, false, $2, $4); }
  | left_p_error_6 strength1 "," strength0 right_p_error_9  { $$ = MakePullStrength(parser, false, $2, $4); }
  | left_p_error_6 strength0 right_p_error_9  { $$ = MakePullStrength(parser, false, $2, VR_NONE_STRENGTH); }
  | left_p_error_6 strength0 error strength1 right_p_error_9  { $$ = RESUME(noCommaInPullStrength); }
  | left_p_error_6 strength1 error strength0 right_p_error_9  { $$ = RESUME(noCommaInPullStrength); }

// Module instances.

module_instantiation:
    identifier ordered_parameter_assignment module_instance semicolon_error_17
                                                            { $$ = InstantiateModule(parser, *$1, {$2, nullptr}); }
  | identifier named_parameter_assignment module_instance semicolon_error_17
                                                            { $$ = InstantiateModule(parser, *$1, {nullptr, $2}); }
  | identifier module_instance semicolon_error_17           { $$ = InstantiateModule(parser, *$1, {}); }

ordered_parameter_assignment:
    "#" "(" expression_list ")"                             { $$ = $3; }
  | "#" "(" expression ")"                                  { $$ = parser.NewList($3); }
  | error                                                   { $$ = DISCARD(badParameterValues); }

named_parameter_assignment:
    "#" "(" named_port_connection ")"                       { $$ = $3; }

module_instance:
    module_instance "," module_instance_rest                { parser.moduleInstances.push_back(*$3); }
  | module_instance_rest                                    { parser.moduleInstances = {*$1}; }
  | module_instance error module_instance_rest              { RESUME(noCommaInModuleInstances); }

module_instance_rest:
    identifier range "(" list_of_module_connections ")"     { $$ = parser.Hold(ModuleInstance{{$1, $2}, $4}); }
  | identifier "(" list_of_module_connections ")"           { $$ = parser.Hold(ModuleInstance{{$1, {}}, $3}); }
  | identifier range "(" ")"                                { $$ = parser.Hold(ModuleInstance{{$1, $2}, {}}); }
  | identifier "(" ")"                                      { $$ = parser.Hold(ModuleInstance{{$1, {}}, {}}); }
  | identifier range error list_of_module_connections ")"   { $$ = RESUME(noLeftParenInModuleInstance); }
  | identifier error list_of_module_connections ")"         { $$ = RESUME(noLeftParenInModuleInstance); }
  | identifier range error ")"                              { $$ = RESUME(noLeftParenInModuleInstance); }
  | identifier error ")"                                    { $$ = RESUME(noLeftParenInModuleInstance); }

list_of_module_connections:
    ordered_port_connection                                 { $$ = {$1, nullptr}; }
  | named_port_connection                                   { $$ = {nullptr, $1}; }

ordered_port_connection:
    ordered_port_connection "," ordered_port_connection_rest  { $$ = Extend($1, $3); }
  | ordered_port_connection_rest                            { $$ = parser.NewList($1); }

// `adder u(a, c);` could be an instance of a primitive too. It is taken for a module's, which elaboration corrects.
ordered_port_connection_rest:
    expression %prec CONNECTION
  | %empty                                                  { $$ = MakeNotConnected(parser); }
  | error                                                   { $$ = DISCARD_AND_RESUME(badPortConnection); }

named_port_connection:
    named_port_connection "," named_port_connection_rest    { $$ = Extend($1, $3); }
  | named_port_connection_rest                              { $$ = parser.NewList($1); }
  | named_port_connection error named_port_connection_rest  { $$ = RESUME(noCommaInNamedConnections); }

named_port_connection_rest:
    dot_error_3 identifier left_p_error_7 expression ")"    { $$ = MakeNamedConnection(parser, $2, $4); }
  | dot_error_3 identifier left_p_error_7 expression error
                                { REPORT(noRightParenInNamedPortConnection); $$ = MakeNamedConnection(parser, $2, $4); }
  | dot_error_3 identifier left_p_error_7 ")"               { $$ = MakeEmptyConnection(parser, $2); }
  | dot_error_3 identifier left_p_error_7 error
                                    { REPORT(noRightParenInNamedPortConnection); $$ = MakeEmptyConnection(parser, $2); }

// User-defined primitives.

Primitive:
    PRIMITIVE                                               { $$ = parser.GetKeywordLocation(); }

udp_declaration:
    Primitive identifier left_p_error_8 udp_port_list right_p_error_13 semicolon_error_18 udp_port_declaration
      udp_body endprimitive_error_1                         { $$ = MakePrimitive(parser, $1, $2, $4, $7, $8); }
  | Primitive identifier left_p_error_8 udp_declaration_port_list right_p_error_13 semicolon_error_18 udp_body
      endprimitive_error_1                                  { $$ = MakePrimitive(parser, $1, $2, $4, nullptr, $7); }
  | Primitive error identifier left_p_error_8 udp_port_list right_p_error_13 semicolon_error_18 udp_port_declaration
      udp_body endprimitive_error_1                         { $$ = RESUME(badPrimitive); }

udp_port_list:
    identifier_list                                         { $$ = MakePrimitivePorts(parser, $1); }

identifier_list:
    identifier                                              { $$ = parser.NewList($1); }
  | identifier_list "," identifier                          { $$ = Extend($1, $3); }
  | identifier_list error identifier                        { $$ = RESUME(noCommaInIdentifiers); }

udp_port_declaration:
    udp_port_declaration_rest                               { $$ = Splice(parser.NewList<VIR_Declaration>(), $1); }
  | udp_port_declaration udp_port_declaration_rest          { $$ = Splice($1, $2); }

udp_port_declaration_rest:
    output_declaration
  | input_declaration
  | reg_declaration
  | directives                                              { $$ = nullptr; }

udp_declaration_port_list:
    output_port_declaration "," input_port_declaration_list { $$ = Splice(parser.NewList($1), $3); }

input_port_declaration_list:
    input_port_declaration                                  { $$ = parser.NewList($1); }
  | input_port_declaration_list "," input_port_declaration  { $$ = Extend($1, $3); }

udp_body:
    combinational_body
  | sequential_body

combinational_body:
    TABLE combinational_entry ENDTABLE                      { $$ = MakeCombinationalBody(parser, $2); }
  | error combinational_entry ENDTABLE                      { $$ = RESUME(badCombinationalBody); }

combinational_entry:
    combinational_entry_rest                                { $$ = parser.NewList($1); }
  | combinational_entry combinational_entry_rest            { $$ = Extend($1, $2); }

combinational_entry_rest:
    level_symbol_list ":" output_symbol semicolon_error_19  { $$ = MakeCombinationalRow(parser, $1, $3); }

sequential_body:
    udp_initial_statement TABLE sequential_entry ENDTABLE   { $$ = MakeSequentialBody(parser, $1, $3); }
  | TABLE sequential_entry ENDTABLE                         { $$ = MakeSequentialBody(parser, VR_NO_INITVALUE, $2); }
  | error                                                   { $$ = DISCARD(badSequentialBody); }

sequential_entry:
    sequential_entry_rest                                   { $$ = parser.NewList($1); }
  | sequential_entry sequential_entry_rest                  { $$ = Extend($1, $2); }

sequential_entry_rest:
    level_symbol_list ":" level_symbol_rest ":" next_state semicolon_error_21
                                                            { $$ = MakeSequentialRow(parser, $1, nullptr, $3, $5); }
  | edge_input_list ":" level_symbol_rest ":" next_state semicolon_error_21
                                                            { $$ = MakeSequentialRow(parser, nullptr, $1, $3, $5); }
  | level_symbol_list error level_symbol_rest ":" next_state semicolon_error_21
                                                            { $$ = RESUME(noColonInSequentialEntry); }
  | edge_input_list error level_symbol_rest ":" next_state semicolon_error_21
                                                            { $$ = RESUME(noColonInSequentialEntry); }

udp_initial_statement:
    initial_error_1 identifier equal_error_3 init_val semicolon_error_20  { $$ = $4; }

init_val:
    ZERO_                                                   { $$ = VR_ZERO_INITVALUE; }
  | ONE_                                                    { $$ = VR_ONE_INITVALUE; }
  | BINARY_NUMBER                                           { $$ = InitValueOf($1); }

level_symbol_list:
    level_symbol_rest  { $$ = AddLevel(parser, parser.NewList<VIR_LevelSymbol>(), $1); }
  | level_symbol_list level_symbol_rest                     { $$ = AddLevel(parser, $1, $2); }

level_symbol_rest:
    "?"                                                     { $$ = VR_UNKNOWN_LEVEL; }
  | ZERO_                                                   { $$ = VR_ZERO_LEVEL; }
  | ONE_                                                    { $$ = VR_ONE_LEVEL; }
  | _B_                                                     { $$ = VR_B_LEVEL; }
  | _X_                                                     { $$ = VR_X_LEVEL; }

next_state:
    output_symbol
  | "-"                                                     { $$ = VR_NONE_OUTPUT; }
  | error                                                   { $$ = DISCARD(badNextState); }

output_symbol:
    ZERO_                                                   { $$ = VR_ZERO_OUTPUT; }
  | ONE_                                                    { $$ = VR_ONE_OUTPUT; }
  | _X_                                                     { $$ = VR_X_OUTPUT; }

edge_input_list:
    level_symbol_list edge_indicator level_symbol_list      { $$ = MakeEdgeInput(parser, $1, $2, $3); }
  | edge_indicator level_symbol_list                        { $$ = MakeEdgeInput(parser, nullptr, $1, $2); }
  | level_symbol_list edge_indicator                        { $$ = MakeEdgeInput(parser, $1, $2, nullptr); }
  | edge_indicator                                          { $$ = MakeEdgeInput(parser, nullptr, $1, nullptr); }
  | error                                                   { $$ = DISCARD(badEdgeInput); }

edge_indicator:
    _R_                                                     { $$ = {VR_NONE_LEVEL, VR_NONE_LEVEL, VR_RISE_EDGE}; }
  | _F_                                                     { $$ = {VR_NONE_LEVEL, VR_NONE_LEVEL, VR_FALL_EDGE}; }
  | _P_                                                     { $$ = {VR_NONE_LEVEL, VR_NONE_LEVEL, VR_P_EDGE}; }
  | _N_                                                     { $$ = {VR_NONE_LEVEL, VR_NONE_LEVEL, VR_N_EDGE}; }
  | "*"                                                     { $$ = {VR_NONE_LEVEL, VR_NONE_LEVEL, VR_STAR_EDGE}; }
  | "(" intg right_p_error_14                               { $$ = TransitionOf(*$2); }
  | "(" level_symbol_rest level_symbol_rest right_p_error_14  { $$ = TransitionBetween($2, $3); }
  | error level_symbol_rest level_symbol_rest right_p_error_14  { $$ = RESUME(noLeftParenInEdge); }
  | error intg right_p_error_14                             { $$ = RESUME(noLeftParenInEdge); }

udp_instantiation:
    identifier drive_strength delay2 udp_instance semicolon_error_22  { $$ = CompleteUDPInstances($1, $2, $3, $4); }
  | identifier delay2 udp_instance semicolon_error_22       { $$ = CompleteUDPInstances($1, nullptr, $2, $3); }
  | identifier drive_strength udp_instance semicolon_error_22  { $$ = CompleteUDPInstances($1, $2, nullptr, $3); }
  | identifier udp_instance semicolon_error_22              { $$ = CompleteUDPInstances($1, nullptr, nullptr, $2); }

udp_instance:
    udp_instance_rest                                       { $$ = parser.NewList($1); }
  | udp_instance "," udp_instance_rest                      { $$ = Extend($1, $3); }
  | udp_instance error udp_instance_rest                    { $$ = RESUME(noCommaInUDPInstances); }

udp_instance_rest:
    identifier range "(" expression "," expression_list right_p_error_15
                                                            { $$ = MakeUDPInstance(parser, {$1, $2}, $4, $6); }
  | identifier "(" expression "," expression_list right_p_error_15  { $$ = MakeUDPInstance(parser, {$1, {}}, $3, $5); }
  | "(" expression "," expression_list right_p_error_15     { $$ = MakeUDPInstance(parser, {}, $2, $4); }
  | range "(" expression "," expression_list right_p_error_15  { $$ = MakeUDPInstance(parser, {}, $3, $5); }
  | identifier range "(" expression error expression_list right_p_error_15  { $$ = RESUME(noCommaInUDPTerminals); }
  | identifier "(" expression error expression_list right_p_error_15  { $$ = RESUME(noCommaInUDPTerminals); }
  | "(" expression error expression_list right_p_error_15   { $$ = RESUME(noCommaInUDPTerminals); }
  | range "(" expression error expression_list right_p_error_15  { $$ = RESUME(noCommaInUDPTerminals); }

// Continuous assignments, processes and statements.

Assign: ASSIGN                                              { $$ = parser.GetKeywordLocation(); }
Initial: INITIAL_                                           { $$ = parser.GetKeywordLocation(); }
Always: ALWAYS                                              { $$ = parser.GetKeywordLocation(); }

continuous_assignment:
    Assign list_of_net_assignments ";"  { $$ = CompleteContinuousAssignments(parser, $1, nullptr, nullptr, $2); }
  | Assign list_of_net_assignments error                    {
        REPORT(noSemicolonAfterContinuousAssignment);
        $$ = CompleteContinuousAssignments(parser, $1, nullptr, nullptr, $2);
    }
  | Assign drive_strength delay3 list_of_net_assignments semicolon_error_23
                                                         { $$ = CompleteContinuousAssignments(parser, $1, $2, $3, $4); }
  | Assign delay3 list_of_net_assignments semicolon_error_23
                                                    { $$ = CompleteContinuousAssignments(parser, $1, nullptr, $2, $3); }
  | Assign drive_strength list_of_net_assignments semicolon_error_23
                                                    { $$ = CompleteContinuousAssignments(parser, $1, $2, nullptr, $3); }
  | Assign error                                            { $$ = DISCARD(badContinuousAssignment); }

list_of_net_assignments:
    assignment  { $$ = AddContinuousAssignment(parser, parser.NewList<VIR_ContinuousAssignment>(), *$1); }
  | list_of_net_assignments "," assignment                  { $$ = AddContinuousAssignment(parser, $1, *$3); }
  | list_of_net_assignments error assignment                { $$ = RESUME(noCommaInNetAssignments); }

assignment:
    lvalue equal_error_5 expression                         { $$ = MakeAssignment(parser, $1, $3); }

initial_statement:
    Initial statement                                       { $$ = MakeProcess<VIR_Initial>(parser, $1, $2); }
  | Initial error statement                                 { $$ = RESUME(badInitial); }

always_statement:
    Always statement                                        { $$ = MakeProcess<VIR_Always>(parser, $1, $2); }
  | Always error statement  { END_RECOVERY; $$ = parser.Reject(message::badAlways, $1); }

statement:
    blocking_assignment ";"
  | blocking_assignment error                               { REPORT(noSemicolonAfterStatement); $$ = $1; }
  | nonblocking_assignment ";"
  | nonblocking_assignment error                            { REPORT(noSemicolonAfterStatement); $$ = $1; }
  | procedural_continuous_assignment ";"
  | procedural_continuous_assignment error                  { REPORT(noSemicolonAfterStatement); $$ = $1; }
  | procedural_timing_control_statement
  | conditional_statement
  | case_statement
  | loop_statement
  | wait_statement
  | disable_statement
  | event_trigger
  | seq_block
  | par_block
  | task_enable
  | system_task_enable

statement_or_null:
    statement
  | semicolon_error_26                                      { $$ = nullptr; }

blocking_assignment:
    lvalue "=" expression                                   { $$ = MakeProceduralAssignment(parser, true, $1, {}, $3); }
  | lvalue "=" delay_or_event_control expression            { $$ = MakeProceduralAssignment(parser, true, $1, $3, $4); }

nonblocking_assignment:
    lvalue "<=" expression  { $$ = MakeProceduralAssignment(parser, false, $1, {}, $3); }
  | lvalue "<=" delay_or_event_control expression  { $$ = MakeProceduralAssignment(parser, false, $1, $3, $4); }
  | lvalue error expression                                 { $$ = RESUME(badNonblockingAssignment); }
  | lvalue error delay_or_event_control expression          { $$ = RESUME(badNonblockingAssignment); }

procedural_continuous_assignment:
    ASSIGN assignment                                       { $$ = MakeForce(parser, VR_ASSIGN_FORCE, *$2); }
  | DEASSIGN lvalue                                         { $$ = MakeRelease(parser, VR_DEASSIGN_FORCE, $2); }
  | FORCE assignment                                        { $$ = MakeForce(parser, VR_FORCE_FORCE, *$2); }
  | RELEASE lvalue                                          { $$ = MakeRelease(parser, VR_RELEASE_FORCE, $2); }
  | ASSIGN error assignment                                 { $$ = RESUME(badAssign); }
  | DEASSIGN error lvalue                                   { $$ = RESUME(badDeassign); }
  | FORCE error assignment                                  { $$ = RESUME(badForce); }
  | RELEASE error lvalue                                    { $$ = RESUME(badRelease); }

procedural_timing_control_statement:
    delay_or_event_control statement_or_null                { $$ = MakeTimedStatement(parser, $1, $2); }

// The scanner never gives '(' or ')', so a statement that begins with `repeat` is always a loop.
delay_or_event_control:
    delay1                                                  { $$ = parser.Hold(TimingControl{$1, nullptr, nullptr}); }
  | event_control                                           { $$ = parser.Hold(TimingControl{nullptr, $1, nullptr}); }
  | REPEAT '(' expression ')' event_control                 { $$ = parser.Hold(TimingControl{nullptr, $5, $3}); }
  | error '(' expression ')' event_control                  { $$ = RESUME(noRepeatKeyword); }

event_control:
    "@" identifier                                          { $$ = MakeNamedEvent(parser, $2); }
  | "@" "(" event_expression ")"                            { $$ = $3; }
  | "@" "(" "*" ")"                                         { $$ = MakeWildcardEvent(parser); }
  | "@" "*"                                                 { $$ = MakeWildcardEvent(parser); }
  | "@" error                                               { $$ = RESUME(badEventControl); }

event_expression:
    expression                                              { $$ = MakeEvent(parser, $1); }
  | POSEDGE expression                                      { $$ = MakeEdgeEvent(parser, VR_POSEDGE_EDGE, $2); }
  | NEGEDGE expression                                      { $$ = MakeEdgeEvent(parser, VR_NEGEDGE_EDGE, $2); }
  | event_expression OR event_expression                    { $$ = MakeOrEvent(parser, $1, $3); }
  | event_expression "," event_expression                   { $$ = MakeOrEvent(parser, $1, $3); }
  | error                                                   { $$ = DISCARD(badEventExpression); }

event_trigger:
    "->" lvalue semicolon_error_25                          { $$ = MakeTrigger(parser, $2); }
  | "->" error lvalue semicolon_error_25                    { $$ = RESUME(badEventTrigger); }

conditional_statement:
    IF_ left_p_error_15 expression right_p_error_16 statement_or_null  { $$ = MakeIf(parser, $3, $5, nullptr); }
  | IF_ left_p_error_15 expression right_p_error_16 statement_or_null else_error_1 statement_or_null
                                                            { $$ = MakeIf(parser, $3, $5, $7); }
  | IF_ error left_p_error_15 expression right_p_error_16 statement_or_null  { $$ = RESUME(badConditional); }
  | IF_ error left_p_error_15 expression right_p_error_16 statement_or_null else_error_1 statement_or_null
                                                            { $$ = RESUME(badConditional); }

case_statement:
    case_keyword left_p_error_10 expression right_p_error_18 case_item_list endcase_error_1
                                                            { $$ = MakeCase(parser, $1, $3, $5); }
  | case_keyword error left_p_error_10 expression right_p_error_18 case_item_list endcase_error_1
                                                            { $$ = RESUME(badCase); }

case_keyword:
    CASE                                                    { $$ = VR_NORMAL_CASE; }
  | CASEZ                                                   { $$ = VR_Z_CASE; }
  | CASEX                                                   { $$ = VR_X_CASE; }

case_item_list:
    case_item_list case_item                                { $$ = Extend($1, $2); }
  | case_item                                               { $$ = parser.NewList($1); }

case_item:
    expression_list ":" statement_or_null                   { $$ = MakeCaseItem(parser, $1, $3); }
  | DEFAULT ":" statement_or_null                           { $$ = MakeCaseItem(parser, nullptr, $3); }
  | DEFAULT statement_or_null                               { $$ = MakeCaseItem(parser, nullptr, $2); }
  | expression_list error statement_or_null                 { $$ = RESUME(noColonInCaseItem); }
  | DEFAULT error statement_or_null                         { $$ = RESUME(noColonInCaseItem); }

loop_statement:
    FOREVER statement                                       { $$ = MakeLoop(parser, VR_FOREVER_LOOP, nullptr, $2); }
  | REPEAT left_p_error_11 expression right_p_error_19 statement  { $$ = MakeLoop(parser, VR_REPEAT_LOOP, $3, $5); }
  | WHILE left_p_error_11 expression right_p_error_19 statement  { $$ = MakeLoop(parser, VR_WHILE_LOOP, $3, $5); }
  | for_loop_statement
  | FOREVER error statement                                 { $$ = RESUME(badForever); }
  | REPEAT error left_p_error_11 expression right_p_error_19 statement  { $$ = RESUME(badRepeat); }
  | WHILE error left_p_error_11 expression right_p_error_19 statement  { $$ = RESUME(badWhile); }

for_loop_statement:
    FOR left_p_error_11 assignment semicolon_error_28 expression semicolon_error_29 assignment right_p_error_19
      statement                                             { $$ = MakeForLoop(parser, $3, $5, $7, $9); }
  | FOR error left_p_error_11 assignment semicolon_error_28 expression semicolon_error_29 assignment right_p_error_19
      statement                                             { $$ = RESUME(badFor); }

wait_statement:
    WAIT left_p_error_12 expression right_p_error_20 statement_or_null  { $$ = MakeWait(parser, $3, $5); }
  | WAIT error left_p_error_12 expression right_p_error_20 statement_or_null  { $$ = RESUME(badWait); }

disable_statement:
    DISABLE lvalue semicolon_error_30                       { $$ = MakeDisable(parser, $2); }
  | DISABLE error lvalue semicolon_error_30                 { $$ = RESUME(badDisable); }

seq_block:
    BEGIN_ ":" identifier block_item_declaration_list statement_list end_error_1
                                                            { $$ = MakeBlock(parser, VR_SEQUENTIAL_BLOCK, $3, $4, $5); }
  | BEGIN_ ":" identifier block_item_declaration_list end_error_1
                                                       { $$ = MakeBlock(parser, VR_SEQUENTIAL_BLOCK, $3, $4, nullptr); }
  | BEGIN_ ":" identifier statement_list end_error_1  { $$ = MakeBlock(parser, VR_SEQUENTIAL_BLOCK, $3, nullptr, $4); }
  | BEGIN_ ":" identifier end_error_1  { $$ = MakeBlock(parser, VR_SEQUENTIAL_BLOCK, $3, nullptr, nullptr); }
  | BEGIN_ statement_list end_error_1  { $$ = MakeBlock(parser, VR_SEQUENTIAL_BLOCK, nullptr, nullptr, $2); }
  | BEGIN_ end_error_1  { $$ = MakeBlock(parser, VR_SEQUENTIAL_BLOCK, nullptr, nullptr, nullptr); }
  | BEGIN_ error identifier block_item_declaration_list statement_list end_error_1
                                                            { $$ = RESUME(noColonInSequentialBlock); }
  | BEGIN_ error identifier block_item_declaration_list end_error_1  { $$ = RESUME(noColonInSequentialBlock); }
  | BEGIN_ error identifier statement_list end_error_1      { $$ = RESUME(noColonInSequentialBlock); }
  | BEGIN_ error identifier end_error_1                     { $$ = RESUME(noColonInSequentialBlock); }
  | BEGIN_ error statement_list end_error_1                 { $$ = RESUME(badSequentialBlock); }

par_block:
    FORK ":" identifier block_item_declaration_list statement_list join_error_1
                                                            { $$ = MakeBlock(parser, VR_PARALLEL_BLOCK, $3, $4, $5); }
  | FORK ":" identifier block_item_declaration_list join_error_1
                                                         { $$ = MakeBlock(parser, VR_PARALLEL_BLOCK, $3, $4, nullptr); }
  | FORK ":" identifier statement_list join_error_1  { $$ = MakeBlock(parser, VR_PARALLEL_BLOCK, $3, nullptr, $4); }
  | FORK ":" identifier join_error_1  { $$ = MakeBlock(parser, VR_PARALLEL_BLOCK, $3, nullptr, nullptr); }
  | FORK statement_list join_error_1  { $$ = MakeBlock(parser, VR_PARALLEL_BLOCK, nullptr, nullptr, $2); }
  | FORK join_error_1  { $$ = MakeBlock(parser, VR_PARALLEL_BLOCK, nullptr, nullptr, nullptr); }
  | FORK error identifier block_item_declaration_list statement_list join_error_1
                                                            { $$ = RESUME(noColonInParallelBlock); }
  | FORK error identifier block_item_declaration_list join_error_1  { $$ = RESUME(noColonInParallelBlock); }
  | FORK error identifier statement_list join_error_1       { $$ = RESUME(noColonInParallelBlock); }
  | FORK error identifier join_error_1                      { $$ = RESUME(noColonInParallelBlock); }
  | FORK error statement_list join_error_1                  { $$ = RESUME(badParallelBlock); }

statement_list:
    statement                                               { $$ = parser.NewList($1); }
  | statement_list statement                                { $$ = Extend($1, $2); }

task_enable:
    lvalue semicolon_error_31                               { $$ = MakeTaskEnable(parser, $1, nullptr); }
  | lvalue "(" expression_list right_p_error_21 semicolon_error_31  { $$ = MakeTaskEnable(parser, $1, $3); }
  | lvalue error expression_list right_p_error_21 semicolon_error_31  { $$ = RESUME(noLeftParenInTaskEnable); }

system_task_enable:
    system_task_name semicolon_error_32                     { $$ = MakeSystemTaskEnable(parser, $1, nullptr); }
  | system_task_name "(" expression_list_with_null right_p_error_22 semicolon_error_32
                                                            { $$ = MakeSystemTaskEnable(parser, $1, $3); }

system_task_name:
    "$" system_name                                         { $$ = $2; }
  | "$" error                                               { $$ = RESUME(badSystemTask); }

system_name:
    identifier
  | TIME                                                    { $$ = MakeIdentifier(parser, "time"); }
  | REALTIME                                                { $$ = MakeIdentifier(parser, "realtime"); }
  | SIGNED                                                  { $$ = MakeIdentifier(parser, "signed"); }

expression_list_with_null:
    expression_list_with_null_rest                          { $$ = parser.NewList($1); }
  | expression_list_with_null "," expression_list_with_null_rest  { $$ = Extend($1, $3); }

expression_list_with_null_rest:
    expression
  | %empty                                                  { $$ = MakeNotConnected(parser); }

// Generate regions.

generate_instantiation:
    GENERATE generate_item ENDGENERATE                      { $$ = MakeGenerateRegion(parser, $2); }
  | GENERATE error                                          { $$ = RESUME(badGenerateRegion); }

generate_item:
    %empty                                                  { $$ = parser.NewList<VIR>(); }
  | generate_item generate_item_rest                        { $$ = Extend($1, $2); }

generate_item_or_null:
    generate_item_rest
  | ";"                                                     { $$ = nullptr; }

generate_item_rest:
    module_or_generate_item
  | generate_conditional_statement
  | generate_loop_statement
  | generate_block
  | generate_case

generate_conditional_statement:
    IF_ "(" expression ")" generate_item_or_null            { $$ = MakeGenerateConditional(parser, $3, $5, nullptr); }
  | IF_ "(" expression ")" generate_item_or_null else_error_1 generate_item_or_null
                                                            { $$ = MakeGenerateConditional(parser, $3, $5, $7); }
  | IF_ error                                               { $$ = RESUME(badConditional); }

generate_loop_statement:
    FOR "(" assignment ";" expression ";" assignment ")" BEGIN_ ":" identifier generate_item END_
                                                            { $$ = MakeGenerateLoop(parser, $3, $5, $7, $11, $12); }
  | FOR error                                               { $$ = RESUME(badFor); }

generate_block:
    BEGIN_ generate_item END_                               { $$ = MakeGenerateBlock(parser, nullptr, $2); }
  | BEGIN_ ":" identifier generate_item END_                { $$ = MakeGenerateBlock(parser, $3, $4); }
  | BEGIN_ error                                            { $$ = RESUME(badGenerateBlock); }

generate_case:
    CASE "(" expression ")" generate_case_item_list ENDCASE { $$ = MakeGenerateCase(parser, $3, $5); }
  | CASE error                                              { $$ = RESUME(badCase); }

generate_case_item_list:
    generate_case_item                                      { $$ = parser.NewList($1); }
  | generate_case_item_list generate_case_item              { $$ = Extend($1, $2); }

generate_case_item:
    expression_list ":" generate_item_or_null               { $$ = MakeGenerateCaseItem(parser, $1, $3); }
  | DEFAULT ":" generate_item_or_null                       { $$ = MakeGenerateCaseItem(parser, nullptr, $3); }
  | DEFAULT generate_item_or_null                           { $$ = MakeGenerateCaseItem(parser, nullptr, $2); }
  | expression_list error                                   { $$ = RESUME(noColonInCaseItem); }

// Specify blocks.

specify_block:
    SPECIFY ENDSPECIFY                                      { $$ = nullptr; }
  | SPECIFY specify_item ENDSPECIFY                         { $$ = MakeSpecifyBlock(parser, $2); }
  | SPECIFY error specify_item ENDSPECIFY                   { $$ = RESUME(badSpecifyBlock); }

specify_item:
    specify_item_rest                                       { $$ = parser.NewList($1); }
  | specify_item specify_item_rest                          { $$ = Extend($1, $2); }

specify_item_rest:
    specparam_declaration
  | pulsestyle_declaration
  | showcancelled_declaration
  | path_declaration                                        { $$ = $1; }
  | system_timing_check

specparam_declaration:
    SPECPARAM range_or_null list_of_specparam_assignments semicolon_error_33  { $$ = MakeSpecParams(parser, $2, $3); }

list_of_specparam_assignments:
    specparam_assignment                                    { $$ = parser.NewList($1); }
  | list_of_specparam_assignments "," specparam_assignment  { $$ = Extend($1, $3); }
  | list_of_specparam_assignments error specparam_assignment  { $$ = RESUME(noCommaInSpecparams); }

specparam_assignment:
    identifier equal_error_6 expression                     { $$ = MakeSpecParam(parser, $1, $3); }
  | pulse_control_specparam

pulse_control_specparam:
    pathpulse_error_1 "$" equal_error_7 left_p_error_13 mintypmax_expression right_p_error_23 semicolon_error_34
                                                       { $$ = MakePulseControl(parser, nullptr, nullptr, $5, nullptr); }
  | pathpulse_error_1 "$" equal_error_7 left_p_error_13 mintypmax_expression "," mintypmax_expression right_p_error_23
      semicolon_error_34                                    { $$ = MakePulseControl(parser, nullptr, nullptr, $5, $7); }
  | pathpulse_error_1 "$" lvalue "$" lvalue equal_error_7 left_p_error_13 mintypmax_expression right_p_error_23
      semicolon_error_34                                    { $$ = MakePulseControl(parser, $3, $5, $8, nullptr); }
  | pathpulse_error_1 "$" lvalue "$" lvalue equal_error_7 left_p_error_13 mintypmax_expression ","
      mintypmax_expression right_p_error_23 semicolon_error_34  { $$ = MakePulseControl(parser, $3, $5, $8, $10); }
  | error                                                   { $$ = DISCARD(badPulseControl); }

pulsestyle_declaration:
    PULSESTYLE_ONEVENT port_reference                       { $$ = MakePulseDeclaration(parser, VR_ONEVENT_PULSE, $2); }
  | PULSESTYLE_ONDETECT port_reference  { $$ = MakePulseDeclaration(parser, VR_ONDETECT_PULSE, $2); }

showcancelled_declaration:
    SHOWCANCELLED port_reference  { $$ = MakePulseDeclaration(parser, VR_SHOWCANCELLED_PULSE, $2); }
  | NOSHOWCANCELLED port_reference  { $$ = MakePulseDeclaration(parser, VR_NOSHOWCANCELLED_PULSE, $2); }

path_declaration:
    simple_path_declaration semicolon_error_35
  | edge_sensitive_path_declaration semicolon_error_35
  | state_dependent_path_declaration semicolon_error_35

simple_path_declaration:
    parallel_path_description equal_error_8 path_delay_value  { $$ = MakePath(parser, $1, $3); }
  | full_path_description equal_error_8 path_delay_value    { $$ = MakePath(parser, $1, $3); }

parallel_path_description:
    "(" lvalue implicant_error_1 lvalue right_p_error_24    { $$ = parser.Hold(ParallelPath(parser, $2, $4)); }
  | "(" lvalue polarity_operator implicant_error_1 lvalue right_p_error_24
                                                                 { $$ = parser.Hold(ParallelPath(parser, $2, $5, $3)); }
  | error lvalue implicant_error_1 lvalue right_p_error_24  { $$ = RESUME(noLeftParenInParallelPath); }
  | error lvalue polarity_operator implicant_error_1 lvalue right_p_error_24
                                                            { $$ = RESUME(noLeftParenInParallelPath); }

full_path_description:
    "(" port_reference star_greater_error_1 port_reference right_p_error_25  { $$ = parser.Hold(FullPath($2, $4)); }
  | "(" port_reference polarity_operator star_greater_error_1 port_reference right_p_error_25
                                                            { $$ = parser.Hold(FullPath($2, $5, $3)); }
  | error port_reference star_greater_error_1 port_reference right_p_error_25  { $$ = RESUME(noLeftParenInFullPath); }
  | error port_reference polarity_operator star_greater_error_1 port_reference right_p_error_25
                                                            { $$ = RESUME(noLeftParenInFullPath); }

polarity_operator:
    unary_binary_operator                                   { $$ = CheckPolarity(parser, $1); }

path_delay_value:
    list_of_path_delay_expression
  | "(" list_of_path_delay_expression right_p_error_26      { $$ = $2; }
  | error list_of_path_delay_expression right_p_error_26    { $$ = RESUME(noLeftParenInPathDelays); }

list_of_path_delay_expression:
    mintypmax_expression                                    { $$ = MakePathDelays(parser, {$1}); }
  | mintypmax_expression "," mintypmax_expression           { $$ = MakePathDelays(parser, {$1, $3}); }
  | mintypmax_expression "," mintypmax_expression "," mintypmax_expression
                                                            { $$ = MakePathDelays(parser, {$1, $3, $5}); }
  | mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression ","
      mintypmax_expression "," mintypmax_expression         { $$ = MakePathDelays(parser, {$1, $3, $5, $7, $9, $11}); }
  | mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression ","
      mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression ","
      mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression
                               { $$ = MakePathDelays(parser, {$1, $3, $5, $7, $9, $11, $13, $15, $17, $19, $21, $23}); }
  | mintypmax_expression error mintypmax_expression         { $$ = RESUME(noCommaInPathDelays); }
  | mintypmax_expression error mintypmax_expression "," mintypmax_expression  { $$ = RESUME(noCommaInPathDelays); }
  | mintypmax_expression error mintypmax_expression "," mintypmax_expression "," mintypmax_expression ","
      mintypmax_expression "," mintypmax_expression         { $$ = RESUME(noCommaInPathDelays); }
  | mintypmax_expression error mintypmax_expression "," mintypmax_expression "," mintypmax_expression ","
      mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression ","
      mintypmax_expression "," mintypmax_expression "," mintypmax_expression "," mintypmax_expression
                                                            { $$ = RESUME(noCommaInPathDelays); }

edge_sensitive_path_declaration:
    parallel_edge_sensitive_path_description equal_error_9 path_delay_value
                                                            { $$ = MakeEdgeSensitivePath(parser, $1, $3); }
  | full_edge_sensitive_path_description equal_error_9 path_delay_value  { $$ = MakeEdgeSensitivePath(parser, $1, $3); }

parallel_edge_sensitive_path_description:
    "(" edge_identifier lvalue implicant_error_1 lvalue polarity_operator colon_error_3 expression right_p_error_27
                                               { $$ = parser.Hold(WithEdge($2, ParallelPath(parser, $3, $5, $6), $8)); }
  | "(" lvalue implicant_error_1 lvalue polarity_operator colon_error_3 expression right_p_error_27
                                     { $$ = parser.Hold(WithEdge(VR_NONE_EDGE, ParallelPath(parser, $2, $4, $5), $7)); }
  | "(" edge_identifier lvalue implicant_error_1 lvalue colon_error_3 expression right_p_error_27
                                                   { $$ = parser.Hold(WithEdge($2, ParallelPath(parser, $3, $5), $7)); }
  | "(" lvalue implicant_error_1 lvalue colon_error_3 expression right_p_error_27
                                         { $$ = parser.Hold(WithEdge(VR_NONE_EDGE, ParallelPath(parser, $2, $4), $6)); }
  | error edge_identifier lvalue implicant_error_1 lvalue polarity_operator colon_error_3 expression right_p_error_27
                                                            { $$ = RESUME(noLeftParenInParallelEdgePath); }
  | error lvalue implicant_error_1 lvalue polarity_operator colon_error_3 expression right_p_error_27
                                                            { $$ = RESUME(noLeftParenInParallelEdgePath); }
  | error edge_identifier lvalue implicant_error_1 lvalue colon_error_3 expression right_p_error_27
                                                            { $$ = RESUME(noLeftParenInParallelEdgePath); }
  | error lvalue implicant_error_1 lvalue colon_error_3 expression right_p_error_27
                                                            { $$ = RESUME(noLeftParenInParallelEdgePath); }

full_edge_sensitive_path_description:
    "(" edge_identifier port_reference star_greater_error_1 port_reference polarity_operator colon_error_4 expression
      right_p_error_28                                     { $$ = parser.Hold(WithEdge($2, FullPath($3, $5, $6), $8)); }
  | "(" port_reference star_greater_error_1 port_reference polarity_operator colon_error_4 expression right_p_error_28
                                                 { $$ = parser.Hold(WithEdge(VR_NONE_EDGE, FullPath($2, $4, $5), $7)); }
  | "(" edge_identifier port_reference star_greater_error_1 port_reference colon_error_4 expression right_p_error_28
                                                            { $$ = parser.Hold(WithEdge($2, FullPath($3, $5), $7)); }
  | "(" port_reference star_greater_error_1 port_reference colon_error_4 expression right_p_error_28
                                                     { $$ = parser.Hold(WithEdge(VR_NONE_EDGE, FullPath($2, $4), $6)); }
  | error edge_identifier port_reference star_greater_error_1 port_reference polarity_operator colon_error_4
      expression right_p_error_28                           { $$ = RESUME(noLeftParenInFullEdgePath); }
  | error port_reference star_greater_error_1 port_reference polarity_operator colon_error_4 expression right_p_error_28
                                                            { $$ = RESUME(noLeftParenInFullEdgePath); }
  | error edge_identifier port_reference star_greater_error_1 port_reference colon_error_4 expression right_p_error_28
                                                            { $$ = RESUME(noLeftParenInFullEdgePath); }
  | error port_reference star_greater_error_1 port_reference colon_error_4 expression right_p_error_28
                                                            { $$ = RESUME(noLeftParenInFullEdgePath); }

edge_identifier:
    POSEDGE                                                 { $$ = VR_POSEDGE_EDGE; }
  | NEGEDGE                                                 { $$ = VR_NEGEDGE_EDGE; }
  | error                                                   { $$ = DISCARD(badEdgeIdentifier); }

state_dependent_path_declaration:
    if_error_2 "(" expression right_p_error_29 simple_path_declaration
                                                    { $$ = MakeStateDependentPath(parser, VR_IF_SIMPLE_SDPD, $3, *$5); }
  | if_error_2 "(" expression right_p_error_29 edge_sensitive_path_declaration
                                                      { $$ = MakeStateDependentPath(parser, VR_IF_EDGE_SDPD, $3, *$5); }
  | IFNONE simple_path_declaration  { $$ = MakeStateDependentPath(parser, VR_IF_NONE_SDPD, nullptr, *$2); }
  | if_error_2 error expression right_p_error_29 simple_path_declaration
                                                            { $$ = RESUME(noLeftParenInStateDependentPath); }
  | if_error_2 error expression right_p_error_29 edge_sensitive_path_declaration
                                                            { $$ = RESUME(noLeftParenInStateDependentPath); }
  | IFNONE error simple_path_declaration                    { $$ = RESUME(badStateDependentPath); }

// Timing checks.

system_timing_check:
    one_limit_check "(" timing_check_event "," timing_check_event "," expression notify_reg_or_null ")" ";"
                                                          { $$ = MakeTimingCheck(parser, $1, $3, $5, $7, nullptr, $8); }
  | two_limit_check "(" timing_check_event "," timing_check_event "," expression "," expression notify_reg_or_null ")"
      ";"                                                   { $$ = MakeTimingCheck(parser, $1, $3, $5, $7, $9, $10); }
  | _D_PERIOD "(" controlled_timing_check_event "," expression notify_reg_or_null ")" ";"
                                      { $$ = MakeTimingCheck(parser, VR_PERIOD_SYSTIME, $3, nullptr, $5, nullptr, $6); }
  | _D_WIDTH "(" controlled_timing_check_event "," expression "," expression notify_reg_or_null ")" ";"
                                            { $$ = MakeTimingCheck(parser, VR_WIDTH_SYSTIME, $3, nullptr, $5, $7, $8); }

one_limit_check:
    _D_SETUP                                                { $$ = VR_SETUP_SYSTIME; }
  | _D_HOLD                                                 { $$ = VR_HOLD_SYSTIME; }
  | _D_RECOVERY                                             { $$ = VR_RECOVERY_SYSTIME; }
  | _D_REMOVAL                                              { $$ = VR_REMOVAL_SYSTIME; }
  | _D_SKEW                                                 { $$ = VR_SKEW_SYSTIME; }
  | _D_TIMESKEW                                             { $$ = VR_TIMESKEW_SYSTIME; }

two_limit_check:
    _D_SETUPHOLD                                            { $$ = VR_SETUPHOLD_SYSTIME; }
  | _D_RECREM                                               { $$ = VR_RECREM_SYSTIME; }
  | _D_FULLSKEW                                             { $$ = VR_FULLSKEW_SYSTIME; }
  | _D_NOCHANGE                                             { $$ = VR_NOCHANGE_SYSTIME; }

notify_reg_or_null:
    "," identifier                                          { $$ = $2; }
  | ","                                                     { $$ = nullptr; }
  | %empty                                                  { $$ = nullptr; }

timing_check_event:
    lvalue                                                  { $$ = MakeCheckEvent(parser, nullptr, $1, nullptr); }
  | lvalue "&&&" timing_check_condition                     { $$ = MakeCheckEvent(parser, nullptr, $1, $3); }
  | timing_check_event_control lvalue                       { $$ = MakeCheckEvent(parser, $1, $2, nullptr); }
  | timing_check_event_control lvalue "&&&" timing_check_condition  { $$ = MakeCheckEvent(parser, $1, $2, $4); }
  | error                                                   { $$ = DISCARD(badCheckEvent); }

controlled_timing_check_event:
    timing_check_event_control lvalue                       { $$ = MakeCheckEvent(parser, $1, $2, nullptr); }
  | timing_check_event_control lvalue "&&&" timing_check_condition  { $$ = MakeCheckEvent(parser, $1, $2, $4); }
  | error                                                   { $$ = DISCARD(badControlledCheckEvent); }

timing_check_event_control:
    POSEDGE                                                 { $$ = MakeCheckEdge(parser, VR_POSEDGE_EDGE); }
  | NEGEDGE                                                 { $$ = MakeCheckEdge(parser, VR_NEGEDGE_EDGE); }
  | edge_control_specifier
  | error                                                   { $$ = DISCARD(badCheckEventControl); }

edge_control_specifier:
    EDGE lbrace_error_1 edge_descriptor rbrace_error_3      { $$ = MakeCheckEdges(parser, $3, VR_NONE_EDGE); }
  | EDGE lbrace_error_1 edge_descriptor "," edge_descriptor rbrace_error_3  { $$ = MakeCheckEdges(parser, $3, $5); }

// The scanner reads 01 as a number and x1 as a name, so only the last of these is ever taken.
edge_descriptor:
    "01"                                                    { $$ = VR_ZERO_ONE_EDGE; }
  | "10"                                                    { $$ = VR_ONE_ZERO_EDGE; }
  | "0x"                                                    { $$ = VR_ZERO_X_EDGE; }
  | "x1"                                                    { $$ = VR_X_ONE_EDGE; }
  | "1x"                                                    { $$ = VR_ONE_X_EDGE; }
  | "x0"                                                    { $$ = VR_X_ZERO_EDGE; }
  | error                                                   { $$ = DISCARD(badEdgeDescriptor); }

timing_check_condition:
    scalar_timing_check_condition                           { $$ = MakeCheckCondition(parser, $1); }
  | "(" scalar_timing_check_condition ")"                   { $$ = MakeCheckCondition(parser, $2); }
  | expression  { $$ = MakeCheckCondition(parser, {$1, VR_NONE_TIMING_OP, VR_NONE_SCALAR_CONAST}); }

scalar_timing_check_condition:
    "~" expression                                          { $$ = {$2, VR_NOT_TIMING_OP, VR_NONE_SCALAR_CONAST}; }
  | expression pure_binary_operator scalar_constant         { $$ = {$1, TimingOperatorOf(parser, $2), $3}; }

scalar_constant:
    ZERO_                                                   { $$ = VR_ZERO_SCALAR_CONAST; }
  | ONE_                                                    { $$ = VR_ONE_SCALAR_CONAST; }
  | BINARY_NUMBER                                           { $$ = ScalarConstantOf($1); }
  | error                                                   { $$ = DISCARD(badScalarConstant); }

// Expressions.

lvalue:
    identifier                                              { $$ = MakeReference(parser, $1); }
  | identifier index_list                                   { $$ = MakeIndexed(parser, $1, $2); }
  | identifier "[" expression range_select_op expression "]"
                                                            { $$ = MakePartSelect(parser, $1, nullptr, {$3, $5}, $4); }
  | identifier index_list "[" expression range_select_op expression "]"
                                                            { $$ = MakePartSelect(parser, $1, $2, {$4, $6}, $5); }
  | concatenation                                           { $$ = $1; }
  | lvalue "." lvalue                                       { $$ = MakeDottedName(parser, $1, $3); }

index_list:
    index_list "[" expression "]"                           { $$ = Extend($1, $3); }
  | "[" expression "]"                                      { $$ = parser.NewList($2); }

range_select_op:
    ":"                                                     { $$ = VR_COLON_RSOP; }
  | "+:"                                                    { $$ = VR_PLUSCOLON_RSOP; }
  | "-:"                                                    { $$ = VR_MINUSCOLON_RSOP; }
  | error                                                   { $$ = DISCARD(noSelectOperator); }

// Most expressions are a term alone, and become one in a single step. The operand between "?" and ":" has rules of
// its own, as a ":" after a term there ends the operand, and elsewhere, as in a range, the expression. It is
// complete before its ":", as recovery from an error in the rest of the condition finds it on the stack.
expression:
    term
  | expression "||" term                                    { $$ = MakeBinary(parser, $1, VR_OROR_BINARY, $3); }
  | trinary_expression

trinary_expression:
    condition "?" middle_operand else_operand               { $$ = MakeTrinary(parser, $1, $3, $4); }

condition:
    term
  | expression "||" term                                    { $$ = MakeBinary(parser, $1, VR_OROR_BINARY, $3); }

middle_operand:
    middle_expression "||" term                             { $$ = MakeBinary(parser, $1, VR_OROR_BINARY, $3); }
  | term

middle_expression:
    middle_operand "?" middle_operand else_operand          { $$ = MakeTrinary(parser, $1, $3, $4); }
  | middle_operand

// Both kinds of condition end in one state, which knows all that may follow either of them.
else_operand:
    colon_error_6 expression                                { $$ = $2; }

// A literal is a term at once, as an operand of primary is, which saves the parser two steps for most.
term:
    term "&&" term                                          { $$ = MakeBinary(parser, $1, VR_ANDAND_BINARY, $3); }
  | term "|" term                                           { $$ = MakeBinary(parser, $1, VR_OR_UB, $3); }
  | term "^" term                                           { $$ = MakeBinary(parser, $1, VR_XOR_UB, $3); }
  | term "~^" term                                          { $$ = MakeBinary(parser, $1, VR_XNOR_UB, $3); }
  | term "&" term                                           { $$ = MakeBinary(parser, $1, VR_AND_UB, $3); }
  | term "==" term                                          { $$ = MakeBinary(parser, $1, VR_EQU_BINARY, $3); }
  | term "!=" term                                          { $$ = MakeBinary(parser, $1, VR_NEQ_BINARY, $3); }
  | term "===" term                                         { $$ = MakeBinary(parser, $1, VR_EQT_BINARY, $3); }
  | term "!==" term                                         { $$ = MakeBinary(parser, $1, VR_NEQT_BINARY, $3); }
  | term "<" term                                           { $$ = MakeBinary(parser, $1, VR_LES_BINARY, $3); }
  | term "<=" term                                          { $$ = MakeBinary(parser, $1, VR_SCHEDULE_BINARY, $3); }
  | term ">" term                                           { $$ = MakeBinary(parser, $1, VR_GRE_BINARY, $3); }
  | term ">=" term                                          { $$ = MakeBinary(parser, $1, VR_GEQ_BINARY, $3); }
  | term "<<" term                                          { $$ = MakeBinary(parser, $1, VR_SHL_BINARY, $3); }
  | term ">>" term                                          { $$ = MakeBinary(parser, $1, VR_SHR_BINARY, $3); }
  | term "<<<" term                                         { $$ = MakeBinary(parser, $1, VR_ARITH_SHL_BINARY, $3); }
  | term ">>>" term                                         { $$ = MakeBinary(parser, $1, VR_ARITH_SHR_BINARY, $3); }
  | term "+" term                                           { $$ = MakeBinary(parser, $1, VR_PLUS_UB, $3); }
  | term "-" term                                           { $$ = MakeBinary(parser, $1, VR_MINUS_UB, $3); }
  | term "*" term                                           { $$ = MakeBinary(parser, $1, VR_MUL_BINARY, $3); }
  | term "/" term                                           { $$ = MakeBinary(parser, $1, VR_DIV_BINARY, $3); }
  | term "%" term                                           { $$ = MakeBinary(parser, $1, VR_MOD_BINARY, $3); }
  | term "**" term                                          { $$ = MakeBinary(parser, $1, VR_POWER_BINARY, $3); }
  | DECIMAL_NUMBER                                          { $$ = MakeBasedNumber(parser, $1); }
  | OCTAL_NUMBER                                            { $$ = MakeBasedNumber(parser, $1); }
  | BINARY_NUMBER                                           { $$ = MakeBasedNumber(parser, $1); }
  | HEX_NUMBER                                              { $$ = MakeBasedNumber(parser, $1); }
  | REAL_NUMBER                                             { $$ = MakeRealNumber(parser, $1); }
  | INTG                                                    { $$ = MakeInteger(parser, VR_PLUS_UB, $1); }
  | "+" INTG                                                { $$ = MakeInteger(parser, VR_PLUS_UB, $2); }
  | "-" INTG                                                { $$ = MakeInteger(parser, VR_MINUS_UB, $2); }
  | ZERO_                                                   { $$ = MakeInteger(parser, VR_NONE_UNARY, $1); }
  | ONE_                                                    { $$ = MakeInteger(parser, VR_NONE_UNARY, $1); }
  | lvalue                                                  { $$ = $1; }
  | multiple_concatination                                  { $$ = $1; }
  | function_call
  | "(" mintypmax_expression right_p_error_32               { $$ = Unwrap($2); }
  | string
  | unary_operator primary                                  { $$ = MakeUnary(parser, $1, $2); }

unary_operator:
    pure_unary_operator
  | unary_binary_operator

pure_unary_operator:
    "!"                                                     { $$ = VR_NOT_UNARY; }
  | "~"                                                     { $$ = VR_NEG_UNARY; }
  | "~&"                                                    { $$ = VR_NAND_UNARY; }
  | "~|"                                                    { $$ = VR_NOR_UNARY; }

unary_binary_operator:
    "+"                                                     { $$ = VR_PLUS_UB; }
  | "-"                                                     { $$ = VR_MINUS_UB; }
  | "&"                                                     { $$ = VR_AND_UB; }
  | "|"                                                     { $$ = VR_OR_UB; }
  | "^"                                                     { $$ = VR_XOR_UB; }
  | "~^"                                                    { $$ = VR_XNOR_UB; }

pure_binary_operator:
    "%"                                                     { $$ = VR_MOD_BINARY; }
  | "*"                                                     { $$ = VR_MUL_BINARY; }
  | "/"                                                     { $$ = VR_DIV_BINARY; }
  | "=="                                                    { $$ = VR_EQU_BINARY; }
  | "!="                                                    { $$ = VR_NEQ_BINARY; }
  | "==="                                                   { $$ = VR_EQT_BINARY; }
  | "!=="                                                   { $$ = VR_NEQT_BINARY; }
  | "&&"                                                    { $$ = VR_ANDAND_BINARY; }
  | "||"                                                    { $$ = VR_OROR_BINARY; }
  | "<"                                                     { $$ = VR_LES_BINARY; }
  | "<="                                                    { $$ = VR_SCHEDULE_BINARY; }
  | ">"                                                     { $$ = VR_GRE_BINARY; }
  | ">="                                                    { $$ = VR_GEQ_BINARY; }
  | "<<"                                                    { $$ = VR_SHL_BINARY; }
  | ">>"                                                    { $$ = VR_SHR_BINARY; }

// An operand without an operator is a term at once, which saves the parser a step for each.
primary:
    number                                                  { $$ = $1; }
  | lvalue                                                  { $$ = $1; }
  | multiple_concatination                                  { $$ = $1; }
  | function_call
  | "(" mintypmax_expression right_p_error_32               { $$ = Unwrap($2); }

string:
    STRING                                                  { $$ = MakeString(parser, $1); }

number:
    DECIMAL_NUMBER                                          { $$ = MakeBasedNumber(parser, $1); }
  | OCTAL_NUMBER                                            { $$ = MakeBasedNumber(parser, $1); }
  | BINARY_NUMBER                                           { $$ = MakeBasedNumber(parser, $1); }
  | HEX_NUMBER                                              { $$ = MakeBasedNumber(parser, $1); }
  | REAL_NUMBER                                             { $$ = MakeRealNumber(parser, $1); }
  | intg

intg:
    INTG                                                    { $$ = MakeInteger(parser, VR_PLUS_UB, $1); }
  | "+" INTG                                                { $$ = MakeInteger(parser, VR_PLUS_UB, $2); }
  | "-" INTG                                                { $$ = MakeInteger(parser, VR_MINUS_UB, $2); }
  | ZERO_                                                   { $$ = MakeInteger(parser, VR_NONE_UNARY, $1); }
  | ONE_                                                    { $$ = MakeInteger(parser, VR_NONE_UNARY, $1); }

concatenation:
    "{" expression_list racolade_error_1                    { $$ = MakeConcatenation(parser, $2); }

multiple_concatination:
    "{" multiple_concatination_inside racolade_error_1      { $$ = CloseReplication(parser, $2); }

multiple_concatination_inside:
    multiple_concatination_inside "," multiple_concatination_inside_rest  { $$ = JoinParts(parser, $1, $3); }
  | multiple_concatination_inside_rest

multiple_concatination_inside_rest:
    expression "{" expression_list racolade_error_1         { $$ = MakeReplication(parser, $1, $3); }
  | expression_list                                         { $$ = MakeConcatenationPart(parser, $1); }
  | expression error expression_list "}"                    { $$ = RESUME(badReplication); }

mintypmax_expression:
    expression colon_error_7 expression colon_error_8 expression  { $$ = MakeMinTypMax(parser, $1, $3, $5); }
  | expression                                              { $$ = MakeSingleValue(parser, $1); }
  | error                                                   { $$ = DISCARD(badExpression); }

function_call:
    lvalue "(" expression_list right_p_error_33             { $$ = MakeCall(parser, $1, $3); }
  | name_of_system_function                                 { $$ = MakeSystemCall(parser, $1, nullptr); }
  | name_of_system_function "(" expression_list right_p_error_33  { $$ = MakeSystemCall(parser, $1, $3); }
  | lvalue error expression_list right_p_error_33           { $$ = RESUME(noLeftParenInCall); }
  | name_of_system_function error expression_list right_p_error_33  { $$ = RESUME(noLeftParenInCall); }

name_of_system_function:
    "$" system_name                                         { $$ = $2; }
  | "$" error                                               { $$ = RESUME(badSystemFunction); }

expression_list:
    reversed_expressions                                    { $$ = Reverse($1); }

// Recursing to the right puts off the choice between a list and the forms that begin like one: `#(1, 2)`, `{a, b}`.
reversed_expressions:
    expression "," reversed_expressions                     { $$ = Extend($3, $1); }
  | expression %prec LIST_TAIL                              { $$ = parser.NewList($1); }
  | expression error expression_list                        { $$ = RESUME(noCommaInExpressions); }

// The letters that mean something in a primitive's table are ordinary names everywhere else.
identifier:
    IDENTIFIER                                              { $$ = MakeIdentifier(parser, $1); }
  | ESC_IDENTIFIER                                          { $$ = MakeEscapedIdentifier(parser, $1); }
  | _R_                                                     { $$ = MakeIdentifier(parser, $1); }
  | _F_                                                     { $$ = MakeIdentifier(parser, $1); }
  | _P_                                                     { $$ = MakeIdentifier(parser, $1); }
  | _N_                                                     { $$ = MakeIdentifier(parser, $1); }
  | _B_                                                     { $$ = MakeIdentifier(parser, $1); }
  | _X_                                                     { $$ = MakeIdentifier(parser, $1); }

// Directives that the preprocessor passes on.

directives:
    TICK_TIMESCALE time_scale
  | TICK_TIMESCALE error                                    { DISCARD(badTimeScale); }
  | TICK_DEFAULT_NETTYPE net_type                           { parser.defaultNetType = $2; }
  | TICK_DEFAULT_NETTYPE identifier                         { SetDefaultNetType(parser, *$2); }
  | TICK_LINE intg string
  | TICK_LINE error                                         { DISCARD(badLineDirective); }
  | TICK_UNCONNECTED_DRIVE PULL0
  | TICK_UNCONNECTED_DRIVE PULL1
  | TICK_UNCONNECTED_DRIVE error                            { DISCARD(badUnconnectedDrive); }
  | TICK error                                              { DISCARD(badDirective); }
  | TICK_ACCELERATE | TICK_NOACCELERATE | TICK_CELLDEFINE | TICK_ENDCELLDEFINE | TICK_RESETALL
  | TICK_PROTECT | TICK_ENDPROTECT | TICK_PROTECTED | TICK_ENDPROTECTED | TICK_NOUNCONNECTED_DRIVE
  | TICK_EXPAND_VECTORNETS | TICK_NOEXPAND_VECTORNETS | TICK_AUTOEXPAND_VECTORNETS
  | TICK_REMOVE_NETNAMES | TICK_REMOVE_GATENAMES | TICK_NOREMOVE_GATENAMES

time_scale:
    intg reference_time_unit "/" intg reference_time_unit   { SetTimeScale(parser, *$1, $2, *$4, $5); }

reference_time_unit:
    identifier                                              { $$ = TimeUnitNamed(parser, *$1); }

// Each of these stands for one token, and says what was expected when that token is missing. The constructs that
// make up most of a large design, such as gates, ranges and assignments, spell the token and the error out in their
// own rules instead, which saves the parser a step for each.

semicolon_error_general: ";" | error                        { RESUME(noSemicolon); }
semicolon_error_1: ";" | error                              { RESUME(noSemicolonAfterModuleDeclaration); }
semicolon_error_2: ";" | error                              { REPORT(noSemicolonAfterParameterOverride); }
semicolon_error_3: ";" | error                              { REPORT(noSemicolonAfterParameterDeclaration); }
semicolon_error_4: ";" | error                              { REPORT(noSemicolonAfterInputDeclaration); }
semicolon_error_5: ";" | error                              { REPORT(noSemicolonAfterOutputDeclaration); }
semicolon_error_6: ";" | error                              { REPORT(noSemicolonAfterInoutDeclaration); }
semicolon_error_7: ";" | error                              { REPORT(noSemicolonAfterTimeDeclaration); }
semicolon_error_8: ";" | error                              { REPORT(noSemicolonAfterNetDeclaration); }
semicolon_error_9: ";" | error                              { REPORT(noSemicolonAfterFunctionDeclaration); }
semicolon_error_10: ";" | error                             { REPORT(noSemicolonAfterTaskDeclaration); }
semicolon_error_11: ";" | error                             { REPORT(noSemicolonAfterRegisterDeclaration); }
semicolon_error_12: ";" | error                             { REPORT(noSemicolonAfterIntegerDeclaration); }
semicolon_error_13: ";" | error                             { REPORT(noSemicolonAfterRealDeclaration); }
semicolon_error_14: ";" | error                             { REPORT(noSemicolonAfterEventDeclaration); }
semicolon_error_15: ";" | error                             { REPORT(noSemicolonAfterRealtimeDeclaration); }
semicolon_error_16: ";" | error                             { REPORT(noSemicolonAfterGateInstance); }
semicolon_error_17: ";" | error                             { REPORT(noSemicolonAfterModuleInstance); }
semicolon_error_18: ";" | error                             { REPORT(noSemicolonAfterUDPDeclaration); }
semicolon_error_19: ";" | error                             { REPORT(noSemicolonAfterCombinationalEntry); }
semicolon_error_20: ";" | error                             { REPORT(noSemicolonAfterUDPInitial); }
semicolon_error_21: ";" | error                             { REPORT(noSemicolonAfterSequentialEntry); }
semicolon_error_22: ";" | error                             { REPORT(noSemicolonAfterUDPInstance); }
semicolon_error_23: ";" | error                             { REPORT(noSemicolonAfterContinuousAssignment); }
semicolon_error_25: ";" | error                             { REPORT(noSemicolonAfterEventTrigger); }
semicolon_error_26: ";" | error                             { REPORT(noStatement); }
semicolon_error_28: ";" | error                             { REPORT(noSemicolonAfterLoopStart); }
semicolon_error_29: ";" | error                             { REPORT(noSemicolonAfterLoopCondition); }
semicolon_error_30: ";" | error                             { REPORT(noSemicolonAfterDisable); }
semicolon_error_31: ";" | error                             { REPORT(noSemicolonAfterTaskEnable); }
semicolon_error_32: ";" | error                             { REPORT(noSemicolonAfterSystemTaskEnable); }
semicolon_error_33: ";" | error                             { REPORT(noSemicolonAfterSpecparamDeclaration); }
semicolon_error_34: ";" | error                             { REPORT(noSemicolonAfterPulseControl); }
semicolon_error_35: ";" | error                             { REPORT(noSemicolonAfterPathDeclaration); }
semicolon_error_37: ";" | error                             { REPORT(noSemicolonAfterGenvarDeclaration); }
dot_error_1: "." | error                                    { DISCARD(noDotInPortDeclaration); }
dot_error_3: "." | error                                    { DISCARD(noDotInNamedPortConnection); }
equal_error_1: "=" | error                                  { DISCARD(noEqualInParameterOverriding); }
equal_error_10: "=" | error                                 { DISCARD(noEqualInParameterAssignment); }
equal_error_2: "=" | error                                  { DISCARD(noEqualInDrivingNet); }
equal_error_3: "=" | error                                  { DISCARD(noEqualInUDPInitial); }
equal_error_5: "=" | error                                  { REPORT(noEqualInAssignment); }
equal_error_6: "=" | error                                  { DISCARD(noEqualInSpecparamAssignment); }
equal_error_7: "=" | error                                  { DISCARD(noEqualInPulseControl); }
equal_error_8: "=" | error                                  { DISCARD(noEqualInSimplePath); }
equal_error_9: "=" | error                                  { DISCARD(noEqualInEdgePath); }
if_error_2: IF_ | error                                     { DISCARD(noIf); }
end_error_1: END_ | error                                   { REPORT(noEnd); }
initial_error_1: INITIAL_ | error                           { DISCARD(noInitial); }
racolade_error_1: "}" | error                               { DISCARD(noBraceInConcatenation); }
else_error_1: ELSE | error                                  { DISCARD(noElse); }
endcase_error_1: ENDCASE | error                            { REPORT(noEndcase); }
star_greater_error_1: "*>" | error                          { DISCARD(noFullArrowInPath); }
endfunction_error_1: ENDFUNCTION | error                    { REPORT(noEndfunction); }
endtask_error_1: ENDTASK | error                            { REPORT(noEndtask); }
join_error_1: JOIN | error                                  { DISCARD(noJoin); }
implicant_error_1: "=>" | error                             { DISCARD(noArrowInPath); }
endprimitive_error_1: ENDPRIMITIVE | error                  { REPORT(noEndprimitive); }
pathpulse_error_1: PATHPULSE | error                        { DISCARD(noPathpulse); }
colon_error_1: ":" | error                                  { DISCARD(noColonInRange); }
colon_error_3: ":" | error                                  { DISCARD(noColonInParallelEdgePath); }
colon_error_4: ":" | error                                  { DISCARD(noColonInFullEdgePath); }
colon_error_6: ":" | error                                  { DISCARD(noColonInExpression); }
colon_error_7: ":" | error                                  { DISCARD(noColonAfterMinimum); }
colon_error_8: ":" | error                                  { DISCARD(noColonAfterTypical); }
comma_error_1: "," | error                                  { DISCARD(noCommaInPortList); }
left_p_error_1: "(" | error                                 { DISCARD(noLeftParenInPortDeclaration); }
left_p_error_3: "(" | error                                 { DISCARD(noLeftParenInChargeStrength); }
left_p_error_5: "(" | error                                 { DISCARD(noLeftParenInPullupStrength); }
left_p_error_6: "(" | error                                 { DISCARD(noLeftParenInPulldownStrength); }
left_p_error_7: "(" | error                                 { DISCARD(noLeftParenInNamedPortConnection); }
left_p_error_8: "(" | error                                 { DISCARD(noLeftParenInUDPDeclaration); }
left_p_error_10: "(" | error                                { DISCARD(noLeftParenInCase); }
left_p_error_11: "(" | error                                { DISCARD(noLeftParenInLoop); }
left_p_error_12: "(" | error                                { DISCARD(noLeftParenInWait); }
left_p_error_13: "(" | error                                { DISCARD(noLeftParenInPulseControl); }
left_p_error_15: "(" | error                                { DISCARD(noLeftParenInConditional); }
right_p_error_1: ")" | error                                { REPORT(noRightParenInHierarchicalPort); }
right_p_error_3: ")" | error                                { REPORT(noRightParenInDelay); }
right_p_error_4: ")" | error                                { REPORT(noRightParenInDelay); }
right_p_error_5: ")" | error                                { REPORT(noRightParenInDelay); }
right_p_error_6: ")" | error                                { REPORT(noRightParenInChargeStrength); }
right_p_error_7: ")" | error                                { REPORT(noRightParenInGateInstance); }
right_p_error_8: ")" | error                                { REPORT(noRightParenInPullupStrength); }
right_p_error_9: ")" | error                                { REPORT(noRightParenInPulldownStrength); }
right_p_error_13: ")" | error                               { DISCARD(noRightParenInUDPDeclaration); }
right_p_error_14: ")" | error                               { REPORT(noRightParenInEdgeIndication); }
right_p_error_15: ")" | error                               { REPORT(noRightParenInUDPInstance); }
right_p_error_16: ")" | error                               { DISCARD(noRightParenInConditional); }
right_p_error_18: ")" | error                               { DISCARD(noRightParenInCase); }
right_p_error_19: ")" | error                               { DISCARD(noRightParenInLoop); }
right_p_error_20: ")" | error                               { DISCARD(noRightParenInWait); }
right_p_error_21: ")" | error                               { DISCARD(noRightParenInTaskEnable); }
right_p_error_22: ")" | error                               { DISCARD(noRightParenInSystemTaskEnable); }
right_p_error_23: ")" | error                               { DISCARD(noRightParenInPulseControl); }
right_p_error_24: ")" | error                               { REPORT(noRightParenInParallelPath); }
right_p_error_25: ")" | error                               { REPORT(noRightParenInFullPath); }
right_p_error_26: ")" | error                               { REPORT(noRightParenInPathDelayValue); }
right_p_error_27: ")" | error                               { REPORT(noRightParenInParallelEdgePath); }
right_p_error_28: ")" | error                               { REPORT(noRightParenInFullEdgePath); }
right_p_error_29: ")" | error                               { DISCARD(noRightParenInStateDependentPath); }
right_p_error_32: ")" | error                               { REPORT(noRightParenAfterExpression); }
right_p_error_33: ")" | error                               { REPORT(noRightParenInFunctionCall); }
lbrace_error_1: "[" | error                                 { DISCARD(noLeftBracketInEdgeControl); }
rbrace_error_3: "]" | error                                 { REPORT(noRightBracketInEdgeControl); }
