// The design root: its scope, and where its descriptions are written.
#include "classes/elaboration/walk.h"

namespace yelt {

void VIRCodeGen_SourceText::Elaborate() {
    // A second call does nothing, so no description is declared twice.
    if (innerScope.IsOpen()) return;
    innerScope.Open(*this);
    // All descriptions are declared before the first is elaborated, so a module can use one that
    // is written further down.
    for (VIR_Declaration* description : Each(GetDescriptionList())) {
        Place(innerScope, description);
        innerScope.Declare(description);
        // Parameters are left out of the types, so an instance can never be matched with one.
        if (!Is<VIR_ParameterDeclaration>(description)) types.Add(*description->GetNameNode(), *description);
    }
    ElaborateIn(innerScope, GetDescriptionList());
    elaborationState = ElaborationState::Done;
}

// Searches the modules and primitives by name, apart from the scope, and counts the lookup.
VIR_Declaration* VIRCodeGen_SourceText::FindType(const VIR_Identifier& typeName) const {
    return CountLookup(types.Find(HashedName(typeName)), typeName);
}

void VIRCodeGen_SourceText::SetOutputPrefix(const std::string& directory) {
    // Descriptions that are neither module nor primitive, such as parameters, are passed over.
    for (VIR_Declaration* description : Each(GetDescriptionList())) {
        if (auto* module = As<VIR_ModuleDeclaration>(description)) module->SetOutputPrefix(directory);
        if (auto* primitive = As<VIR_UDPDeclaration>(description)) primitive->SetOutputPrefix(directory);
    }
}

}  // namespace yelt
