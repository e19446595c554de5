// What a port is bound to. That is the actual itself if it is a whole signal of the port's type, and otherwise a
// temporary signal that the module's signal handler connects with the actual.
#pragma once

#include "classes/nodes.h"

namespace yelt {

// `formal` is none where the port takes the type of its actual: at a gate, or a module that was not declared.
std::string InputPortActual(VIR_Expression* actual, const Formal* formal, VIR_ModuleDeclaration& module);
// For an output or an inout.
std::string OutputPortActual(VIR_Expression* actual, const Formal& formal, VIR_ModuleDeclaration& module);

// Whether the port and the nets of its actual are one. An input that its module drives as well is one with a net, and
// is otherwise driven by its actual beside its module.
bool IsJoined(VIR_Expression& actual, const Formal& formal);

// Notes which process will write the nets of the actual.
void NoteOutputWriter(VIR_Expression& actual, const Formal& formal, VIR_ModuleDeclaration& module);

// A signal that the signal handler keeps equal to the expression.
std::string FollowingSignal(VIR_Expression& expression, const Storage& storage, const std::string& wantedName,
                            VIR_ModuleDeclaration& module);

}  // namespace yelt
