// Parameter values: binding those of one instance, and surveying all that a design gives to its class templates.
#pragma once

#include <vector>

#include "classes/nodes.h"

namespace yelt {

// While it lives, references to the module's parameters stand for their values, not their names.
class ParameterBinding {
public:
    // The values that the instance gives, in terms of its parent.
    explicit ParameterBinding(const VIR_ModuleInstantiation& instance);
    // The defaults. With `keepsTemplateParameters`, those keep their names, as they do in the template header.
    explicit ParameterBinding(VIR_ModuleDeclaration& module, bool keepsTemplateParameters = false);
    ParameterBinding(const ParameterBinding&) = delete;
    ParameterBinding& operator=(const ParameterBinding&) = delete;
    ~ParameterBinding();

private:
    void Bind(bool keepsTemplateParameters);

    VIR_ModuleDeclaration* module;
    std::vector<VIR_ParameterDeclaration::Binding> saved;
    bool wasBound = false;
};

// Whether a template argument can have this value.
bool SuitsTemplate(const TypedValue& definition);

// One class template serves all instances of a module, so its text must be right for each. This visits every module
// under each set of parameter values that the design gives it, and has its nodes note what they become.
void SurveyInstances(const std::vector<VIR_ModuleDeclaration*>& modules);

// The template parameters of the module, with these values, one for each parameter that is one, as their arguments.
std::vector<TemplateParameter> TemplateParametersOf(const VIR_ModuleDeclaration& module,
                                                    const std::vector<TypedValue>& definitions);

// Declares the parameters as constants, each after those that its value names.
void EmitConstants(Output& out, const std::vector<VIR_ParameterDeclaration*>& constants, int indent);

}  // namespace yelt
