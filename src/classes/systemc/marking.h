// The passes over the whole design that come before any text. A module can reach into the modules below it, so no
// class is written until every module has been marked.
#pragma once

#include <vector>

#include "classes/nodes.h"

namespace yelt {

// Lists the declarations, routines and instances of the module.
void CollectItems(VIR_ModuleDeclaration& module);

// Decides what is a signal, a thread, four-state or a member.
void MarkDesign(const std::vector<VIR_ModuleDeclaration*>& modules);

// Notes one driver of the nets in a target.
void NoteDriver(VIR_Expression& target, bool hasUnusualStrength = false);
void NoteStrength(const VIR_DriveStrength* strength, VIR_Declaration* net);
// Notes that this process, or port, writes the nets in a target.
void NoteNetWriter(VIR_Expression& target, const VIR& writer);
// Marks what an expression outside any process reads and calls.
void MarkContinuousReads(VIR_Expression& expression, VIR_ModuleDeclaration& module);

}  // namespace yelt
