#include "classes/systemc/marking.h"

#include <unordered_map>
#include <unordered_set>

#include "classes/systemc/assignment.h"
#include "classes/systemc/data_flow.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/four_state.h"
#include "classes/systemc/port_actuals.h"
#include "classes/systemc/processes.h"
#include "classes/systemc/references.h"
#include "support/options.h"

namespace yelt {
namespace {

using Modules = std::vector<VIR_ModuleDeclaration*>;

void Collect(VIR_ModuleDeclaration& module, VIR& item, VIR* owner, bool isAutomatic) {
    if (auto* routine = As<VIR_TaskDeclaration>(&item)) {
        module.routines.push_back(routine);
        routine->localTo = routine;
        routine->isAutomatic = routine->GetIsAutomatic();
        if (Is<VIR_FunctionDeclaration>(routine)) module.variables.push_back(routine);
        for (VIR_Declaration* local : Each(routine->GetDecl())) Collect(module, *local, routine, routine->isAutomatic);
        if (routine->GetSt()) Collect(module, *routine->GetSt(), routine, routine->isAutomatic);
    } else if (auto* parameter = As<VIR_ParameterDeclaration>(&item)) {
        parameter->localTo = owner;
        parameter->position = module.parameters.size();
        module.parameters.push_back(parameter);
    } else if (Is<VIR_NetDeclaration>(&item) || Is<VIR_SignalDeclaration>(&item) ||
               Is<VIR_VariableDeclaration>(&item)) {
        auto& variable = Cast<VIR_Declaration>(item);
        variable.localTo = owner;
        variable.isAutomatic = isAutomatic;
        module.variables.push_back(&variable);
    } else if (auto* instance = As<VIR_Instantiation>(&item)) {
        module.instances.push_back(instance);
    } else if (const auto* conditional = As<VIR_ConditionalStatement>(&item)) {
        // The commonest statements hold declarations and blocks only in their own statements.
        for (VIR_Statement* branch : {conditional->GetThenSt(), conditional->GetElseSt()}) {
            if (branch) Collect(module, *branch, owner, isAutomatic);
        }
    } else if (const auto* control = As<VIR_ProceduralTimingControl>(&item)) {
        if (control->GetSt()) Collect(module, *control->GetSt(), owner, isAutomatic);
    } else if (const auto* choice = As<VIR_CaseItem>(&item)) {
        if (choice->GetSt()) Collect(module, *choice->GetSt(), owner, isAutomatic);
    } else if ((Is<VIR_Statement>(&item) && !Is<VIR_Assignment>(&item)) || Is<ListNode>(&item)) {
        auto* block = As<VIR_BlockOfStatement>(&item);
        if (block && block->GetBlockid()) module.namedBlocks.push_back(block);
        // An expression holds no declaration and no statement.
        item.ForEachChild([&](VIR& child) {
            if (!Is<VIR_Expression>(&child)) Collect(module, child, block ? block : owner, isAutomatic);
        });
    }
}

// Each module after those that it instantiates.
Modules ChildrenFirst(const Modules& modules) {
    Modules ordered;
    std::unordered_set<const VIR*> seen;
    std::vector<std::pair<VIR_ModuleDeclaration*, std::size_t>> path;
    for (VIR_ModuleDeclaration* root : modules) {
        if (seen.insert(root).second) path.emplace_back(root, 0);
        while (!path.empty()) {
            auto& [module, next] = path.back();
            if (next == module->instances.size()) {
                ordered.push_back(module);
                path.pop_back();
            } else if (auto* instance = As<VIR_ModuleInstantiation>(module->instances[next++])) {
                if (instance->instantiatedModule && seen.insert(instance->instantiatedModule).second)
                    path.emplace_back(instance->instantiatedModule, 0);
            }
        }
    }
    return ordered;
}

// A recursive routine sees its own effects, so they are worked out again until they stop growing.
void SummarizeRoutines(VIR_ModuleDeclaration& module) {
    for (std::size_t known = 0;;) {
        DataFlow::hasMetRecursion = false;
        std::size_t found = 1;
        for (VIR_TaskDeclaration* routine : module.routines) {
            const Effects& effects = Summarize(*routine);
            found += effects.early.size() + effects.writes.size() + effects.late.size() + effects.waits +
                     effects.hasDelay + effects.showsEachRun;
        }
        if (!DataFlow::hasMetRecursion || found <= std::exchange(known, found)) return;
        for (VIR_TaskDeclaration* routine : module.routines) routine->summary = VIR_TaskDeclaration::Summary::Missing;
    }
}

void MarkItems(VIR_ModuleDeclaration& module) {
    for (VIR_Declaration* variable : module.variables) {
        const VIR_Expression* value = variable->GetInitialValue();
        variable->usage.isSetAtStart |= value != nullptr;
        variable->isFourState |= variable->GetResolvedNetType() == VR_TRI_NET || (value && HasHighImpedance(*value));
        if (value)
            (Is<VIR_StringExpression>(value) && value->GetType().width.most <= variable->GetShape()->type.width.least
                 ? variable->usage.holdsText
                 : variable->usage.isUsedAsBits) = true;
    }
    SummarizeRoutines(module);
    Output unused;
    for (VIR* item : Each(module.GetOtherItems())) {
        if (Is<VIR_Statement>(item) || Is<VIR_Instantiation>(item) || Is<VIR_DrivingNetDeclaration>(item))
            item->EmitDeclarations(unused, EmitMode::MarkPass, 0, emptyNameList);
    }
}

void MarkImplicitReads(VIR_ModuleDeclaration& module) {
    for (VIR_EventControl* control : module.eventControls) {
        auto& reads = control->implicitReads;
        // A process is never woken by its own blocking assignments.
        const auto isOwn = [](const VIR_EventControl::ImplicitRead& read) {
            return read.isWrittenHere && !DeclarationOf(*read.name)->usage.laterWriters.areMany;
        };
        reads.erase(std::remove_if(reads.begin(), reads.end(), isOwn), reads.end());
        for (const auto& read : reads) MarkSignal(DeclarationOf(*read.name));
    }
}

// A process of its own would still sleep through the events that come during its delay. Only a clock that the design
// does not make itself is taken to be slower than that.
void ScheduleSplitAssignments(VIR_ModuleDeclaration& module) {
    for (VIR_BlockingAssignment* assignment : module.splitAssignments) {
        const VIR_Always* always = assignment->alwaysProcess;
        if (always && (module.design->hasStimulus || !WaitsForEdge(*always))) assignment->ScheduleAhead();
    }
}

void MakeNetsFourState(VIR_Expression& target) {
    ForEachTarget(target, [](VIR_IdExpression& name) {
        if (VIR_Declaration* net = DeclarationOf(name); net && net->IsNet()) net->isFourState = true;
    });
}

bool IsInout(const VIR_Declaration* net) {
    const auto* port = As<VIR_SignalDeclaration>(net);
    return port && port->IsNet() && port->GetDirection() == VR_INOUT_PORT;
}

// Whether a net has become four-state because it copies a driver that can be z. A bus that is read is no driver.
bool PassOnHighImpedance(VIR_ModuleDeclaration& module) {
    bool hasChanged = false;
    for (VIR* item : Each(module.GetOtherItems())) {
        const auto* assignment = As<VIR_ContinuousAssignment>(item);
        auto* declared = As<VIR_DrivingNetDeclaration>(item);
        VIR_Declaration* net = assignment ? DeclarationOf(*assignment->GetLval()) : declared;
        if (!net || !net->IsNet() || net->isFourState) continue;
        const VIR_Expression& value = assignment ? *assignment->GetExp() : *declared->GetExp();
        net->isFourState = IsInout(net) ? HasFourStates(value) : AnyPassedOn(value, [](const VIR_Expression& part) {
            const auto* call = As<VIR_FunctionCall>(&part);
            const VIR_Declaration* source = call ? call->calledFunction : DeclarationOf(part);
            return source && source->isFourState && !IsInout(source) &&
                   source->usage.drivers == (source->IsNet() ? 1 : 0);
        });
        hasChanged = hasChanged || net->isFourState;
    }
    return hasChanged;
}

// The bits that a module leaves undriven must be z where others drive the net of its output.
void NoteSharedOutputs(VIR_ModuleDeclaration& module) {
    std::unordered_map<const VIR_Declaration*, std::vector<VIR_Declaration*>> outputsOf;
    for (VIR_Instantiation* item : module.instances) {
        auto* instance = As<VIR_ModuleInstantiation>(item);
        if (!instance) continue;
        instance->ForEachWholeOutput([&](VIR_Declaration& port, const VIR_Declaration& net) {
            if (!net.GetShape()->type.width.Is(1)) outputsOf[&net].push_back(&port);
        });
    }
    for (const auto& [net, outputs] : outputsOf) {
        for (VIR_Declaration* output : outputs)
            output->usage.isShared |= outputs.size() > 1 || net->usage.drivers != 0 || net->usage.isShared;
    }
}

// A net is four-state where drivers must be able to give way to each other.
void ResolveNets(VIR_ModuleDeclaration& module) {
    for (VIR_Instantiation* instance : module.instances) {
        instance->ForEachOutput([&](VIR_Expression& actual, const Formal& formal) {
            if (!IsJoined(actual, formal)) return;
            if (formal.isDriven) NoteDriver(actual, formal.hasUnusualStrength);
            if (formal.storage.IsFourState()) MakeNetsFourState(actual);
        });
    }
    // An input that the module drives as well is an inout: its value is what all its drivers make of it.
    for (VIR_Declaration* port : Each(module.GetListOfPorts())) {
        auto* input = As<VIR_SignalDeclaration>(port);
        if (input && input->GetPortType() == VR_INPUT_PORT && input->IsNet() && input->usage.drivers != 0)
            input->isDrivenInside = input->isFourState = true;
    }
    for (VIR_Declaration* net : module.variables) {
        Usage& usage = net->usage;
        net->isFourState |= usage.drivers > 1 && usage.isDrivenWhole && !net->IsWired();
        net->isFourState |= (IsInout(net) || usage.isShared) && usage.drivers > 0 && !usage.isDrivenWhole;
        // A supply net is a driver of its own, stronger than any other but another supply.
        const bool isSupply = net->IsSupply();
        const bool meetsOthers =
            usage.drivers + (isSupply ? 1 : 0) > 1 && (net->isFourState || net->IsWired() || isSupply);
        usage.dependsOnStrength = usage.hasOpenDriver || (meetsOthers && (usage.hasUnusualStrength || isSupply));
    }
    // The nets that a driver's z passes through may be declared in any order, and are seldom more than a few.
    constexpr int longestChain = 8;
    for (int round = 0; round < longestChain && PassOnHighImpedance(module);) ++round;
}

std::string DelayKey(VIR_ContinuousAssignment& assignment) {
    Output text;
    if (assignment.GetDelay()) assignment.GetDelay()->EmitDefinitions(text, EmitMode::EmitStatement, 0, emptyNameList);
    return text.Text();
}

// Assignments to parts of one vector, or to one wired net, share a process if they have the same delay.
void MergeAssignments(VIR_ModuleDeclaration& module) {
    std::unordered_map<const VIR_Declaration*, std::unordered_map<std::string, VIR_ContinuousAssignment*>> firstOfNet;
    for (VIR* item : Each(module.GetOtherItems())) {
        auto* assignment = As<VIR_ContinuousAssignment>(item);
        if (!assignment) continue;
        VIR_LValue& target = *assignment->GetLval();
        VIR_ContinuousAssignment* first = assignment;
        const VIR_Declaration* net = DeclarationOf(target);
        const bool isWhole = target.GetKind() == NodeKind::IdExpression;
        // The drivers of a four-state net stay apart: SystemC resolves between processes only.
        if (net && !net->isFourState && !target.GetNext() && isWhole == net->IsWired()) {
            first = firstOfNet[net].try_emplace(DelayKey(*assignment), assignment).first->second;
        }
        if (first != assignment) {
            const NetType type = net->GetResolvedNetType();
            first->mergedAssignments->Add(assignment);
            assignment->isMerged = true;
            first->isComplex = !isWhole;
            first->wiredAnd = type == VR_WAND_NET || type == VR_TRIAND_NET;
            first->wiredOr = type == VR_WOR_NET || type == VR_TRIOR_NET;
        }
        NoteNetWriter(target, *first);
        if (first != assignment && isWhole) --DeclarationOf(target)->usage.drivers;
    }
}

// Two assignments that form a latch begin at 0, where Verilog has x, and would flip in step for ever. Each must see
// what the other has just written.
void MarkFeedback(VIR_ModuleDeclaration& module) {
    std::unordered_map<VIR_Declaration*, VIR_Expression*> valueOf;
    for (VIR* item : Each(module.GetOtherItems())) {
        if (auto* net = As<VIR_DrivingNetDeclaration>(item)) valueOf.emplace(net, net->GetExp());
        const auto* assignment = As<VIR_ContinuousAssignment>(item);
        if (assignment && assignment->GetLval()->GetKind() == NodeKind::IdExpression)
            valueOf.emplace(DeclarationOf(*assignment->GetLval()), assignment->GetExp());
    }
    // Only a name of another such net can close a loop.
    struct Input {
        const VIR_Declaration* net;
        VIR_IdExpression* name;
        VIR_Declaration* input;
    };
    std::vector<Input> names;
    std::unordered_map<const VIR_Declaration*, std::vector<const VIR_Declaration*>> inputsOf;
    for (const auto& [net, value] : valueOf) {
        ForEachReference(*value, [&, net = net](VIR_IdExpression& name) {
            VIR_Declaration* input = DeclarationOf(name);
            if (valueOf.count(input) == 0) return;
            inputsOf[net].push_back(input);
            names.push_back({net, &name, input});
        });
    }
    for (const auto& [net, name, input] : names) {
        const auto inputs = inputsOf.find(input);
        if (!input || input == net || input->isFourState || inputs == inputsOf.end()) continue;
        if (std::find(inputs->second.begin(), inputs->second.end(), net) != inputs->second.end())
            name->seesBlockingWrites = input->usage.isReadAtOnce = true;
    }
}

// A number, a net, or a select of a net by numbers.
bool IsNumberOrNetSelect(const VIR_Expression& expression) {
    if (Is<VIR_Number>(&expression)) return true;
    if (!Is<VIR_NetDeclaration>(DeclarationOf(expression))) return false;
    if (expression.GetKind() == NodeKind::IdExpression) return true;
    bool isByNumbers = true;
    ForEachOperand(expression, [&](VIR_Expression& index) { isByNumbers = isByNumbers && Is<VIR_Number>(&index); });
    return isByNumbers;
}

// Such operands, and operators on them, other than a comparison that may find a net at z.
bool IsOperatorOnNetSelects(const VIR_Expression& expression) {
    if (IsNumberOrNetSelect(expression)) return true;
    const auto* binary = As<VIR_BinaryExpression>(&expression);
    if (binary ? binary->GetBinaryOperator() == VR_EQT_BINARY || binary->GetBinaryOperator() == VR_NEQT_BINARY
               : !Is<VIR_UnaryExpression>(&expression) && !Is<VIR_TrinaryExpression>(&expression))
        return false;
    bool isOnSelects = true;
    ForEachOperand(expression,
                   [&](VIR_Expression& operand) { isOnSelects = isOnSelects && IsOperatorOnNetSelects(operand); });
    return isOnSelects;
}

void NoteInstanceWriters(VIR_ModuleDeclaration& module) {
    for (VIR_Instantiation* instance : module.instances) {
        instance->ForEachOutput(
            [&](VIR_Expression& actual, const Formal& formal) { NoteOutputWriter(actual, formal, module); });
    }
}

void DecideStorage(VIR_Declaration& variable, const VIR_SourceText& design) {
    Usage& usage = variable.usage;
    usage.isReadAtOnce |= usage.isReadByWriter && usage.laterWriters.areMany && variable.IsSignal();
    // A loop index would have to be tracked, only to be a signal that nothing waits for.
    if (usage.isIndexOfTarget && !usage.isReadAtOnce && !variable.localTo) MarkSignal(&variable);
    variable.isStringValued = usage.holdsText && !usage.isUsedAsBits && Is<VIR_RegisterDeclaration>(&variable);
    if (!variable.IsSignal() || (variable.IsNet() && variable.isFourState)) return;

    usage.isScheduledAfterDelay = usage.isScheduledAfterDelay && design.hasTimedClock && design.hasEdgeEvents;
    // Those writes are made by a process of the gate header.
    if (usage.isScheduledAfterDelay || usage.isScheduledAhead) usage.writers.areMany = true;
    const bool needsSharedCopy =
        usage.isWrittenInParts && (usage.writers.areMany || usage.outlivesCopies || variable.IsArray());
    usage.isTracked = usage.isReadAtOnce || usage.isOvertaken || usage.isScheduledAfterDelay ||
                      usage.isScheduledAhead || needsSharedCopy;
    // The constructor would stay a driver of a resolved signal for ever.
    if (variable.isFourState && variable.GetInitialValue()) usage.writers.areMany = true;
}

void NameStorage(VIR_Declaration& variable, NameSpace& names) {
    const auto* function = As<VIR_FunctionDeclaration>(&variable);
    if (function && (function->IsPromoted() || function->callsItself)) {
        variable.storageName = names.Fresh(variable.cppName + "_result");
    } else if (variable.IsPromoted()) {
        const auto* block = As<VIR_BlockOfStatement>(variable.localTo);
        variable.storageName = names.Fresh(
            Join(block ? block->label : Cast<VIR_Declaration>(*variable.localTo).cppName, '_', variable.cppName));
    } else if (variable.IsPort() && variable.isFourState && !variable.IsNet() && variable.usage.writers.areMany) {
        variable.storageName = names.Fresh(variable.cppName + "_reg");
    }
}

}  // namespace

void CollectItems(VIR_ModuleDeclaration& module) {
    for (VIR_Declaration* parameter : Each(module.GetListOfParameters())) Collect(module, *parameter, nullptr, false);
    for (VIR_ParameterDeclaration* parameter : module.parameters)
        parameter->isOverridable = !translatorOptions.noParameterTemplates;
    module.isTemplate = !module.parameters.empty() && !translatorOptions.noParameterTemplates;
    for (std::size_t position = 0; position < module.parameters.size(); ++position)
        module.parameterPositions.try_emplace(module.parameters[position]->GetNameText(), position);
    std::size_t position = 0;
    for (VIR_Declaration* port : Each(module.GetListOfPorts())) {
        if (port->GetNameNode()) module.portPositions.try_emplace(port->GetNameText(), position);
        Collect(module, *port, nullptr, false);
        ++position;
    }
    for (VIR* item : Each(module.GetOtherItems())) Collect(module, *item, nullptr, false);
}

void MarkDesign(const Modules& modules) {
    const Modules ordered = ChildrenFirst(modules);
    for (VIR_ModuleDeclaration* module : ordered) MarkItems(*module);
    for (VIR_ModuleDeclaration* module : ordered) {
        MarkImplicitReads(*module);
        ScheduleSplitAssignments(*module);
    }
    for (auto parent = ordered.rbegin(); parent != ordered.rend(); ++parent) NoteSharedOutputs(**parent);
    // The ports of a module are settled before its parents look at them.
    for (VIR_ModuleDeclaration* module : ordered) {
        for (VIR_Instantiation* instance : module->instances) {
            if (auto* connected = As<VIR_ModuleInstantiation>(instance)) connected->DescribePorts();
        }
        ResolveNets(*module);
        MergeAssignments(*module);
        MarkFeedback(*module);
        NoteInstanceWriters(*module);
        for (VIR_Declaration* variable : module->variables) {
            DecideStorage(*variable, *module->design);
            NameStorage(*variable, module->names);
        }
    }
}

void NoteDriver(VIR_Expression& target, bool hasUnusualStrength) {
    ForEachTarget(target, [&](VIR_IdExpression& name) {
        VIR_Declaration* net = DeclarationOf(name);
        if (!net || !net->IsNet()) return;
        ++net->usage.drivers;
        net->usage.hasUnusualStrength |= hasUnusualStrength;
        net->usage.isDrivenWhole |= !net->IsArray() && !WritesPart(name);
    });
}

void NoteStrength(const VIR_DriveStrength* strength, VIR_Declaration* net) {
    if (!strength || !net) return;
    for (const StrengthType level : {strength->GetValue1(), strength->GetValue2()}) {
        net->usage.hasUnusualStrength |= level != VR_STRONG0_STRENGTH && level != VR_STRONG1_STRENGTH;
        net->usage.hasOpenDriver |= level == VR_HIGHZ0_STRENGTH || level == VR_HIGHZ1_STRENGTH;
    }
}

void NoteNetWriter(VIR_Expression& target, const VIR& writer) {
    ForEachTarget(target, [&](VIR_IdExpression& name) {
        VIR_Declaration* net = DeclarationOf(name);
        if (!net) return;
        net->usage.writers.Note(&writer);
        net->usage.isWrittenInParts |= WritesPart(name);
    });
}

void MarkContinuousReads(VIR_Expression& expression, VIR_ModuleDeclaration& module) {
    // The most common cases by far, in a netlist and at the selects of a bus, mark nothing.
    if (IsOperatorOnNetSelects(expression)) return;
    DataFlow flow(module, nullptr);
    flow.MarkAndWalkCalls(expression);
    for (const DataFlow::Step& step : flow.GetSteps()) {
        if (step.access.IsWrite()) step.access.variable->usage.writers.Note(&expression);
    }
}

}  // namespace yelt
