// The messages of the parser.
#pragma once

#include "support/messages.h"

namespace yelt::message {

// Malformed constructs.
inline constexpr Message noModuleKeyword{Severity::Error, 2501, "'module' or 'macromodule' expected.\n"};
// A number does not identify a message: 2506, 2528 and 2632, among others, belong to several,
// which differ in their texts. A search by number has to look at every match. The texts carry
// their own line break at the end, so a new one needs it too.
inline constexpr Message badPort{Severity::Error, 2502, "Syntax error occured on port declaration.\n"};
inline constexpr Message badTimeUnit{Severity::Error, 2503,
                                     "time unit is either 'PS' or 'US' or 'NS' or 'MS' or 'SEC'.\n"};
// An override reaches into an instance from outside, as 'defparam u1.WIDTH = 8;' does. The next
// message has the same number, 2506, so only the text tells the two apart.
inline constexpr Message badParameterOverride{Severity::Error, 2506, "Syntax error occured on parameter Overriding.\n"};
inline constexpr Message badParameterAssignment{Severity::Error, 2506,
                                                "Syntax error occured on parameter assignment.\n"};
inline constexpr Message badVariableType{Severity::Error, 2507, "Syntax error occured on type specification.\n"};
// A Verilog drive strength is a pair, one strength for driving 0 and one for driving 1, as in
// '(strong0, pull1)'. The names in this text are those of the 0 side.
inline constexpr Message badZeroStrength{Severity::Error, 2508,
                                         "zero strength is either 'supply0' or 'strong0' or 'pull0' or 'weak0'.\n"};
// In Verilog a charge strength belongs to a trireg net, which keeps its last value when nothing
// drives it. It is not a drive strength and has no 0 and 1 side.
inline constexpr Message badChargeStrength{Severity::Error, 2509,
                                           "charge strength is either 'small' or 'medium' or 'large'.\n"};
inline constexpr Message badNetType{Severity::Error, 2510, "net type is either 'wire' or 'tri' or 'large'.\n"};
// Parameter values stand after '#' in an instance, by order as in '#(8, 16)' or by name as in
// '#(.WIDTH(8))'. Overrides and assignments of parameters have 2506 instead.
inline constexpr Message badParameterValues{Severity::Error, 2511,
                                            "Syntax error occured on parameter value assignment.\n"};
// The body is the table of a primitive that keeps a state. The text offers a forgotten 'endtable'
// as the likely cause, where its combinational counterpart, 2584, offers a forgotten 'table'.
inline constexpr Message badSequentialBody{
    Severity::Error, 2513, "Syntax error occured on sequential body specification, possible miss of 'endtable'.\n"};
// An input edge in a primitive's table is a pair such as '(01)' or a letter such as 'r' for a
// rising input. Verilog allows one edge in an entry.
inline constexpr Message badEdgeInput{Severity::Error, 2514, "Syntax error occured on input edge specification.\n"};
// The next state is the last field of a sequential entry. In '1 r : ? : 0' it is 0, and a '-' in
// its place would leave the state as it was.
inline constexpr Message badNextState{Severity::Error, 2515, "Syntax error occured on next state specification.\n"};
// An event expression is what stands inside '@(...)', such as 'posedge clk or negedge rst'. The
// event control around it has a number of its own, 2599.
inline constexpr Message badEventExpression{Severity::Error, 2516,
                                            "Syntax error occured on event expression specification.\n"};
// Pulse control is a specparam such as 'PATHPULSE$ = (2, 5)': a pulse shorter than 2 is dropped,
// and one from 2 up to 5 comes out as x. Single missing signs in it have their own messages in the
// second group.
inline constexpr Message badPulseControl{Severity::Error, 2517,
                                         "Syntax error occured on pulse control specification parameter.\n"};
// The sign gives the direction of a path: with '+' a rise at the source can cause a rise at the
// destination, with '-' a fall.
inline constexpr Message badPolarity{Severity::Error, 2518, "'+' or '-' is required.\n"};
// The edge identifier is the 'posedge' or 'negedge' in a path such as '(posedge clk => (q : d))'.
// It is not the edge descriptor of 2523, which is a pair of values.
inline constexpr Message badEdgeIdentifier{Severity::Error, 2519,
                                           "Syntax error occured on edge identifier specification.\n"};
// Timing check events have three numbers: 2520 for an event, 2521 for a controlled one and 2522
// for the control itself. In '$setup(d, posedge clk, 3)' the event 'd' has no control, and 'clk'
// has 'posedge'.
inline constexpr Message badCheckEvent{Severity::Error, 2520,
                                       "Syntax error occured on timing check event specification.\n"};
// Checks such as '$width' and '$period' take an event that must have an edge control, so an event
// without one is an error there although '$setup' accepts it.
inline constexpr Message badControlledCheckEvent{
    Severity::Error, 2521, "Syntax error occured on controlled timing check event specification.\n"};
// The control is 'posedge', 'negedge', or 'edge' with descriptors in brackets, as in 'edge [01,
// x1]'. A missing bracket has 2552 or 2553 instead.
inline constexpr Message badCheckEventControl{Severity::Error, 2522,
                                              "Syntax error occured on timing check event control specification.\n"};
// A descriptor is one item of that bracketed list, such as '01' or 'x1'. Its two values must
// differ, as '00' would be no edge.
inline constexpr Message badEdgeDescriptor{Severity::Error, 2523, "Syntax error occured on edge description.\n"};
inline constexpr Message badScalarConstant{Severity::Error, 2524, "Invalid binary operator.\n"};
// This text has a '%s' to be filled in, the only one in this list, so a report of it needs a piece
// of text to go with it. The others are complete as they stand.
inline constexpr Message badExpression{Severity::Error, 2526,
                                       "Syntax error occured on near expression specification %s.\n"};
// Directives share 2528. Time scale, line and unconnected_drive have texts that name them, and
// badDirective has one that names none, which suits whatever the other three do not.
inline constexpr Message badTimeScale{Severity::Error, 2528, "error in time scale directive specification.\n"};
inline constexpr Message badLineDirective{Severity::Error, 2528, "error in line directive specification.\n"};
inline constexpr Message badUnconnectedDrive{Severity::Error, 2528,
                                             "error in unconnected_drive directive specification.\n"};
inline constexpr Message badDirective{Severity::Error, 2528, "error in directive specification.\n"};
// A select may use '+:' and '-:' besides ':', so it has a text apart from noColonInRange, though
// both have 2548. For a vector declared '[31:0]', '[8 +: 4]' and '[11 -: 4]' both mean bits 11 to
// 8.
inline constexpr Message noSelectOperator{Severity::Error, 2548,
                                          "':' or '+:' or '-:' expected in identifier's range specification.\n"};
// A trigger is a statement such as '-> done;', which wakes whatever waits for the named event. The
// ';' at its end has a message of its own under 2527.
inline constexpr Message badEventTrigger{Severity::Error, 2555,
                                         "Syntax error occured on event trigger specification.\n"};
inline constexpr Message noDefparamKeyword{Severity::Error, 2556,
                                           "Syntax error occured on parameter definition, 'defparam' is missing.\n"};
// Parameters and localparams share 2557, and the text must keep them apart: in Verilog a parameter
// can be overridden from outside its module, and a localparam cannot.
inline constexpr Message badParameterDeclaration{Severity::Error, 2557,
                                                 "Syntax error occured on parameter declaration.\n"};
inline constexpr Message badLocalparamDeclaration{Severity::Error, 2557,
                                                  "Syntax error occured on localparam declaration.\n"};
// Input, output, inout, time and net declarations have the numbers 2558 to 2562, in this order.
// The numbers for variables start again at 2570.
inline constexpr Message badInputDeclaration{Severity::Error, 2558, "Syntax error occured on input declaration.\n"};
inline constexpr Message badOutputDeclaration{Severity::Error, 2559, "Syntax error occured on output declaration.\n"};
inline constexpr Message badInoutDeclaration{Severity::Error, 2560, "Syntax error occured on inout declaration.\n"};
inline constexpr Message badTimeDeclaration{Severity::Error, 2561, "Syntax error occured on time declaration.\n"};
inline constexpr Message badNetDeclaration{Severity::Error, 2562, "Syntax error occured on net declaration.\n"};
// This is for nets that are declared and driven at once, as in 'wire a = x, b = y;'. A plain list
// of names has 2572, and a list of net assignments 2736.
inline constexpr Message noCommaInDrivingNets{
    Severity::Error, 2563, "Syntax error occured on list of net declaration and assignment, comma is missing.\n"};
// 2565 stands for a missing 'function' as well as for a bad item. The text of badBlockItem names
// no function, so it also fits declarations in other places.
inline constexpr Message noFunctionKeyword{Severity::Error, 2565,
                                           "Syntax error occured on function declaration, 'function' is missing.\n"};
inline constexpr Message badFunctionItem{Severity::Error, 2565, "Syntax error occured on function declaration\n"};
inline constexpr Message badBlockItem{Severity::Error, 2565, "Syntax error occured on item declaration\n"};
// 2566 does for tasks what 2565 does for functions, with one text for the keyword and one for the
// items. A missing 'endtask' is a different number, 2540.
inline constexpr Message noTaskKeyword{Severity::Error, 2566,
                                       "Syntax error occured on task declaration, 'task' is missing.\n"};
inline constexpr Message badTaskItem{Severity::Error, 2566, "Syntax error occured on task item declaration.\n"};
// The comma separates the two halves of a pair such as '(strong0, weak1)'. It is not the comma of
// a pull strength, which has 2577.
inline constexpr Message noCommaInDriveStrength{
    Severity::Error, 2567, "Syntax error occured on drive strength specification, comma is missing.\n"};
// A single delay may stand without parentheses, as in '#5', but '#(2, 3)', with one value for
// rising and one for falling, needs them. The closing one has the general number 2551.
inline constexpr Message noLeftParenInDelay{Severity::Error, 2569,
                                            "Syntax error occured on delay specification, '(' is missing.\n"};
// The variable kinds are numbered register 2570, integer 2571, real 2573, event and genvar 2574,
// realtime 2575. The gap at 2572 is taken by the comma between declared names.
inline constexpr Message badRegisterDeclaration{Severity::Error, 2570,
                                                "Syntax error occured on register declaration.\n"};
inline constexpr Message badIntegerDeclaration{Severity::Error, 2571, "Syntax error occured on integer declaration.\n"};
inline constexpr Message noCommaInDeclaredNames{Severity::Error, 2572,
                                                "Syntax error occured on list of identifiers, comma is missing.\n"};
// Unlike the texts for integer, event and realtime, this one also says that the keyword is
// missing.
inline constexpr Message badRealDeclaration{Severity::Error, 2573,
                                            "Syntax error occured on real declaration, 'real' is missing.\n"};
inline constexpr Message badEventDeclaration{Severity::Error, 2574, "Syntax error occured on event declaration.\n"};
// A genvar shares 2574 with an event, though they have little in common: a genvar counts the turns
// of a generate loop and is gone before simulation starts.
inline constexpr Message badGenvarDeclaration{Severity::Error, 2574, "Syntax error occured on genvar declaration.\n"};
inline constexpr Message badRealtimeDeclaration{Severity::Error, 2575,
                                                "Syntax error occured on real time declaration.\n"};
// In 'and g1(x, a, b), g2(y, c, d);' this is the comma between g1 and g2, not one between
// terminals.
inline constexpr Message noCommaInGates{Severity::Error, 2576,
                                        "Syntax error occured on gate instance list, comma is missing.\n"};
// The text speaks of a gate instance and not of a strength, so to a user it reads much like the
// one before. The number 2577 is what separates them.
inline constexpr Message noCommaInPullStrength{Severity::Error, 2577,
                                               "Syntax error occured on gate instance, comma is missing.\n"};
// This comma stands between instances of one module, as in 'm u1(a), u2(b);'. The number is shared
// with badGenerateRegion, whose text has nothing to do with commas.
inline constexpr Message noCommaInModuleInstances{Severity::Error, 2580,
                                                  "Syntax error occured on module instantiation, comma is missing.\n"};
inline constexpr Message badGenerateRegion{Severity::Error, 2580, "Syntax error occured on generate instantiation.\n"};
// Verilog wants the parentheses even for an instance without connections, as in 'm u1();', so '('
// is not optional after the instance name.
inline constexpr Message noLeftParenInModuleInstance{Severity::Error, 2581,
                                                     "Syntax error occured on module instantiation, '(' is missing.\n"};
// The comma is the one in '.a(x), .b(y)'. The '.' and the parentheses of a single connection have
// the numbers of their tokens: 2529, 2550 and 2551.
inline constexpr Message noCommaInNamedConnections{
    Severity::Error, 2582, "Syntax error occured on named port connection specification , comma is missing.\n"};
inline constexpr Message noCommaInIdentifiers{Severity::Error, 2583,
                                              "Syntax error occured on identifier list, comma is missing.\n"};
// A combinational entry has inputs and an output, as in '0 1 : 1;', and so a single colon, where a
// sequential entry has two.
inline constexpr Message badCombinationalBody{
    Severity::Error, 2584, "Syntax error occured on combinational body specification, possible miss of 'table'.\n"};
// This is the '(' of an edge such as '(01)'. The ')' that goes with it is
// noRightParenInEdgeIndication, under 2551.
inline constexpr Message noLeftParenInEdge{Severity::Error, 2585,
                                           "Syntax error occured on edge indicator specification, '(' is missing.\n"};
// A primitive is instantiated like a gate, with two levels of lists: 2586 is for the comma between
// instances and 2587, the next message, for a comma within one.
inline constexpr Message noCommaInUDPInstances{Severity::Error, 2586,
                                               "Syntax error occured on UDP instance list, comma is missing.\n"};
inline constexpr Message noCommaInUDPTerminals{Severity::Error, 2587,
                                               "Syntax error occured on UDP instantiation, comma is missing.\n"};
// A continuous assignment such as 'assign y = a & b;' stands outside procedures. An 'assign'
// inside one is a procedural statement and has 2594.
inline constexpr Message badContinuousAssignment{
    Severity::Error, 2588, "Syntax error occured on continuous assignment, possible miss of 'assign'.\n"};
// This concerns the 'initial' of a module. The one that sets the first state of a primitive is
// noInitial, 2533.
inline constexpr Message badInitial{Severity::Error, 2589,
                                    "Syntax error occured on initial statement, 'initial' is missing.\n"};
inline constexpr Message badAlways{Severity::Error, 2590, "Syntax error occured on always statement.\n"};
// This text speaks of the statement as a whole. A missing parenthesis around the condition has
// 2550 or 2551, and a missing 'else' has 2536.
inline constexpr Message badConditional{Severity::Error, 2591, "Syntax error occured on conditional statement.\n"};
inline constexpr Message badNonblockingAssignment{
    Severity::Error, 2593, "Syntax error occured on non-blocking assignment. '=>' is missing.\n"};
// This text and the next three are the same, so here the number alone tells the statements apart:
// 2594 for assign, 2595 for deassign, 2596 for force and 2597 for release. Giving two of them one
// number would make them indistinguishable.
inline constexpr Message badAssign{Severity::Error, 2594,
                                   "Syntax error occured on procedural continuous assignment.\n"};
inline constexpr Message badDeassign{Severity::Error, 2595,
                                     "Syntax error occured on procedural continuous assignment.\n"};
inline constexpr Message badForce{Severity::Error, 2596, "Syntax error occured on procedural continuous assignment.\n"};
inline constexpr Message badRelease{Severity::Error, 2597,
                                    "Syntax error occured on procedural continuous assignment.\n"};
// In 'q = repeat (3) @(posedge clk) d;' the assignment waits for three clock edges. This 'repeat'
// is part of the event control and not the loop of 2607.
inline constexpr Message noRepeatKeyword{Severity::Error, 2598,
                                         "Syntax error occured on event control. 'repeat' is missing.\n"};
inline constexpr Message badEventControl{Severity::Error, 2599, "Syntax error occured on event control.\n"};
// The parts of the statement have their own numbers: 2604 for the colon of an item, 2537 for
// 'endcase', and 2550 and 2551 for the parentheses.
inline constexpr Message badCase{Severity::Error, 2601, "Syntax error occured on case statement.\n"};
// The colon follows the values of an item, as in '1, 2: y = a;'. Verilog lets 'default' go without
// one, so its absence there is no error.
inline constexpr Message noColonInCaseItem{Severity::Error, 2604,
                                           "Syntax error occured on case item. ':' is missing.\n"};
// The four loops share one text, and again only the number separates them: 2606 for forever, 2607
// for repeat, 2608 for while and 2609 for for.
inline constexpr Message badForever{Severity::Error, 2606, "Syntax error occured on loop statement.\n"};
inline constexpr Message badRepeat{Severity::Error, 2607, "Syntax error occured on loop statement.\n"};
inline constexpr Message badWhile{Severity::Error, 2608, "Syntax error occured on loop statement.\n"};
inline constexpr Message badFor{Severity::Error, 2609, "Syntax error occured on loop statement.\n"};
// It has the number of badFor but a text of its own, so 2609 can mean either a loop or a block.
inline constexpr Message badGenerateBlock{Severity::Error, 2609, "Syntax error occured on block of statement.\n"};
inline constexpr Message badDisable{Severity::Error, 2610, "Syntax error occured on disable statement.\n"};
// The colon introduces the name of a block, as in 'begin : scan'. A block without a name needs
// none, so this concerns only a name that follows 'begin' directly.
inline constexpr Message noColonInSequentialBlock{Severity::Error, 2611,
                                                  "Syntax error occured on sequential block. ':' is missing.\n"};
inline constexpr Message badSequentialBlock{Severity::Error, 2612, "Syntax error occured on sequential block.\n"};
// 'fork' repeats the numbering of 'begin': a colon and a general message each, 2613 and 2614 here
// against 2611 and 2612. The closing words have 2541 and 2532.
inline constexpr Message noColonInParallelBlock{Severity::Error, 2613,
                                                "Syntax error occured on parallel block. ':' is missing.\n"};
inline constexpr Message badParallelBlock{Severity::Error, 2614, "Syntax error occured on parallel block.\n"};
inline constexpr Message noLeftParenInTaskEnable{Severity::Error, 2615,
                                                 "Syntax error occured on task enable. '(' is missing.\n"};
// From here to badStateDependentPath the numbers 2617 to 2626 belong to specify blocks, which hold
// the path delays and timing checks of a module.
inline constexpr Message badSpecifyBlock{Severity::Error, 2617, "Syntax error occured on specify block.\n"};
inline constexpr Message noCommaInSpecparams{
    Severity::Error, 2618, "Syntax error occured on specify parameter assignment list. comma is missing.\n"};
// A parallel path, '(a => q)', joins bit to bit, while a full path, '(a *> q)', joins every source
// bit to every destination bit. With 8 bits on each side that makes 8 paths against 64, so the two
// texts must not be swapped.
inline constexpr Message noLeftParenInParallelPath{
    Severity::Error, 2619, "Syntax error occured on parallel path description. '(' is missing.\n"};
inline constexpr Message noLeftParenInFullPath{Severity::Error, 2620,
                                               "Syntax error occured on full path description. '(' is missing.\n"};
// This parenthesis belongs to the delays after the '=', as in '(a => q) = (2, 3);', and not to the
// path before it. A single delay can stand without one.
inline constexpr Message noLeftParenInPathDelays{Severity::Error, 2621,
                                                 "Syntax error occured on path delay specification. '(' is missing.\n"};
// Verilog takes one, two, three, six or twelve delays for a path. With two, as in '(2, 3)', the
// first is for rising and the second for falling.
inline constexpr Message noCommaInPathDelays{Severity::Error, 2622,
                                             "Syntax error occured on path delay expression list. comma is missing.\n"};
// A path such as '(posedge clk => (q : d))' has two opening parentheses, one around the path and
// one before the destination. The text does not say which is missing.
inline constexpr Message noLeftParenInParallelEdgePath{
    Severity::Error, 2623, "Syntax error occured on parallel edge sensitive path description. '(' is missing.\n"};
inline constexpr Message noLeftParenInFullEdgePath{
    Severity::Error, 2624, "Syntax error occured on full edge sensitive path description. '(' is missing.\n"};
// A state dependent path has a condition in front, as in 'if (en) (a => q) = 3;'. A missing 'if'
// has 2531, a missing ')' has 2551, and 2626 is the general message.
inline constexpr Message noLeftParenInStateDependentPath{
    Severity::Error, 2625, "Syntax error occured on state dependent path declaration. '(' is missing.\n"};
inline constexpr Message badStateDependentPath{Severity::Error, 2626,
                                               "Syntax error occured on state dependent path declaration.\n"};
// 2627 covers two unlike things, the port map of an instance and the comma of an expression list.
inline constexpr Message badPortConnection{Severity::Error, 2627,
                                           "Syntax error occured on module instantiation port map.\n"};
// Expression lists occur in many constructs, and the text does not say in which one the comma is
// missing.
inline constexpr Message noCommaInExpressions{Severity::Error, 2627,
                                              "Syntax error occured on expression list. comma is missing.\n"};
inline constexpr Message badReplication{Severity::Error, 2628,
                                        "Syntax error occured on multiple conctenation. '[' is missing.\n"};
// In '{3{a}}' the count is 3 and the result holds a three times. A count of -1 or x gives no
// number of copies. Zero is not named here, and Verilog allows it inside a larger concatenation.
inline constexpr Message badReplicationCount{Severity::Error, 2628,
                                             "A replication count must not be negative or unknown.\n"};
// This is about size and not about form. Nested counts multiply, so the short '{1000{{1000{a}}}}'
// already stands for a million elements.
inline constexpr Message replicationTooLarge{Severity::Error, 2628, "Replication expands to too many elements.\n"};
// A symbolic count is one such as a parameter N instead of a number. In '{b, {N{a}}}' the
// replication has a pair of braces of its own within the concatenation.
inline constexpr Message replicationNeedsBraces{Severity::Error, 2628,
                                                "A replication with a symbolic count needs braces of its own.\n"};
// A Verilog function has at least one input, so a call such as 'f(a)' cannot go without
// parentheses. The number 2629 also serves system functions and system tasks.
inline constexpr Message noLeftParenInCall{Severity::Error, 2629,
                                           "Syntax error occured on function call. '(' is missing.\n"};
// A system function gives a value within an expression, as '$random' does, while a system task,
// the next message, is a statement, as '$display' is.
inline constexpr Message badSystemFunction{Severity::Error, 2629, "Syntax error occured on system function call.\n"};
inline constexpr Message badSystemTask{Severity::Error, 2629, "Syntax error occured on system task call.\n"};
// An entry such as '1 r : ? : 0' has two colons, one before the present state and one before the
// next. The text fits both.
inline constexpr Message noColonInSequentialEntry{
    Severity::Error, 2630, "Syntax error occured on sequential entry specification, ':' is missing.\n"};
inline constexpr Message badWait{Severity::Error, 2631, "Syntax error occured on wait statement.\n"};
// This text names no construct. The next three messages share its number but give a definite
// cause, so 2632 alone does not mean that the cause is unknown.
inline constexpr Message generalSyntaxError{Severity::Error, 2632, "General syntax error ocurred!\n"};
// An attribute runs from '(*' to '*)', as in '(* keep *)', and it is the closing mark that is
// missing here.
inline constexpr Message attributeNotClosed{Severity::Error, 2632, "Attribute is not closed.\n"};
// This is a limit and not a rule of the grammar: a source can be correct Verilog and still be
// nested too deeply. The same holds for the length in the next message.
inline constexpr Message nestingTooDeep{Severity::Error, 2632, "Construct is nested too deeply.\n"};
// The length is that after preprocessing, so macros and included files count, and a short source
// can exceed it.
inline constexpr Message textTooLong{Severity::Error, 2632, "Preprocessed text is too long.\n"};
// 2733 and the 2736 below it lie outside the run from 2501 to 2632 that the rest of this list
// uses.
inline constexpr Message badPrimitive{Severity::Error, 2733, "Syntax error occured on UDP declaration.\n"};
inline constexpr Message noCommaInNetAssignments{Severity::Error, 2736,
                                                 "Syntax error occured on net assignment list. comma is missing.\n"};

// Missing tokens.
inline constexpr Message noSemicolon{Severity::Error, 2527, "';' expected.\n"};
// From here to noSemicolonAfterGenvarDeclaration the number 2527 names the token and the text
// names the place. A new place for a ';' needs a new text, not a new number. The exception in this
// run is noStatement.
inline constexpr Message noSemicolonAfterModuleDeclaration{Severity::Error, 2527,
                                                           "';' expected at the end of module declaration.\n"};
inline constexpr Message noSemicolonAfterParameterOverride{Severity::Error, 2527,
                                                           "';' expected at the end of parameter override.\n"};
inline constexpr Message noSemicolonAfterParameterDeclaration{Severity::Error, 2527,
                                                              "';' expected at the end of parameter declaration.\n"};
inline constexpr Message noSemicolonAfterInputDeclaration{Severity::Error, 2527,
                                                          "';' expected at the end of input declaration.\n"};
inline constexpr Message noSemicolonAfterOutputDeclaration{Severity::Error, 2527,
                                                           "';' expected at the end of output declaration.\n"};
inline constexpr Message noSemicolonAfterInoutDeclaration{Severity::Error, 2527,
                                                          "';' expected at the end of inout declaration.\n"};
inline constexpr Message noSemicolonAfterTimeDeclaration{Severity::Error, 2527,
                                                         "';' expected at the end of time declaration.\n"};
// One ';' ends the whole declaration, however many nets it lists, as in 'wire a, b, c;'. The signs
// between them are commas with numbers of their own.
inline constexpr Message noSemicolonAfterNetDeclaration{Severity::Error, 2527,
                                                        "';' expected at the end of net declaration.\n"};
// Verilog puts this ';' after the function's name or its port list, and none after 'endfunction'.
// The same goes for tasks and 'endtask'.
inline constexpr Message noSemicolonAfterFunctionDeclaration{Severity::Error, 2527,
                                                             "';' expected at the end of function declaration.\n"};
inline constexpr Message noSemicolonAfterTaskDeclaration{Severity::Error, 2527,
                                                         "';' expected at the end of task declaration.\n"};
inline constexpr Message noSemicolonAfterRegisterDeclaration{Severity::Error, 2527,
                                                             "';' expected at the end of register declaration.\n"};
inline constexpr Message noSemicolonAfterIntegerDeclaration{Severity::Error, 2527,
                                                            "';' expected at the end of integer declaration.\n"};
inline constexpr Message noSemicolonAfterRealDeclaration{Severity::Error, 2527,
                                                         "';' expected at the end of real declaration.\n"};
inline constexpr Message noSemicolonAfterEventDeclaration{Severity::Error, 2527,
                                                          "';' expected at the end of event declaration.\n"};
inline constexpr Message noSemicolonAfterRealtimeDeclaration{Severity::Error, 2527,
                                                             "';' expected at the end of real time declaration.\n"};
inline constexpr Message noSemicolonAfterGateInstance{Severity::Error, 2527,
                                                      "';' expected at the end of gate instantiation.\n"};
inline constexpr Message noSemicolonAfterModuleInstance{Severity::Error, 2527,
                                                        "';' expected at the end of module instantiation.\n"};
// The ';' of a primitive follows its port list, as in 'primitive p(q, a, b);'. None follows
// 'endprimitive'.
inline constexpr Message noSemicolonAfterUDPDeclaration{Severity::Error, 2527,
                                                        "';' expected at the end of UDP declaration.\n"};
// Every entry of a table ends with a ';' of its own, as in '0 1 : 1;', so this can concern a line
// in the middle of the table.
inline constexpr Message noSemicolonAfterCombinationalEntry{Severity::Error, 2527,
                                                            "';' expected at the end of combinational entry.\n"};
inline constexpr Message noSemicolonAfterUDPInitial{Severity::Error, 2527,
                                                    "';' expected at the end of UDP initial statement.\n"};
inline constexpr Message noSemicolonAfterSequentialEntry{Severity::Error, 2527,
                                                         "';' expected at the end of sequential entry.\n"};
inline constexpr Message noSemicolonAfterUDPInstance{Severity::Error, 2527,
                                                     "';' expected at the end of UDP instamtiation.\n"};
inline constexpr Message noSemicolonAfterContinuousAssignment{Severity::Error, 2527,
                                                              "';' expected at the end of continuous assignment.\n"};
// This is the general text for statements. Event triggers, disable statements and task enables
// have more precise ones below.
inline constexpr Message noSemicolonAfterStatement{Severity::Error, 2527, "';' expected at the end of statement.\n"};
inline constexpr Message noSemicolonAfterEventTrigger{Severity::Error, 2527,
                                                      "';' expected at the end of event trigger.\n"};
// Its number is 2554, unlike its neighbours. The text leaves two causes open, a missing ';' or a
// wrong item in a task, so it does not name the token for certain.
inline constexpr Message noStatement{Severity::Error, 2554, "';' expected or invalid task item declaration.\n"};
// In 'for (i = 0; i < 8; i = i + 1)' this is the ';' after 'i = 0', and the next message is for
// the one after 'i < 8'. None follows the step.
inline constexpr Message noSemicolonAfterLoopStart{Severity::Error, 2527,
                                                   "';' expected at the end of loop statement's assignment.\n"};
inline constexpr Message noSemicolonAfterLoopCondition{Severity::Error, 2527,
                                                       "';' expected at the end of loop statement's expression.\n"};
inline constexpr Message noSemicolonAfterDisable{Severity::Error, 2527,
                                                 "';' expected at the end of disable statement.\n"};
inline constexpr Message noSemicolonAfterTaskEnable{Severity::Error, 2527, "';' expected at the end of task enable.\n"};
inline constexpr Message noSemicolonAfterSystemTaskEnable{Severity::Error, 2527,
                                                          "';' expected at the end of system task enable.\n"};
// Ordinary specparams and pulse controls are both specparams, but each has its own text, this one
// and the next.
inline constexpr Message noSemicolonAfterSpecparamDeclaration{Severity::Error, 2527,
                                                              "';' expected at the end of specparam declaration.\n"};
inline constexpr Message noSemicolonAfterPulseControl{Severity::Error, 2527,
                                                      "';' expected at the end of pulse control specparam.\n"};
inline constexpr Message noSemicolonAfterPathDeclaration{Severity::Error, 2527,
                                                         "';' expected at the end of path declaration.\n"};
inline constexpr Message noSemicolonAfterGenvarDeclaration{Severity::Error, 2527,
                                                           "';' expected at the end of genvar declaration.\n"};
// In a module's port list '.out(q)' gives the port out the inner signal q. In an instance, the
// case of the next message, '.a(x)' connects port a to the outer signal x.
inline constexpr Message noDotInPortDeclaration{Severity::Error, 2529, "'.' expected in port declaration.\n"};
inline constexpr Message noDotInNamedPortConnection{Severity::Error, 2529, "'.' expected in named-port connection.\n"};
// Nine messages from here to noEqualInEdgePath share 2530. As with 2527, the number gives the
// token and the text gives the place.
inline constexpr Message noEqualInParameterOverriding{Severity::Error, 2530, "'=' expected in parameter overriding.\n"};
inline constexpr Message noEqualInParameterAssignment{Severity::Error, 2530, "'=' expected in parameter assignment.\n"};
inline constexpr Message noEqualInDrivingNet{Severity::Error, 2530,
                                             "'=' expected in net declaration and assignment.\n"};
inline constexpr Message noEqualInUDPInitial{Severity::Error, 2530, "'=' expected in UDP initail statement.\n"};
// The text names two possible causes, the sign itself and the expression after it, so a user has
// to look at both.
inline constexpr Message noEqualInAssignment{Severity::Error, 2530,
                                             "'=' expected or right-hand side error in assignment.\n"};
inline constexpr Message noEqualInSpecparamAssignment{Severity::Error, 2530, "'=' expected in specparam assignment.\n"};
inline constexpr Message noEqualInPulseControl{Severity::Error, 2530, "'=' expected in pulse control specparam.\n"};
// A simple path has no edge, as in '(a => q) = 3;'. The '=' meant is the one before the delay and
// not part of the arrow.
inline constexpr Message noEqualInSimplePath{Severity::Error, 2530, "'=' expected in simple path declaration.\n"};
inline constexpr Message noEqualInEdgePath{Severity::Error, 2530, "'=' expected in edge sensitive path declaration.\n"};
inline constexpr Message noIf{Severity::Error, 2531,
                              "'if' expected at the beginning of state dependent path declaration.\n"};
// Closing words have a number each, unlike ';' or ')': 2532 for end, 2537 for endcase, 2539 for
// endfunction, 2540 for endtask, 2541 for join and 2543 for endprimitive.
inline constexpr Message noEnd{Severity::Error, 2532, "'end' expected at the end of sequential block.\n"};
inline constexpr Message noInitial{Severity::Error, 2533,
                                   "'initial' expected at the beginning of UDP initial statement.\n"};
inline constexpr Message noBraceInConcatenation{Severity::Error, 2534, "'{' expected at the end of concatenation.\n"};
inline constexpr Message noElse{Severity::Error, 2536, "'else' expected in conditional statement.\n"};
inline constexpr Message noEndcase{Severity::Error, 2537, "'end case' expected at the end of case statement.\n"};
// '*>' is the arrow of a full path. The '=>' of a parallel path is noArrowInPath, 2542.
inline constexpr Message noFullArrowInPath{Severity::Error, 2538, "'*>' expected in path description.\n"};
inline constexpr Message noEndfunction{Severity::Error, 2539, "'endfunction' expected in function declaration.\n"};
inline constexpr Message noEndtask{Severity::Error, 2540, "'endtask' expected at the end of task declaration.\n"};
inline constexpr Message noJoin{Severity::Error, 2541, "'join' expected at the end of parallel block.\n"};
inline constexpr Message noArrowInPath{Severity::Error, 2542, "'=>' expected in path description.\n"};
inline constexpr Message noEndprimitive{Severity::Error, 2543,
                                        "'endprimitive' expected at the end of UDP declaration.\n"};
inline constexpr Message noPathpulse{Severity::Error, 2545,
                                     "'pathpulse' expected at the beginning of pulse control specparam.\n"};
// A declared range such as '[7:0]' has ':' as its only separator, which is why this text does not
// mention '+:' and '-:'.
inline constexpr Message noColonInRange{Severity::Error, 2548, "':' expected in range specification.\n"};
// In '(posedge clk => (q : d))' the colon separates the destination q from the data source d. The
// full path in the next message has it in the same place.
inline constexpr Message noColonInParallelEdgePath{Severity::Error, 2548,
                                                   "':' expected in parallel edge sensitive path description.\n"};
inline constexpr Message noColonInFullEdgePath{Severity::Error, 2548,
                                               "':' expected in full edge sensitive path description.\n"};
inline constexpr Message noColonInExpression{Severity::Error, 2548, "':' expected in expression.\n"};
// In '1:2:3' this is the colon after 1, and the next message is for the one after 2. A single
// value needs neither, but '1:2' is incomplete.
inline constexpr Message noColonAfterMinimum{
    Severity::Error, 2548, "':' expected in minimum-typical-maximum expression after the first expression.\n"};
inline constexpr Message noColonAfterTypical{
    Severity::Error, 2548, "':' expected in minimum-typical-maximum expression after the second expression.\n"};
// This is the only message with 2549. The other commas are in the first group, numbered by the
// construct they belong to.
inline constexpr Message noCommaInPortList{Severity::Error, 2549, "',' expected in port list.\n"};
// Twelve messages share 2550 for '('. Other constructs have a number of their own for it in the
// first group, such as 2569 for a delay and 2581 for a module instance.
inline constexpr Message noLeftParenInPortDeclaration{Severity::Error, 2550, "'(' expected in port declaration.\n"};
inline constexpr Message noLeftParenInChargeStrength{
    Severity::Error, 2550, "'(' expected at the beginning of charge strength specification.\n"};
inline constexpr Message noLeftParenInGateInstance{Severity::Error, 2550, "'(' expected in gate instance.\n"};
// A pullup drives 1 and a pulldown drives 0, so their strengths have different names, such as
// 'strong1' and 'strong0', and their messages are kept apart.
inline constexpr Message noLeftParenInPullupStrength{
    Severity::Error, 2550, "'(' expected at the beginning of pullup strength specification.\n"};
inline constexpr Message noLeftParenInPulldownStrength{Severity::Error, 2550,
                                                       "'(' expected at the beginning of pulldown strength.\n"};
inline constexpr Message noLeftParenInNamedPortConnection{Severity::Error, 2550,
                                                          "'(' expected in named-port connection.\n"};
inline constexpr Message noLeftParenInUDPDeclaration{Severity::Error, 2550, "'(' expected in UDP declaration.\n"};
inline constexpr Message noLeftParenInCase{Severity::Error, 2550,
                                           "'(' expected in case statement after keyword 'case'.\n"};
// One text serves the loops that take parentheses, which are repeat, while and for. 'forever' has
// none.
inline constexpr Message noLeftParenInLoop{Severity::Error, 2550,
                                           "'(' expected in loop statement after the looping keyword.\n"};
inline constexpr Message noLeftParenInWait{Severity::Error, 2550,
                                           "'(' expected in wait statement after keyword 'wait'.\n"};
inline constexpr Message noLeftParenInPulseControl{Severity::Error, 2550, "'(' expected in pulse control specparam.\n"};
inline constexpr Message noLeftParenInConditional{Severity::Error, 2550,
                                                  "'(' expected in conditional statement after keyword 'if'.\n"};
// The messages for ')' share 2551, even where the matching '(' has a number of its own. A delay,
// for instance, has 2569 for '(' and 2551 for ')'.
inline constexpr Message noRightParenInHierarchicalPort{
    Severity::Error, 2551, "')' expected at the end of hierarchical port specification.\n"};
inline constexpr Message noRightParenInDelay{Severity::Error, 2551,
                                             "')' expected at the end of delay specification.\n"};
inline constexpr Message noRightParenInChargeStrength{Severity::Error, 2551,
                                                      "')' expected at the end of charge strength specification.\n"};
inline constexpr Message noRightParenInGateInstance{Severity::Error, 2551,
                                                    "')' expected at the end of gate instance.\n"};
inline constexpr Message noRightParenInPullupStrength{Severity::Error, 2551,
                                                      "')' expected at the end of pull up strength.\n"};
inline constexpr Message noRightParenInPulldownStrength{Severity::Error, 2551,
                                                        "')' expected at the end of pull down strength.\n"};
inline constexpr Message noRightParenInNamedPortConnection{Severity::Error, 2551,
                                                           "')' expected at the end of named-port connection.\n"};
inline constexpr Message noRightParenInUDPDeclaration{Severity::Error, 2551, "')' expected in UDP declaration.\n"};
inline constexpr Message noRightParenInEdgeIndication{Severity::Error, 2551,
                                                      "')' expected at the end of edge indication.\n"};
inline constexpr Message noRightParenInUDPInstance{Severity::Error, 2551, "')' expected at the end of UDP instance.\n"};
inline constexpr Message noRightParenInConditional{Severity::Error, 2551,
                                                   "')' expected in conditional statement after the expression.\n"};
inline constexpr Message noRightParenInCase{Severity::Error, 2551,
                                            "')' expected in case statement after the expression.\n"};
// In a for loop this ')' comes after the step, in while after the condition and in repeat after
// the count. The text says 'before statement', which is true of all three.
inline constexpr Message noRightParenInLoop{Severity::Error, 2551,
                                            "')' expected in loop statement before statement.\n"};
inline constexpr Message noRightParenInWait{Severity::Error, 2551,
                                            "')' expected in wait statement after the expression.\n"};
inline constexpr Message noRightParenInTaskEnable{Severity::Error, 2551,
                                                  "')' expected in task enable after the expression list.\n"};
inline constexpr Message noRightParenInSystemTaskEnable{
    Severity::Error, 2551, "')' expected in system task enable after the expression list.\n"};
// The expression inside may be a single value or three, as in '(1:2:3)', and this ')' comes after
// the whole of it.
inline constexpr Message noRightParenInPulseControl{
    Severity::Error, 2551, "')' expected in pulse control specparam after minimum-typical-maximum expression.\n"};
// This ')' closes the path before the '=', as in '(a => q) = 3;'. The one that closes a list of
// delays is noRightParenInPathDelayValue.
inline constexpr Message noRightParenInParallelPath{Severity::Error, 2551,
                                                    "')' expected at the end of parallel path description.\n"};
inline constexpr Message noRightParenInFullPath{Severity::Error, 2551,
                                                "')' expected at the end of full path desription.\n"};
inline constexpr Message noRightParenInPathDelayValue{Severity::Error, 2551,
                                                      "')' expected at the end of path delay value specification.\n"};
// The end of '(posedge clk => (q : d))' has two closing parentheses, and the text does not tell
// them apart.
inline constexpr Message noRightParenInParallelEdgePath{
    Severity::Error, 2551, "')' expected at the end of parallel edge sensitive path description.\n"};
inline constexpr Message noRightParenInFullEdgePath{
    Severity::Error, 2551, "')' expected at the end of full edge sensitive path description.\n"};
// This ')' closes the condition, as in 'if (en)', and not the path that follows it.
inline constexpr Message noRightParenInStateDependentPath{
    Severity::Error, 2551, "')' expected in state dependent path declaration after the expression.\n"};
inline constexpr Message noRightParenAfterExpression{Severity::Error, 2551,
                                                     "')' expected after minimum-typical-maximum expression.\n"};
inline constexpr Message noRightParenInFunctionCall{Severity::Error, 2551,
                                                    "')' expected at the end of function call.\n"};
// The brackets here hold edge descriptors, as in 'edge [01, x1]', and have nothing to do with a
// range of bits.
inline constexpr Message noLeftBracketInEdgeControl{Severity::Error, 2552,
                                                    "'[' expected in edge control specifier before edge descriptor.\n"};
// 2553 serves both uses of ']', the range here and the edge control in the next message, so the
// text has to name the construct.
inline constexpr Message noRightBracketInRange{Severity::Error, 2553,
                                               "']' expected at the end of range specification.\n"};
inline constexpr Message noRightBracketInEdgeControl{Severity::Error, 2553,
                                                     "']' expected at the end of edge control specifier.\n"};

}  // namespace yelt::message
