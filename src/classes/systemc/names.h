// The C++ names of modules, primitives and all that they declare.
#pragma once

#include "classes/nodes.h"

namespace yelt {

// A name keeps its spelling unless C++, SystemC or the generated code needs it for something else.
void NameDescriptions(const VIR_List<VIR_Declaration>* descriptions);

}  // namespace yelt
