// Builders of delays, event controls and strengths.
#pragma once

#include "parser/verilog_parser.h"

namespace yelt {

// Every slot of a delay gets the time unit in force, whether it has a value or not.
VIR_DelayControl* MakeDelay(verilog_parser& parser, VIR_Expression* value);
VIR_Delay2* MakeDelay2(verilog_parser& parser, VIR_Expression* rise, VIR_Expression* fall);
VIR_Delay3* MakeDelay3(verilog_parser& parser, VIR_Expression* rise, VIR_Expression* fall, VIR_Expression* turnOff);
VIR_Delay2* WidenToDelay2(verilog_parser& parser, const VIR_DelayControl* delay);
VIR_Delay3* WidenToDelay3(verilog_parser& parser, const VIR_Delay2* delay);

VIR_EventControl* MakeEvent(verilog_parser& parser, VIR_Expression* expression);
VIR_EventControl* MakeNamedEvent(verilog_parser& parser, VIR_Identifier* name);
VIR_EventControl* MakeWildcardEvent(verilog_parser& parser);
VIR_EventControl* MakeEdgeEvent(verilog_parser& parser, EdgeType edge, VIR_Expression* expression);
VIR_EventControl* MakeOrEvent(verilog_parser& parser, VIR_EventControl* left, VIR_EventControl* right);

VIR_DriveStrength* MakeDriveStrength(verilog_parser& parser, StrengthType first, StrengthType second);
VIR_PullStrength* MakePullStrength(verilog_parser& parser, bool isUp, StrengthType first, StrengthType second);
VIR_ChargeStrength* MakeChargeStrength(verilog_parser& parser, ChargeType charge);

}  // namespace yelt
