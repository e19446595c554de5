// The design root: where its descriptions are written.
#include "classes/nodes.h"

namespace yelt {

void VIRCodeGen_SourceText::SetOutputPrefix(const std::string& directory) {
    for (VIR_Declaration* description : Each(GetDescriptionList())) {
        if (auto* module = As<VIR_ModuleDeclaration>(description)) module->SetOutputPrefix(directory);
        if (auto* primitive = As<VIR_UDPDeclaration>(description)) primitive->SetOutputPrefix(directory);
    }
}

}  // namespace yelt
