// Every message of the translator, with its severity and code. "%s" stands for the message's argument.
#pragma once

#include <string_view>

namespace yelt {

// The order matters: MessageReport uses the value as an index into severityNames, summaryNames and
// counts, which have five entries each, so a new level needs a place in all three. An Error, being
// 3, is counted in counts[3].
enum class Severity { None, Hint, Warning, Error, Fatal };

// The messages below are inline constexpr objects of this type, so all source files that include
// them share one copy and need no definition elsewhere.
struct Message {
    // Error and Fatal raise ErrorCount and the others do not, so moving a message between Warning
    // and Error changes that count.
    Severity severity;
    // Zero means that the message has no number, and AddMessage then leaves it out. Several
    // messages may share a number, so it does not identify one.
    int code;
    // A view that owns nothing: it must refer to characters that outlive the message, as the
    // literals below do. AddMessage puts no line break after it, so the text brings its own.
    std::string_view text;
};

namespace message {

// The stages.
inline constexpr Message preprocessing{Severity::None, 0, "Preprocessing...\n"};
// Severity None and code 0 make this a plain notice of progress: it shows no number and leaves
// ErrorCount alone.
inline constexpr Message compiling{Severity::None, 0, "Compiling...\n"};
inline constexpr Message elaborating{Severity::None, 0, "Elaborating...\n"};
inline constexpr Message checking{Severity::None, 0, "Semantic Checking...\n"};
inline constexpr Message generatingXML{Severity::None, 0, "Generating XML...\n"};
inline constexpr Message generatingSystemC{Severity::None, 0, "Generating SystemC...\n"};
// Severity None keeps a lost report from counting as an error. MessageReport tells this while it
// closes the file, when the summary is already put together, so a counted severity would come too
// late to show there.
inline constexpr Message noReportFile{Severity::None, 0, "Can not create %s; messages go to the console only\n"};
// Where a location has a file name but no line, AddMessage puts nothing between the name and the
// text. The leading space keeps the two apart.
inline constexpr Message preprocessingFailed{Severity::Error, 0, " in Preprocessing stage of %s\n"};
inline constexpr Message compilingFailed{Severity::Error, 0, " in compiling stage of %s\n"};
inline constexpr Message cannotCreate{Severity::Error, 0, "Error: Can not create %s\n"};
// TextOf and AddMessage still build strings for this message, so some memory must have been given
// back before it is reported.
inline constexpr Message outOfMemory{Severity::Error, 0, "Error: Out of memory\n"};

// The preprocessor.
inline constexpr Message cannotOpen{Severity::Error, 0, " can not open %s\n"};
inline constexpr Message macroNotFound{Severity::Error, 1001, "preprocessing error, %s define not found.\n"};
// Shares 1001 with the message above but has no "%s", so an argument passed along with it goes
// unused.
inline constexpr Message macroNotFoundInBody{Severity::Error, 1001, "preprocessing error, define not found.\n"};
inline constexpr Message preprocessingError{Severity::Error, 1002, "Error in preprocessing stage.\n"};
inline constexpr Message expansionTooLarge{Severity::Error, 1002, "Macros expand to too much text.\n"};
inline constexpr Message badIncludeOperand{Severity::Error, 1003, "Error in include file addressing.\n"};
inline constexpr Message cannotOpenInclude{Severity::Error, 1003, "Can not open include file.\n"};
inline constexpr Message inclusionTooDeep{Severity::Error, 1003, "Include files are nested too deeply.\n"};
inline constexpr Message inclusionTooLarge{Severity::Error, 1003, "Include files add up to too much text.\n"};
inline constexpr Message markersTooLarge{Severity::Error, 1002, "%s has too many lines for so long a name.\n"};

// The parser's are in syntax_messages.h.

// Elaboration and the semantic checks.
inline constexpr Message referenceNotFound{Severity::Error, 2001, "Identifier : %s reference is not found!\n"};
inline constexpr Message terminalNotFound{Severity::Error, 2001, "Identifier : %s not found!\n"};
inline constexpr Message directionMissing{Severity::Error, 2003, "Dircetion of port \"%s\" not specified!\n"};
inline constexpr Message illegalDeclaration{Severity::Error, 2004, "Illegal declaration of \"%s\"!\n"};
// The quotation marks belong to the text, so the argument is passed bare: clk gives Multiple
// definition of "clk"!
inline constexpr Message multipleDefinition{Severity::Error, 2004, "Multiple definition of \"%s\"!\n"};
inline constexpr Message firstPortNotOutput{Severity::Error, 2005, "First port of UDP \"%s\" must be output!\n"};
inline constexpr Message laterPortNotInput{Severity::Error, 2006,
                                           "Port \"%s\" must be input, because it's not first port!\n"};
inline constexpr Message unreferenced{Severity::Warning, 2007, "Unreferenced declaration \"%s\"!\n"};
// Without a "%s", the location given to Report is all that can show the user which expression is
// meant.
inline constexpr Message constantRequired{Severity::Error, 2008, "Constant expression required!\n"};
inline constexpr Message connectionCount{Severity::Error, 2009, "Number of port connections is not matched!\n"};
inline constexpr Message recursiveInstance{Severity::Error, 2010, "Recursive Instantiation not allowed!\n"};
inline constexpr Message lvalueRequired{Severity::Error, 2011, "LValue required!\n"};
inline constexpr Message outputNeedsNet{Severity::Error, 2012, "OUPUT or INOUT port must be connected to net!\n"};
inline constexpr Message portNotFound{Severity::Error, 2013, "Port name \"%s\" not found in actual module!\n"};
inline constexpr Message portRepeated{Severity::Error, 2014, "Port name \"%s\" specified more than one time!\n"};
inline constexpr Message rowWidth{Severity::Error, 2015, "Number of input don't match UDP %s inputs.\n"};
inline constexpr Message concatenatedTerminal{Severity::Error, 2017, "Concatenation not allowed here.\n"};
inline constexpr Message dottedTerminal{Severity::Error, 2018, "Hierarchical naming not allowed here.\n"};
inline constexpr Message parameterCount{Severity::Error, 2021,
                                        "Number of parameters doesn't match with the number of declared parameters!\n"};
inline constexpr Message taskInFunction{Severity::Error, 2101, "Illegal Task enable %s inside the function!\n"};
inline constexpr Message timingInFunction{Severity::Error, 2102,
                                          "Function body contains procedural timing controls!\n"};
// The non-blocking form shares 2102 with the general message on timing controls, while the
// blocking form below has 2103 to itself.
inline constexpr Message timedNonBlockingInFunction{
    Severity::Error, 2102, "Function body contains non-blocking assignment with timing controls!\n"};
inline constexpr Message timedBlockingInFunction{Severity::Error, 2103,
                                                 "Function body contains blocking assignment with timing controls!\n"};
// This and the next are warnings among errors: a run that tells nothing worse ends with an
// ErrorCount of 0.
inline constexpr Message functionWithoutInput{Severity::Warning, 2104,
                                              "There isn't any input signals in the function.\n"};
inline constexpr Message functionWithoutResult{Severity::Warning, 2105, "Function %s should have a return value.\n"};
inline constexpr Message argumentRedeclared{Severity::Error, 2106, " %s already has been declared in this scope.\n"};
inline constexpr Message waitInFunction{Severity::Error, 2107, "Function body contains wait statement!\n"};
// This and the next two share 2109 and differ in one word, signal, register or variable, so the
// caller has to choose the one that fits the declaration.
inline constexpr Message signalNamedAsFunction{Severity::Error, 2109,
                                               "Conflict %s signal declaration with function name.\n"};
inline constexpr Message registerNamedAsFunction{Severity::Error, 2109,
                                                 "Conflict %s register declaration with function name.\n"};
inline constexpr Message variableNamedAsFunction{Severity::Error, 2109,
                                                 "Conflict %s variable declaration with function name.\n"};
inline constexpr Message functionArgumentCount{
    Severity::Error, 2201, "Number of actuals and formals does not match in function %s calling.\n"};
inline constexpr Message taskArgumentCount{Severity::Error, 2201,
                                           "Number of actuals and formals does not match in task %s enabling.\n"};
inline constexpr Message notAFunction{Severity::Error, 2202, "\"%s\" is not a function.\n"};
inline constexpr Message notATask{Severity::Error, 2202, "\"%s\" is not a task.\n"};
// A continuous assignment needs a net as its target, whereas the procedural forms under 2302 and
// 2303 need a reg.
inline constexpr Message targetNotNet{Severity::Error, 2301,
                                      "Left-hand side of continuous assignment (%s) must be a net.\n"};
inline constexpr Message targetNotRegister{Severity::Error, 2302,
                                           "Left-hand side of procedural assignment (%s) must be a reg.\n"};
inline constexpr Message elementNotRegister{
    Severity::Error, 2302, "Left-hand side of procedural assignment (%s) in concatenation must be a reg.\n"};
inline constexpr Message heldTargetNotRegister{Severity::Error, 2303,
                                               "Left-hand side of procedural-continuous assignment must be a reg.\n"};
// The text equals that of targetNotRegister, so 2303 in place of 2302 is all that tells the two
// apart in the output.
inline constexpr Message heldElementNotRegister{Severity::Error, 2303,
                                                "Left-hand side of procedural assignment (%s) must be a reg.\n"};
// The four path messages split by cause: 2401 and 2404 are for an end that is no module port, 2402
// and 2403 for a port of the wrong direction. An inout port suits either end.
inline constexpr Message pathSourceNotPort{Severity::Error, 2401, "Path Source must be a module port.\n"};
inline constexpr Message pathSourceDirection{Severity::Error, 2402,
                                             "Path Source must have input or inout direction.\n"};
inline constexpr Message pathDestinationDirection{Severity::Error, 2403,
                                                  "Path Destination can not have input direction.\n"};
inline constexpr Message pathDestinationNotPort{Severity::Error, 2404, "Path Destination must be a module port.\n"};
inline constexpr Message notAParameter{Severity::Error, 2601, "Identifire %s is not a Parameter.\n"};
inline constexpr Message incompatibleTarget{Severity::Error, 2602, "Incompatible Identidier  %s type declaration.\n"};
inline constexpr Message notABlock{Severity::Error, 2603, "Identifire %s is not a block of statement.\n"};

// The generator.
inline constexpr Message generating{Severity::None, 0, "\tGenerating %s\n"};
// An error although its code is 0: the severity alone decides whether ErrorCount rises.
inline constexpr Message topModuleNotFound{Severity::Error, 0, "\tError: \"%s\" module not found!\n"};
inline constexpr Message tooComplex{Severity::Error, 101, "Construct is too complex to translate.\n"};
// Its code lies next to that of tooComplex, but as a warning it appears in the summary without
// raising ErrorCount.
inline constexpr Message typicalValueSelected{Severity::Warning, 100, "Typical value selected...\n"};

}  // namespace message
}  // namespace yelt
