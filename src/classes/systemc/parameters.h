// Parameter values: the context of one instance, and the survey of all that a design gives to its class templates.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "classes/nodes.h"

namespace yelt {

// The values that one instance gives to its module's parameters, in terms of the context of its parent: the one that
// was current when it was made. While it is current, references to those parameters stand for these values, and what
// is worked out from them is kept here, so that no node is changed to stand for one instance. Contexts nest as the
// scopes that hold them do.
class InstanceContext {
public:
    // A parameter as this context gives it.
    struct Given {
        const VIR_Expression* actual = nullptr;  // the instance's value, or none for the default
        bool isSubstituted = true;               // whether it stands for its value, or else for its name
        std::optional<TypedValue> meaning;
    };

    // The values that the instance gives.
    explicit InstanceContext(const VIR_ModuleInstantiation& instance);
    // The defaults. With `keepsTemplateParameters`, those keep their names, as they do in the template header.
    explicit InstanceContext(const VIR_ModuleDeclaration& module, bool keepsTemplateParameters = false);
    InstanceContext(const InstanceContext&) = delete;
    InstanceContext& operator=(const InstanceContext&) = delete;
    ~InstanceContext();

    // How the innermost current context gives the parameter, or nothing where its module has none, and its
    // parameters stand for their names.
    static Given* Of(const VIR_ParameterDeclaration& parameter) { return current ? Find(parameter) : nullptr; }
    // The innermost current context of the module, if any.
    static InstanceContext* Binding(const VIR_ModuleDeclaration* module) { return current ? Find(module) : nullptr; }

    // Where the shape of a declaration of the module is kept in this context, or nothing where it is not kept.
    std::shared_ptr<const Shape>* KeptShape(const VIR_Declaration& declaration);

    // Facts that hold for every instance that gives the same values, once the survey is done.
    struct Facts {
        std::unordered_map<const VIR_Declaration*, std::shared_ptr<const Shape>> shapes;
    };

private:
    static Given* Find(const VIR_ParameterDeclaration& parameter);
    static InstanceContext* Find(const VIR_ModuleDeclaration* module);
    void Enter();
    Facts* SharedFacts();

    // Most of the generation is outside any.
    static inline InstanceContext* current = nullptr;

    const VIR_ModuleDeclaration* module;
    InstanceContext* parent = nullptr;
    std::vector<Given> given;
    std::shared_ptr<Facts> facts;
    bool isEntered = false;
    bool mayShare = false;
};

// Whether a template argument can have this value.
bool SuitsTemplate(const TypedValue& definition);

// One class template serves all instances of a module, so its text must be right for each. This visits every module
// under each set of parameter values that the design gives it, and has its nodes note what they become.
void SurveyInstances(const std::vector<VIR_ModuleDeclaration*>& modules);

// What the names of the parameters stood for before the survey settled it, and the facts of the sets of values.
void ForgetParameterSets();

// The template parameters of the module, with these values, one for each parameter that is one, as their arguments.
std::vector<TemplateParameter> TemplateParametersOf(const VIR_ModuleDeclaration& module,
                                                    const std::vector<TypedValue>& definitions);

// Declares the parameters as constants, each after those that its value names.
void EmitConstants(Output& out, const std::vector<VIR_ParameterDeclaration*>& constants, int indent);

}  // namespace yelt
