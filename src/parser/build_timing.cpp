/*
 * Builds delays, event controls and strengths. Delays share a pair of templates that stamp each
 * value with the parser's current time scale, so the result depends on the scale in force at the
 * time of the call. Short delays can be widened to forms with more slots, which lets a caller
 * parse the short form first and convert it when the context needs the longer one. Event controls
 * combine into trees through `MakeOrEvent`.
 */
#include "parser/build_timing.h"

#include "parser/build_expressions.h"

namespace yelt {
namespace {

template <class Delay>
Delay* NewDelay(verilog_parser& parser, VIR_Expression* first) {
    auto* delay = parser.New<Delay>();
    delay->SetDelayval1(first);
    delay->SetTimeUnitValue1(parser.timeScale.unitValue);
    delay->SetTimeUnitCode1(parser.timeScale.unitCode);
    return delay;
}

// Builds on the overload above, which fills the first slot; the number of arguments selects
// between them.
template <class Delay>
Delay* NewDelay(verilog_parser& parser, VIR_Expression* first, VIR_Expression* second) {
    Delay* delay = NewDelay<Delay>(parser, first);
    delay->SetDelayval2(second);
    delay->SetTimeUnitValue2(parser.timeScale.unitValue);
    delay->SetTimeUnitCode2(parser.timeScale.unitCode);
    return delay;
}

}  // namespace

VIR_DelayControl* MakeDelay(verilog_parser& parser, VIR_Expression* value) {
    return NewDelay<VIR_DelayControl>(parser, value);
}

VIR_Delay2* MakeDelay2(verilog_parser& parser, VIR_Expression* rise, VIR_Expression* fall) {
    return NewDelay<VIR_Delay2>(parser, rise, fall);
}

VIR_Delay3* MakeDelay3(verilog_parser& parser, VIR_Expression* rise, VIR_Expression* fall, VIR_Expression* turnOff) {
    auto* delay = NewDelay<VIR_Delay3>(parser, rise, fall);
    // The templates stop at two slots, so the third is filled here and must get its unit too.
    delay->SetDelayval3(turnOff);
    delay->SetTimeUnitValue3(parser.timeScale.unitValue);
    delay->SetTimeUnitCode3(parser.timeScale.unitCode);
    return delay;
}

// Makes a new node around the same value and leaves the second slot null: `#5` becomes 5 and
// nothing. The unit is taken afresh from the parser, not from `delay`, so widen before the time
// scale changes. A null delay stays null, which lets callers pass an absent one.
VIR_Delay2* WidenToDelay2(verilog_parser& parser, const VIR_DelayControl* delay) {
    return delay ? MakeDelay2(parser, delay->GetDelayval1(), nullptr) : nullptr;
}

// Same rules as `WidenToDelay2`; widening `#5` through both steps gives 5, null, null.
VIR_Delay3* WidenToDelay3(verilog_parser& parser, const VIR_Delay2* delay) {
    return delay ? MakeDelay3(parser, delay->GetDelayval1(), delay->GetDelayval2(), nullptr) : nullptr;
}

VIR_EventControl* MakeEvent(verilog_parser& parser, VIR_Expression* expression) {
    auto* event = parser.New<VIR_EventControl>();
    event->SetEvExp(expression);
    return event;
}

VIR_EventControl* MakeNamedEvent(verilog_parser& parser, VIR_Identifier* name) {
    auto* event = parser.New<VIR_EventControl>();
    event->SetEvExp(MakeReference(parser, name));
    return event;
}

// Sets no expression, so readers must test the wildcard flag before they use one.
VIR_EventControl* MakeWildcardEvent(verilog_parser& parser) {
    auto* event = parser.New<VIR_EventControl>();
    event->SetIsWildcard(true);
    return event;
}

VIR_EventControl* MakeEdgeEvent(verilog_parser& parser, EdgeType edge, VIR_Expression* expression) {
    auto* event = parser.New<VIR_EdgeEventControl>();
    event->SetEdge(edge);
    event->SetEvExp(expression);
    return event;
}

// Joins two controls, so a longer list becomes a tree: with the left part built first, `a or b or
// c` is `(a or b) or c`. The depth grows with the list, and the node goes through `parser.Nested`.
VIR_EventControl* MakeOrEvent(verilog_parser& parser, VIR_EventControl* left, VIR_EventControl* right) {
    auto* event = parser.New<VIR_OREventControl>();
    event->SetLeft(left);
    event->SetRight(right);
    return parser.Nested(event);
}

// Stores the strengths in the order given and doesn't sort them into a strength for 0 and one for
// 1.
VIR_DriveStrength* MakeDriveStrength(verilog_parser& parser, StrengthType first, StrengthType second) {
    auto* strength = parser.New<VIR_DriveStrength>();
    strength->SetValue1(first);
    strength->SetValue2(second);
    return strength;
}

// `isUp` is kept with the strengths, so the node itself tells a pullup from a pulldown.
VIR_PullStrength* MakePullStrength(verilog_parser& parser, bool isUp, StrengthType first, StrengthType second) {
    auto* strength = parser.New<VIR_PullStrength>();
    strength->SetIsUp(isUp);
    strength->SetValue1(first);
    strength->SetValue2(second);
    return strength;
}

VIR_ChargeStrength* MakeChargeStrength(verilog_parser& parser, ChargeType charge) {
    auto* strength = parser.New<VIR_ChargeStrength>();
    strength->SetValue(charge);
    return strength;
}

}  // namespace yelt
