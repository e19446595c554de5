// Kinds without a translation leave a line that stops the C++ compiler and names them.
#include "classes/nodes.h"

namespace yelt {

void VIR2SystemC::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) {
    VIR2SystemC::EmitDefinitions(out, mode, indent, names);
}

void VIR2SystemC::EmitDefinitions(Output& out, EmitMode, int, NameList&) {
    if (kind == NodeKind::List) return out.Add("//VIR not converted!");
    if (!out.IsEmpty() && out.Text().back() != '\n') out.Add('\n');
    out.Line(0, "#error VIR_", KindName(kind), " not converted!");
}

void VIR2SystemC_SpecifyBlock::EmitDefinitions(Output& out, EmitMode, int, NameList&) {
    out.Line(0, "#error SpecifyBlock is not supported.");
}

}  // namespace yelt
