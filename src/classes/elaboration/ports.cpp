// Merging the ports of modules, primitives, tasks and functions with the other declarations of their names.
#include <unordered_map>
#include <unordered_set>

#include "classes/elaboration/walk.h"

namespace yelt {
namespace {

// Pairs ports with the declarations of the same name, and gives the pairs port by port.
class PortMatcher {
public:
    // Both members are indexes: `port` is the number given to AddPort, and `item` is the place in
    // the list given to FindIn.
    struct Match {
        std::size_t port;
        std::size_t item;
    };

    // When two ports share a name, emplace keeps the first and ignores the second. The map holds a
    // view of the text, so the name node must outlive the matcher.
    void AddPort(const VIR_Identifier& name, std::size_t port) { ports.emplace(name.GetNameText(), port); }

    // Goes through the items once and looks up each signal, net or variable declaration by name.
    // Other items are skipped before the cast to a declaration.
    template <class Item>
    std::vector<Match> FindIn(const VIR_List<Item>& items) const {
        std::vector<Match> matches;
        for (std::size_t index = 0; index < items.GetSize() && !ports.empty(); ++index) {
            const VIR* item = items.GetItem(index);
            if (!Is<VIR_SignalDeclaration>(item) && !Is<VIR_NetDeclaration>(item) &&
                !Is<VIR_VariableDeclaration>(item)) {
                continue;
            }
            const auto port = ports.find(Cast<VIR_Declaration>(*item).GetNameText());
            if (port != ports.end()) matches.push_back({port->second, index});
        }
        // The sort must be stable, because the callers rely on the source order among declarations
        // of one port. With ports a = 0 and b = 1, the items `reg b; output a; reg a;` match as
        // {1,0}, {0,1}, {0,2} and are returned as {0,1}, {0,2}, {1,0}.
        std::stable_sort(matches.begin(), matches.end(), [](Match one, Match other) { return one.port < other.port; });
        return matches;
    }

private:
    std::unordered_map<std::string_view, std::size_t> ports;
};

using NodeSet = std::unordered_set<const VIR*>;

// Nodes are compared by address, so another declaration with the same name stays in the list.
template <class Item>
void RemoveAll(VIR_List<Item>& items, const NodeSet& unwanted) {
    if (!unwanted.empty()) items.RemoveIf([&](const VIR* item) { return unwanted.count(item) != 0; });
}

// The name inside the module, which a port with a select or a concatenation lacks.
const VIR_Identifier* InnerName(const VIR_Declaration& port) {
    const auto* undirected = As<VIR_PortDeclaration>(&port);
    if (!undirected) return port.GetNameNode();
    const VIR_IdExpression* reference = AsPlainName(undirected->GetPortExp());
    return reference ? reference->GetIdNode() : nullptr;
}

// Asked for a port that already has its signal declaration. A net fits, and so does a reg, integer
// or time variable. An array or a variable of another type does not.
bool FitsModulePort(const VIR_Declaration& declaration) {
    if (declaration.IsArray()) return false;
    const auto* variable = As<VIR_VariableDeclaration>(&declaration);
    if (!variable) return Is<VIR_NetDeclaration>(&declaration);
    const VariableType type = variable->GetVarType();
    return type == VR_REG_VARIABLE || type == VR_INTEGER_VARIABLE || type == VR_TIME_VARIABLE;
}

// The sign is only ever added, and a range that the port has already wins. `output [7:0] q; reg
// [3:0] q;` keeps [7:0], while `output q; reg signed [3:0] q;` becomes signed with [3:0].
template <class Declaration>
void TakeSignAndRange(VIR_SignalDeclaration& port, const Declaration& declaration) {
    if (declaration.GetIsSigned()) port.SetIsSigned(true);
    if (port.GetMsb()) return;
    port.SetMsb(declaration.GetMsb());
    port.SetLsb(declaration.GetLsb());
}

void MergeVariable(VIR_SignalDeclaration& port, const VIR_VariableDeclaration& variable) {
    port.SetVarType(variable.GetVarType());
    if (const auto* reg = As<VIR_RegisterDeclaration>(&variable)) TakeSignAndRange(port, *reg);
    // A name node that carries an expression replaces the name node of the port, or the expression
    // would be lost with the merged declaration. The location must be set first, as it is read
    // from the name node that is about to be replaced.
    if (auto* name = As<VIR_RegisterIdentifier>(variable.GetNameNode()); name && name->GetExp()) {
        name->SetSourceLocation(port.GetNameNode()->GetLocation());
        port.SetNameNode(name);
    }
}

// `output y; wire y = a & b;` leaves a port y of net type wire and the assignment `y = a & b`. The
// reference on the left is built anew from the text of the name, while value, delay and strength
// are those of the net.
Ref<VIR_ContinuousAssignment> ToAssignment(const VIR_DrivingNetDeclaration& net) {
    auto assignment = CreateAt<VIR_ContinuousAssignment>(net);
    auto name = CreateAt<VIR_Identifier>(net);
    name->SetNameText(net.GetNameText());
    auto reference = CreateAt<VIR_IdExpression>(net);
    reference->SetIdNode(std::move(name));
    assignment->SetLval(std::move(reference));
    assignment->SetExp(net.GetExp());
    assignment->SetDelay(net.GetDelay());
    assignment->SetDrvst(net.GetDrvst());
    assignment->SetImplicitNets(false);
    return assignment;
}

// The result is the assignment that takes the place of a net with a value.
Ref<VIR> MergeNet(VIR_SignalDeclaration& port, const VIR_NetDeclaration& net) {
    port.SetNetType(net.GetNetType());
    TakeSignAndRange(port, net);
    if (const auto* driving = As<VIR_DrivingNetDeclaration>(&net)) return ToAssignment(*driving);
    // A plain net has no assignment to carry its delay, so the port keeps it.
    if (net.GetDelay()) port.netDelay = net.GetDelay();
    return nullptr;
}

}  // namespace

// Needs the flattened item list, since the matches are indexes into it. It must also run before
// the items are declared, so that the scope learns the ports in their final form.
void VIRCodeGen_ModuleDeclaration::MergePorts() {
    VIR_List<VIR_Declaration>* ports = GetListOfPorts();
    VIR_List<VIR>& items = *GetOtherItems();
    PortMatcher matcher;
    for (std::size_t index = 0; index < SizeOf(ports); ++index) {
        if (const VIR_Identifier* portName = InnerName(*ports->GetItem(index))) matcher.AddPort(*portName, index);
    }
    NodeSet merged;
    for (const auto [portIndex, itemIndex] : matcher.FindIn(items)) {
        // The port is read from the list again for each match, because an earlier match may have
        // replaced it. For `module m(q); output q; reg q;` the first match puts the output into
        // the port list, and the second turns that output into a reg.
        auto* port = As<VIR_SignalDeclaration>(ports->GetItem(portIndex));
        auto& item = Cast<VIR_Declaration>(*items.GetItem(itemIndex));
        // A port without a direction must first meet its signal declaration, so `reg q; output q;`
        // reports the reg. A port that has one takes just what FitsModulePort allows.
        if (port ? !FitsModulePort(item) : !Is<VIR_SignalDeclaration>(&item)) {
            ReportAtName(message::illegalDeclaration, item);
            continue;
        }
        if (!port) {
            ports->SetItem(portIndex, &item);
        } else if (const auto* variable = As<VIR_VariableDeclaration>(&item)) {
            MergeVariable(*port, *variable);
        } else if (Ref<VIR> assignment = MergeNet(*port, Cast<VIR_NetDeclaration>(item))) {
            // The assignment takes over the slot, so the indexes of the other matches stay right.
            // The net has left the list by then, and `continue` keeps it out of the set and from
            // being used again.
            items.SetItem(itemIndex, std::move(assignment));
            continue;
        }
        merged.insert(&item);
    }
    // Removal waits for the end of the loop, since removing an item earlier would shift the
    // indexes still to come.
    RemoveAll(items, merged);
}

void VIRCodeGen_UDPDeclaration::MergePorts() {
    VIR_List<VIR_Declaration>* items = GetPortDeclarations();
    if (!items) return;
    // The inputs come first and the output last, so one index serves both. With inputs a, b and
    // output y they are 0, 1 and 2; at the end 0 and 1 go back to the input list and 2 becomes the
    // output.
    std::vector<Ref<VIR_Declaration>> ports;
    for (VIR_Declaration* input : Each(GetInputPorts())) ports.emplace_back(input);
    ports.emplace_back(GetOutputPort());
    PortMatcher matcher;
    for (std::size_t index = 0; index < ports.size(); ++index) matcher.AddPort(*ports[index]->GetNameNode(), index);

    NodeSet merged;
    for (const auto [portIndex, itemIndex] : matcher.FindIn(*items)) {
        auto* port = As<VIR_SignalDeclaration>(ports[portIndex].get());
        VIR_Declaration* item = items->GetItem(itemIndex);
        // A declaration that fits neither case stays in the list, and is declared, elaborated and
        // checked from there.
        if (!port && Is<VIR_SignalDeclaration>(item)) {
            ports[portIndex] = item;
            merged.insert(item);
        } else if (port && Is<VIR_RegisterDeclaration>(item)) {
            port->SetVarType(VR_REG_VARIABLE);
            merged.insert(item);
        }
    }
    RemoveAll(*items, merged);
    for (std::size_t index = 0; index + 1 < ports.size(); ++index) GetInputPorts()->SetItem(index, ports[index]);
    SetOutputPort(ports.back());
}

void VIRCodeGen_TaskDeclaration::MergePorts() {
    VIR_List<VIR_Declaration>& items = *GetDecl();
    PortMatcher matcher;
    for (std::size_t index = 0; index < items.GetSize(); ++index) {
        // Here the ports stand in the same list as the declarations to merge. Each signal
        // declaration counts as an argument, and the count is what calls are compared with.
        if (!Is<VIR_SignalDeclaration>(items.GetItem(index))) continue;
        matcher.AddPort(*items.GetItem(index)->GetNameNode(), index);
        ++portCount;
    }
    NodeSet merged;
    for (const auto [portIndex, itemIndex] : matcher.FindIn(items)) {
        // Every port also matches itself, as it is an item of the list too.
        if (itemIndex == portIndex) continue;
        const VIR_Declaration& item = *items.GetItem(itemIndex);
        if (Is<VIR_SignalDeclaration>(&item)) {
            ReportAtName(message::argumentRedeclared, item);
        } else if (itemIndex < portIndex || item.IsArray()) {
            ReportAtName(message::illegalDeclaration, item);
        } else {
            MergeVariable(Cast<VIR_SignalDeclaration>(*items.GetItem(portIndex)), Cast<VIR_VariableDeclaration>(item));
            merged.insert(&item);
        }
    }
    RemoveAll(items, merged);
}

}  // namespace yelt
