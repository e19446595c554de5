// The text that all processes have in common.
#pragma once

#include <vector>

#include "classes/nodes.h"

namespace yelt {

// SC_METHOD or SC_THREAD, and the sensitivity list if there is one.
void EmitRegistration(Output& out, const std::string& name, bool isThread, const std::string& sensitivity);

// The statement of a routine, after the local copies that it needs.
void EmitBody(Output& out, VIR_Statement* body, int indent);
// After the local copies that these statements of the body declare, in their order.
void EmitBody(Output& out, VIR_Statement* body, int indent, const std::vector<VIR_Statement*>& declaring);

std::string SensitivityText(VIR& expressionOrControl);

// The event control at the head of an always block, or none.
VIR_EventControl* LeadingEvent(const VIR_Always& always);

bool WaitsForEdge(const VIR_Always& always);

// Registers a process that an always block's event wakes, and keeps it from running before that event.
void EmitTriggeredRegistration(Output& out, const std::string& name, bool isThread, const VIR_Always& always);
// The first line of such a process, if it needs one.
void EmitStartGuard(Output& out, bool isThread, const VIR_Always& always);

}  // namespace yelt
