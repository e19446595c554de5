// Kinds without a translation.
#include "classes/nodes.h"

namespace yelt {

void VIR2SystemC::EmitDeclarations(Output& out, EmitMode, int, NameList&) { out.Add("//VIR not converted!"); }

void VIR2SystemC::EmitDefinitions(Output& out, EmitMode, int, NameList&) { out.Add("//VIR not converted!"); }

}  // namespace yelt
