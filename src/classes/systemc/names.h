// The C++ names of modules, primitives and all that they declare.
#pragma once

#include "classes/nodes.h"

namespace yelt {

// A name keeps its spelling unless C++, SystemC or the generated code needs it for something else.
void NameDescriptions(const VIR_List<VIR_Declaration>* descriptions);

// Whether a call by this name from the code of the module would reach something that C++, the headers or the model
// itself declares, rather than a function that the user supplies.
bool IsTakenInModel(const std::string& name, const VIR_ModuleDeclaration& module);

}  // namespace yelt
