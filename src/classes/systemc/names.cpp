#include "classes/systemc/names.h"

#include "classes/systemc/reserved_names.h"

namespace yelt {
namespace {

bool IsUsable(const std::string& name) { return !IsTakenByModels(name); }

// In sc_main, which declares the top module's object, its arguments hide a class of their name. A class may be called
// main: only a function or a variable of that name clashes with the program's entry.
bool SuitsClass(const std::string& name) {
    return IsUsable(name) && !IsGlobalName(name) && name != "ac" && name != "av";
}

// Gives the names of one scope. Those that can keep their spelling are claimed before any other is renamed.
class Naming {
public:
    explicit Naming(NameSpace& names) : names(names) {}

    void Name(std::string& cppName, const std::string& name, bool canKeep) {
        if (canKeep) {
            cppName = name;
        } else {
            renamed.emplace_back(&cppName, name);
        }
    }

    void Claim(std::string& cppName, const std::string& name) {
        Name(cppName, name, IsUsable(name) && names.Claim(name));
    }

    void Finish() {
        for (auto& [cppName, name] : renamed) {
            names.Claim(name);
            *cppName = names.Fresh(std::move(name));
        }
    }

private:
    NameSpace& names;
    std::vector<std::pair<std::string*, std::string>> renamed;
};

void NameInstance(VIR_Instantiation& instance, Naming& naming, std::vector<VIR_Instantiation*>& unnamed) {
    const VIR_Identifier* label = instance.GetLabel();
    const VIR_Identifier* type = instance.GetNameNode();
    if (!label || (type && type->GetNameText() == label->GetNameText())) return unnamed.push_back(&instance);
    naming.Claim(instance.memberName, label->GetNameText());
}

void NameMembers(VIR_ModuleDeclaration& module) {
    NameSpace& names = module.names;
    names.Reserve(module.variables.size() + module.instances.size());
    names.Claim(module.cppName);
    Naming naming(names);
    std::vector<VIR_Declaration*> locals;  // of blocks and routines, but no result of a function
    for (VIR_Declaration* variable : module.variables) {
        if (!variable->localTo) {
            naming.Claim(variable->cppName, variable->GetNameText());
        } else if (variable->localTo != variable) {
            locals.push_back(variable);
        }
    }
    // The parameters of blocks and routines are members too, and come after the module's own.
    std::unordered_set<std::string_view> parameterNames{module.cppName};
    for (VIR_ParameterDeclaration* parameter : module.parameters) {
        parameterNames.insert(parameter->GetNameText());
        if (!parameter->localTo) naming.Claim(parameter->cppName, parameter->GetNameText());
    }
    for (VIR_TaskDeclaration* routine : module.routines) naming.Claim(routine->cppName, routine->GetNameText());
    std::vector<VIR_Instantiation*> unnamed;
    for (VIR_Instantiation* instance : module.instances) NameInstance(*instance, naming, unnamed);
    for (VIR_ParameterDeclaration* parameter : module.parameters) {
        if (parameter->localTo) naming.Claim(parameter->cppName, parameter->GetNameText());
    }
    // A local may hide a member as it does in Verilog, but not a parameter, which widths name.
    for (VIR_Declaration* local : locals) {
        const std::string& name = local->GetNameText();
        naming.Name(local->cppName, name, IsUsable(name) && parameterNames.count(name) == 0);
        names.Claim(name);
    }
    naming.Finish();

    for (VIR_Instantiation* instance : unnamed) {
        const auto* gate = As<VIR_GateInstantiation>(instance);
        if (gate && !gate->IsTranslated()) continue;
        instance->memberName = names.Fresh(
            gate ? gate->GetDefaultName() : Join(instance->GetNameNode()->GetNameText(), '_', instance->GetLine()));
    }
    NameSpace labels;
    for (VIR_BlockOfStatement* block : module.namedBlocks)
        block->label = labels.Fresh(block->GetBlockid()->GetNameText());
}

void NameMembers(VIR_UDPDeclaration& primitive) {
    NameSpace names;
    names.Claim(primitive.cppName);
    Naming naming(names);
    const auto claim = [&](VIR_Declaration* port) {
        if (port && port->GetNameNode()) naming.Claim(port->cppName, port->GetNameText());
    };
    claim(primitive.GetOutputPort());
    for (VIR_Declaration* input : Each(primitive.GetInputPorts())) claim(input);
    for (VIR_Declaration* other : Each(primitive.GetPortDeclarations())) claim(other);
    naming.Finish();
    primitive.stateName = names.Fresh("udp_state");
    primitive.entryName = names.Fresh("entry");
}

}  // namespace

std::string NameSpace::Fresh(std::string wanted) {
    // No suffix frees the names that C++ keeps for its implementation, and no name begins with a digit.
    if (IsReservedWithSuffix(wanted) || (wanted[0] >= '0' && wanted[0] <= '9')) wanted.insert(0, "v");
    if (IsUsable(wanted) && Claim(wanted)) return wanted;
    for (int& suffix = lastSuffix[wanted];;) {
        std::string name = ++suffix == 1 ? wanted + '_' : Join(wanted, '_', suffix);
        if (IsUsable(name) && Claim(name)) return name;
    }
}

const std::string& NameSpace::Shared(const std::string& wanted, const std::string& purpose) {
    return Share(wanted, {purpose}).name;
}

NameSpace::Sharing NameSpace::Share(const std::string& wanted, std::initializer_list<std::string_view> purpose) {
    key.clear();
    Append(key, wanted, ' ');
    for (const std::string_view piece : purpose) key += piece;
    const std::size_t position = sharingKeys.Insert(key);
    const bool isNew = position == sharedNames.size();
    if (isNew) sharedNames.push_back(Fresh(wanted));
    return {sharedNames[position], isNew};
}

bool IsTakenInModel(const std::string& name, const VIR_ModuleDeclaration& module) {
    if (!IsUsable(name) || IsGlobalName(name) || IsModuleMember(name) || module.names.IsTaken(name)) return true;
    for (const VIR_Declaration* description : Each(module.design->GetDescriptionList())) {
        if (description->cppName == name) return true;
    }
    return false;
}

void NameDescriptions(const VIR_List<VIR_Declaration>* descriptions) {
    NameSpace classes;
    Naming naming(classes);
    for (VIR_Declaration* description : Each(descriptions)) {
        const std::string& name = description->GetNameText();
        naming.Name(description->cppName, name, SuitsClass(name) && classes.Claim(name));
    }
    naming.Finish();
    for (VIR_Declaration* description : Each(descriptions)) {
        if (auto* module = As<VIR_ModuleDeclaration>(description)) NameMembers(*module);
        if (auto* primitive = As<VIR_UDPDeclaration>(description)) NameMembers(*primitive);
    }
}

}  // namespace yelt
