// Builders of names, literals and expressions. Here as in all builders, any node may be absent after an error.
#pragma once

#include "parser/verilog_parser.h"

namespace yelt {

VIR_Identifier* MakeIdentifier(verilog_parser& parser, std::string_view text);
VIR_Identifier* MakeEscapedIdentifier(verilog_parser& parser, std::string_view token);
VIR_IdExpression* MakeReference(verilog_parser& parser, VIR_Identifier* name);
// The name, or a copy of it outside the short-lived nodes, for a node that keeps it.
VIR_Identifier* KeepName(verilog_parser& parser, VIR_Identifier* name);
VIR_IdExpression* MakeUnstampedReference(verilog_parser& parser, VIR_Identifier* name);
VIR_IdExpression* MakeNotConnected(verilog_parser& parser);
VIR_LValue* MakeIndexed(verilog_parser& parser, VIR_Identifier* name, ExpressionList* indexes);
VIR_LValue* MakePartSelect(verilog_parser& parser, VIR_Identifier* name, ExpressionList* indexes, Bounds bounds,
                           RangeSelectOperator op);
VIR_LValue* MakeDottedName(verilog_parser& parser, VIR_LValue* first, VIR_LValue* rest);

VIR_Number* MakeInteger(verilog_parser& parser, OperatorType sign, std::string_view digits);
VIR_Number* MakeBasedNumber(verilog_parser& parser, std::string_view literal);
VIR_Number* MakeRealNumber(verilog_parser& parser, std::string_view literal);
VIR_Expression* MakeString(verilog_parser& parser, std::string_view quoted);

VIR_Expression* MakeUnary(verilog_parser& parser, OperatorType op, VIR_Expression* operand);
VIR_Expression* MakeBinary(verilog_parser& parser, VIR_Expression* left, OperatorType op, VIR_Expression* right);
VIR_Expression* MakeTrinary(verilog_parser& parser, VIR_Expression* condition, VIR_Expression* ifTrue,
                            VIR_Expression* ifFalse);
VIR_Expression* MakeCall(verilog_parser& parser, VIR_LValue* function, ExpressionList* arguments);
VIR_Expression* MakeSystemCall(verilog_parser& parser, VIR_Identifier* name, ExpressionList* arguments);

VIR_MinTypMax* MakeSingleValue(verilog_parser& parser, VIR_Expression* value);
VIR_MinTypMax* MakeMinTypMax(verilog_parser& parser, VIR_Expression* minimum, VIR_Expression* typical,
                             VIR_Expression* maximum);
// A single value without its wrapper, or a triple as it is.
VIR_Expression* Unwrap(VIR_MinTypMax* value);

ExpressionList* Reverse(ExpressionList* list);

VIR_Concatenation* MakeConcatenation(verilog_parser& parser, ExpressionList* elements);

// The parts between the outer braces of `{2{a}, b}`, their joining, and the closing brace.
VIR_Concatenation* MakeReplication(verilog_parser& parser, VIR_Expression* count, ExpressionList* elements);
VIR_Concatenation* MakeConcatenationPart(verilog_parser& parser, ExpressionList* elements);
VIR_Concatenation* JoinParts(verilog_parser& parser, VIR_Concatenation* first, VIR_Concatenation* second);
VIR_Concatenation* CloseReplication(verilog_parser& parser, VIR_Concatenation* whole);

}  // namespace yelt
