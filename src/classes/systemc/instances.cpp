// Instances of modules and of user-defined primitives.
#include <unordered_map>

#include "classes/systemc/expression.h"
#include "classes/systemc/marking.h"
#include "classes/systemc/parameters.h"
#include "classes/systemc/port_actuals.h"
#include "classes/systemc/references.h"

namespace yelt {
namespace {

// SystemC binds at most so many ports by position.
constexpr std::size_t mostPositionalPorts = 64;

// Upper-casing can make two names equal that differed only in case, so underscores are appended
// until the module's list of object names accepts the result. Members u1 and U1, declared in that
// order, become u1("U1") and U1("U1_").
void EmitInitialiser(Output& out, const VIR2SystemC_Instantiation& instance) {
    std::string objectName = UpperCase(instance.memberName);
    while (!instance.GetEnclosingModule()->text.objectNames.Add(objectName)) objectName += '_';
    out.Add(instance.memberName, "(\"", objectName, "\")");
}

// A member of the same name would hide the class.
std::string ClassText(const VIR_Declaration& description, const VIR_ModuleDeclaration& user) {
    // The leading :: looks the class up at global scope, past any member of the enclosing class. A
    // module that names itself keeps the plain name.
    return user.names.IsTaken(description.cppName) && &description != &user ? "::" + description.cppName
                                                                            : description.cppName;
}

void IncludeHeader(const VIR& description, VIR_ModuleDeclaration& user) {
    // The exchange remembers the latest description, so a run of instances of one module, as in a
    // netlist, works out the file stem once. A module that returns after another one reaches Add
    // again.
    if (std::exchange(user.text.lastInstantiated, &description) != &description)
        user.text.instanceHeaders.Add(user.design->GetFileStem(description));
}

// The refusals go into the output as error lines ahead of the declaration, which the callers still
// write.
void EmitRefusals(Output& out, const VIRBase_Instantiation& instance, std::string_view problem) {
    if (instance.GetMsb()) out.Add(ErrorLine("Array of instances is not supported!"));
    if (!problem.empty()) out.Add(ErrorLine(problem));
}

std::string WithoutTrailingComma(std::string text) {
    // Callers put a comma after each item, so exactly one character has to go. An empty list stays
    // empty.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

// The result has one slot for each listed parameter, in declared order, and null where this
// instance gives no value. With parameters A, B, C, the value 4 by position and 9 by name for C,
// it is {4, null, 9}. The module must be declared, since its lists are read without a check.
std::vector<VIR_Expression*> VIR2SystemC_ModuleInstantiation::GetOverrides() const {
    const VIR_List<VIR_Declaration>* parameters = instantiatedModule->GetListOfParameters();
    std::vector<VIR_Expression*> overrides(SizeOf(parameters));
    // The bound leaves out surplus values, so they can not write past the slots. OverrideProblem
    // reports them.
    for (std::size_t index = 0; index < std::min(overrides.size(), SizeOf(GetParameterValues())); ++index) {
        if (!IsPlaceholder(GetParameterValues()->GetItem(index)))
            overrides[index] = GetParameterValues()->GetItem(index);
    }
    // Defparams come last in the list, and win.
    for (const VIR_PortDeclaration* named : Each(GetParameterNames())) {
        // A name that the module lacks is passed over here and reported by OverrideProblem.
        // CollectItems fills parameterPositions before it collects ports and body items, so a
        // position found here lies within the slots.
        const auto found = instantiatedModule->parameterPositions.find(named->GetNameText());
        if (found != instantiatedModule->parameterPositions.end() && !IsPlaceholder(named->GetPortExp()))
            overrides[found->second] = named->GetPortExp();
    }
    return overrides;
}

// Returns the first problem found, or an empty text. The test for an undeclared module must stay
// first, because everything after it reads the module.
std::string VIR2SystemC_ModuleInstantiation::OverrideProblem() const {
    if (!instantiatedModule)
        return SizeOf(GetParameterNames()) != 0
                   ? "Parameters of a module that is not declared can not be given by name!"
                   : "";
    if (instantiatedModule == GetEnclosingModule()) return "Recursive Instantiation not allowed!";
    if (SizeOf(GetParameterValues()) > SizeOf(instantiatedModule->GetListOfParameters()))
        return "Instance has more parameter values than its module has parameters!";
    for (const VIR_PortDeclaration* named : Each(GetParameterNames())) {
        if (instantiatedModule->parameterPositions.count(named->GetNameText()) == 0)
            return Join("Module has no parameter ", named->GetNameText(), '!');
    }
    // Slots line up with the front of parameters, because CollectItems collects the listed
    // parameters before any that the body declares.
    const std::vector<VIR_Expression*> overrides = GetOverrides();
    for (std::size_t index = 0; index < overrides.size(); ++index) {
        const VIR_ParameterDeclaration& parameter = *instantiatedModule->parameters[index];
        // Only a template parameter can differ between instances of one class. A slot that stayed
        // null is no override and is accepted for either kind.
        if (overrides[index] && !parameter.IsTemplateParameter())
            return Join("Parameter ", parameter.GetNameText(), " is a constant member and can not be overridden!");
    }
    return {};
}

std::string VIR2SystemC_ModuleInstantiation::ParameterClause() const {
    std::string arguments;
    if (!instantiatedModule) {
        // With no declaration to consult, the values are passed on in the order written, and
        // without values there is no clause at all.
        for (VIR_Expression* value : Each(GetParameterValues())) Append(arguments, Enclosed(OwnValue(*value)), ',');
        return arguments.empty() ? "" : Join('<', WithoutTrailingComma(arguments), '>');
    }
    // A class that is no template must not get angle brackets, while a template gets them even
    // when nothing is passed: the result is then <>, which C++ requires for a member that uses the
    // defaults only.
    if (!instantiatedModule->isTemplate) return {};
    std::vector<TypedValue> definitions;
    {
        // The definitions have to be read while the context of this instance is in force. It ends
        // with this block, before the argument list is built.
        const InstanceContext context(Cast<VIR_ModuleInstantiation>(*this));
        for (const VIR_ParameterDeclaration* parameter : instantiatedModule->parameters) {
            if (parameter->IsTemplateParameter()) definitions.push_back(parameter->GetDefinition());
        }
    }
    // Values by position leave the rest to the template's defaults; values by name spell them out.
    const std::size_t count =
        SizeOf(GetParameterNames()) != 0 ? instantiatedModule->parameters.size() : SizeOf(GetParameterValues());
    const auto parameters = TemplateParametersOf(*instantiatedModule, definitions);
    // TemplateParametersOf can return more entries than there are definitions. C++ arguments are
    // positional and none can be skipped, so once any value is passed all entries are. Otherwise
    // only positions below count are written: of three parameters, one value by position gives one
    // argument, while an override by name gives all three.
    const bool passesTypes = parameters.size() > definitions.size() && count != 0;
    for (const auto& parameter : parameters) {
        if (passesTypes || parameter.position < count) Append(arguments, parameter.argument, ',');
    }
    return Join('<', WithoutTrailingComma(arguments), '>');
}

// Fills connections with the ordered ones first, then the named ones, then a row without an actual
// for each port left open. A later call finds the list filled and returns, so the formals noted in
// it survive.
void VIR2SystemC_ModuleInstantiation::MatchConnections() {
    if (!connections.empty()) return;
    const VIR_List<VIR_Declaration>* ports = instantiatedModule ? instantiatedModule->GetListOfPorts() : nullptr;
    std::vector<bool> isConnected(SizeOf(ports));
    connections.reserve(
        std::max(isConnected.size(), SizeOf(GetOrderedPortConnections()) + SizeOf(GetNamedPortConnections())));
    const auto connect = [&](std::size_t position, VIR_Expression* actual, const VIR_Identifier* name) {
        const bool isKnown = position < isConnected.size();
        // A port connected twice gets two rows, and the problem is only remembered for
        // DeclareMember to print. A later problem replaces an earlier one.
        if (isKnown && isConnected[position]) connectionProblem = "Port is connected more than once!";
        if (isKnown) isConnected[position] = true;
        // A placeholder beyond the last port is dropped without a problem, but a name that matches
        // no port is always one.
        if (!isKnown && instantiatedModule) {
            if (name || !IsPlaceholder(actual))
                connectionProblem = name ? Join("Module has no port ", name->GetNameText(), '!')
                                         : "Instance has more connections than its module has ports!";
            // Nothing is added here, so for a declared module the port of each row is never null.
            // NotePortWidths and DescribePorts dereference it on that ground. For an undeclared
            // module it is always null.
            return;
        }
        connections.push_back({isKnown ? ports->GetItem(position) : nullptr, name, actual, {}});
    };
    for (std::size_t position = 0; position < SizeOf(GetOrderedPortConnections()); ++position)
        connect(position, GetOrderedPortConnections()->GetItem(position), nullptr);
    // Ports are mostly named in their order. Where every port has a name of its own, the one in that place is the
    // one named if its name is the same.
    const bool areNamedApart = instantiatedModule && instantiatedModule->portPositions.size() == isConnected.size();
    std::size_t place = 0;
    for (const VIR_PortDeclaration* named : Each(GetNamedPortConnections())) {
        // The size serves as the mark for not found: connect takes any position from there on as
        // unknown.
        std::size_t position = isConnected.size();
        // This saves a hash lookup while names follow the order of the ports. For ports clk, d, q
        // and connections clk, q, d, the first matches in place, while q is compared with d,
        // differs and is looked up.
        if (areNamedApart && place < position && ports->GetItem(place)->GetNameText() == named->GetNameText()) {
            position = place;
        } else if (instantiatedModule) {
            const auto found = instantiatedModule->portPositions.find(named->GetNameText());
            if (found != instantiatedModule->portPositions.end()) position = found->second;
        }
        // The place advances after a mismatch too, so one name out of order does not spoil the
        // comparison for those after it.
        ++place;
        connect(position, named->GetPortExp(), named->GetNameNode());
    }
    // Ports left open get a row as well, so that a positional binding has an actual for each port.
    for (std::size_t position = 0; position < isConnected.size(); ++position) {
        if (!isConnected[position]) connect(position, nullptr, nullptr);
    }
}

// Records for each connection whether actual and port may differ in width, which can depend on the
// parameters of this instance.
void VIR2SystemC_ModuleInstantiation::NotePortWidths() {
    MatchConnections();
    std::vector<Width> actualWidths;
    // The actuals belong to the enclosing module, so their widths are taken before the context of
    // the instance begins. Inside it, only the shapes of the ports are read.
    for (const Connection& connection : connections)
        actualWidths.push_back(IsPlaceholder(connection.actual) ? Width() : connection.actual->GetType().width);
    const InstanceContext context(Cast<VIR_ModuleInstantiation>(*this));
    for (std::size_t index = 0; index < connections.size(); ++index) {
        Connection& connection = connections[index];
        const Width& width = actualWidths[index];
        // A width that is not known counts as different. For an actual of 8 bits, a port that is 8
        // bits wide under this instance's parameters does not differ, and one of 16 does.
        const bool differs = !width.IsKnown() || !connection.port->GetShape()->type.width.Is(width.most);
        // The first call sets the flag afresh. Later calls can raise it but not clear it, so one
        // difference seen in any call stays noted.
        connection.formal.mayDifferInWidth = differs || (areWidthsNoted && connection.formal.mayDifferInWidth);
    }
    areWidthsNoted = true;
}

// Copies what is settled about each port into the formal that the enclosing module works with.
// MarkDesign goes through children first, so usage and storage of the ports are final by then, and
// the pass in MarkItems has already matched the connections.
void VIR2SystemC_ModuleInstantiation::DescribePorts() {
    if (!instantiatedModule) return;
    for (Connection& connection : connections) {
        const VIR_Declaration& port = *connection.port;
        Formal& formal = connection.formal;
        formal.storage = port.GetStorage();
        const auto* signal = As<VIR_SignalDeclaration>(&port);
        formal.isInout = signal && signal->GetDirection() == VR_INOUT_PORT;
        formal.isDrivenInput = signal && signal->isDrivenInside;
        // A variable output counts as driven in any case. A net does only if the module has a
        // driver for it or it is a supply.
        formal.isDriven = port.IsOutput() && (!port.IsNet() || port.usage.drivers != 0 || port.IsSupply());
        formal.hasUnusualStrength = formal.isDriven && (port.usage.hasUnusualStrength || port.IsSupply());
        formal.hasManyWriters = port.usage.writers.areMany;
    }
    // Without parameters the types are the same in each instance, and the storage copied above
    // stands.
    if (instantiatedModule->parameters.empty()) return;
    const InstanceContext context(Cast<VIR_ModuleInstantiation>(*this));
    for (Connection& connection : connections) {
        Storage& storage = connection.formal.storage;
        storage.type = connection.port->GetShape()->type;
        // A width that is open in the template may be known for this instance. Flexible storage is
        // then replaced by storage for that very type.
        if (storage.holder == Holder::Flexible && storage.type.width.IsKnown())
            storage = VectorStorageFor(storage.type);
    }
}

void VIR2SystemC_ModuleInstantiation::ForEachOutput(FunctionRef<void(VIR_Expression&, const Formal&)> visit) {
    for (const Connection& connection : connections) {
        if (connection.IsOutput() && !IsPlaceholder(connection.actual)) visit(*connection.actual, connection.formal);
    }
}

void VIR2SystemC_ModuleInstantiation::ForEachWholeOutput(
    FunctionRef<void(VIR_Declaration& port, const VIR_Declaration& net)> visit) const {
    for (const Connection& connection : connections) {
        if (!connection.IsOutput() || IsPlaceholder(connection.actual)) continue;
        const VIR_Declaration* net = DeclarationOf(*connection.actual);
        // Only a plain name is a whole net. A select such as bus[3] has a declaration too, but is
        // left out.
        if (net && connection.actual->GetKind() == NodeKind::IdExpression) visit(*connection.port, *net);
    }
}

// Each binding is made from the actual's text, either collected into one call by position or
// written as a line of its own by name.
void VIR2SystemC_ModuleInstantiation::EmitBindings(Output& out) {
    VIR_ModuleDeclaration& module = *GetEnclosingModule();
    if (instantiatedModule && instantiatedModule != &module) IncludeHeader(*instantiatedModule, module);
    out.Add('\n');
    // Connections made in order are already listed in port order, with the open ports behind them,
    // so they can be bound by position. Past the limit they go by name, except for an undeclared
    // module, whose port names are not known.
    const bool isPositional =
        GetOrderedPortConnections() && (connections.size() <= mostPositionalPorts || !instantiatedModule);
    std::string actuals;
    for (const Connection& connection : connections) {
        const std::string actual =
            connection.IsOutput()
                ? OutputPortActual(connection.actual, connection.formal, module)
                : InputPortActual(connection.actual, connection.port ? &connection.formal : nullptr, module);
        if (isPositional) {
            Append(actuals, actual, ',');
        } else {
            // Without a port the row comes from a named connection, since ordered ones to an
            // undeclared module are bound by position. Its name is therefore present.
            out.Line(2, memberName, '.',
                     connection.port ? connection.port->cppName : connection.portName->GetNameText(), '(', actual,
                     ");");
        }
    }
    if (!actuals.empty()) out.Line(2, memberName, '(', WithoutTrailingComma(actuals), ");");
}

void VIR2SystemC_ModuleInstantiation::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    switch (mode) {
        case EmitMode::MarkPass:
            // Matching has to happen in this pass, because DescribePorts and the later modes read
            // the connections without building them.
            MatchConnections();
            for (const Connection& connection : connections) {
                // Ports left open have no actual to mark.
                if (connection.actual) MarkContinuousReads(*connection.actual, *GetEnclosingModule());
            }
            return;
        case EmitMode::DeclareMember:
            // One problem is printed at most, and that of the connections goes before that of the
            // parameters.
            EmitRefusals(out, *this, connectionProblem.empty() ? OverrideProblem() : connectionProblem);
            return out.Line(indent,
                            instantiatedModule ? ClassText(*instantiatedModule, *GetEnclosingModule())
                                               : GetNameNode()->GetNameText(),
                            ParameterClause(), '\t', memberName, ';');
        case EmitMode::DeclareLocal: return EmitInitialiser(out, *this);
        case EmitMode::RegisterProcess: return EmitBindings(out);
        // These modes write nothing for an instance. With each one listed and no default, a
        // compiler that checks switches can point out a mode added later.
        case EmitMode::ArgumentType:
        case EmitMode::CollectSensitivity:
        case EmitMode::EmitStatement:
        case EmitMode::EmitValue:
        case EmitMode::EmitName:
        case EmitMode::DeclareTemporaries:
        case EmitMode::DeclareDrivingProcess:
        case EmitMode::SplitNonblocking:
        case EmitMode::EventExpression: return;
    }
}

void VIR2SystemC_UDPInstantiation::ForEachOutput(FunctionRef<void(VIR_Expression&, const Formal&)> visit) {
    // A primitive has one output, described by a default formal.
    if (!IsPlaceholder(GetOutputPortConnection())) visit(*GetOutputPortConnection(), Formal());
}

void VIR2SystemC_UDPInstantiation::EmitBindings(Output& out) const {
    VIR_ModuleDeclaration& module = *GetEnclosingModule();
    if (instantiatedModule) IncludeHeader(*instantiatedModule, module);
    // One default formal serves for all terminals, because they do not differ as the ports of a
    // module do.
    const Formal bit;
    std::string actuals = OutputPortActual(GetOutputPortConnection(), bit, module);
    // Binding is by position only: the output first, then the inputs in their order, as in
    // u1(y,a,b).
    for (VIR_Expression* input : Each(GetInputPortConnections()))
        Append(actuals, ',', InputPortActual(input, &bit, module));
    out.Add('\n');
    out.Line(2, memberName, '(', actuals, ");");
}

void VIR2SystemC_UDPInstantiation::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    switch (mode) {
        case EmitMode::MarkPass:
            if (GetOutputPortConnection()) MarkContinuousReads(*GetOutputPortConnection(), *GetEnclosingModule());
            for (VIR_Expression* input : Each(GetInputPortConnections()))
                MarkContinuousReads(*input, *GetEnclosingModule());
            return;
        case EmitMode::DeclareMember: {
            // The inputs can only be counted against a declared primitive. For any other the
            // number is accepted as written.
            const bool hasAllInputs =
                !instantiatedModule || SizeOf(instantiatedModule->GetInputPorts()) == SizeOf(GetInputPortConnections());
            EmitRefusals(out, *this, hasAllInputs ? "" : "Number of port connections is not matched!");
            return out.Line(indent,
                            instantiatedModule ? ClassText(*instantiatedModule, *GetEnclosingModule())
                                               : GetNameNode()->GetNameText(),
                            '\t', memberName, ';');
        }
        case EmitMode::DeclareLocal: return EmitInitialiser(out, *this);
        case EmitMode::RegisterProcess: return EmitBindings(out);
        case EmitMode::ArgumentType:
        case EmitMode::CollectSensitivity:
        case EmitMode::EmitStatement:
        case EmitMode::EmitValue:
        case EmitMode::EmitName:
        case EmitMode::DeclareTemporaries:
        case EmitMode::DeclareDrivingProcess:
        case EmitMode::SplitNonblocking:
        case EmitMode::EventExpression: return;
    }
}

}  // namespace yelt
