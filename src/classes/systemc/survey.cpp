// The survey of the parameter values that a design gives to its class templates.
#include <unordered_map>
#include <unordered_set>

#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/parameters.h"
#include "classes/systemc/references.h"

namespace yelt {
namespace {

// A hierarchy can double its parameter sets at every level.
constexpr std::size_t mostParameterSets = 1 << 12;
// Each visit adds this to the running total that CanAfford judges, so many cheap visits count as
// well as a few large ones.
constexpr std::size_t stepsPerVisit = 4;

// One constant index is enough: with a variable i, a[i][3] qualifies through its 3.
bool IsConstantSelect(const VIR_IdExpression& name) {
    bool hasConstantIndex = false;
    ForEachOperand(name, [&](VIR_Expression& index) { hasConstantIndex = hasConstantIndex || IsConstant(index); });
    return hasConstantIndex;
}

// Marks parameters used as more than a plain value: P in P[3], by way of the select, and P in P +
// 1, as an operand of the sum. A name returns early, so parameters in its indices are not marked
// here.
void NoteOperands(const VIR_Expression& expression) {
    const auto* name = As<VIR_IdExpression>(&expression);
    if (auto* selected = name && SelectsBits(*name) ? As<VIR_ParameterDeclaration>(name->target) : nullptr)
        selected->isOperand = true;
    if (name) return;
    ForEachOperand(expression, [](VIR_Expression& operand) {
        if (auto* parameter = As<VIR_ParameterDeclaration>(DeclarationOf(operand))) parameter->isOperand = true;
    });
}

// Only a literal or a name has the same value in every context.
void NoteDifference(VIR_BinaryExpression& difference) {
    const auto isLeaf = [](const VIR_Expression* operand) {
        const auto* number = As<VIR_Number>(operand);
        return number ? number->GetSign() != VR_MINUS_UB : Is<VIR_IdExpression>(operand) && IsConstant(*operand);
    };
    if (difference.GetBinaryOperator() != VR_MINUS_UB || !isLeaf(difference.GetLeft()) ||
        !isLeaf(difference.GetRight()))
        return;
    // An unknown value counts as -1. With 8 - 1 the note is 7; an unknown right side notes -1, and
    // an unknown left side gives -1 minus something not negative, so either way the note is below
    // zero.
    const Integer left = OwnValue(*difference.GetLeft()).known.value_or(-1);
    const Integer right = OwnValue(*difference.GetRight()).known.value_or(-1);
    difference.differences.Note(right < 0 ? -1 : left - right);
}

void NoteExpression(VIR_Expression& expression) {
    const Evaluation evaluation(expression);
    // An abandoned evaluation ends the walk here, and the operands below are not visited.
    if (evaluation.IsAbandoned()) return;
    NoteOperands(expression);
    if (auto* binary = As<VIR_BinaryExpression>(&expression)) NoteDifference(*binary);
    // A literal on the right is the same under all parameter sets, so there is nothing to collect
    // for it.
    if (auto* binary = As<VIR_BinaryExpression>(&expression); binary && !Is<VIR_Number>(binary->GetRight())) {
        const OperatorType op = binary->GetBinaryOperator();
        // The last test relies on the order of OperatorType: VR_SHR_BINARY and whatever follows it
        // in the enumeration are taken to need bounds.
        const bool needsBounds = op == VR_DIV_BINARY || op == VR_MOD_BINARY || op >= VR_SHR_BINARY;
        if (needsBounds && IsConstant(*binary->GetRight()))
            binary->rightValues.Note(CountOf(*binary->GetRight()).known.value_or(-1));
    } else if (auto* concatenation = As<VIR_Concatenation>(&expression)) {
        // The widths noted so far are set aside while GetType runs, so the width comes from the
        // present parameter set and not from earlier visits. They are then put back and the new
        // width is added to them.
        const Extremes noted = std::exchange(concatenation->widths, {});
        const int width = concatenation->GetType().width.most;
        concatenation->widths = noted;
        concatenation->widths.Note(width);
    } else if (auto* name = As<VIR_IdExpression>(&expression); name && IsConstantSelect(*name)) {
        // The flag sticks: one parameter set with an index out of range is enough, and later sets
        // do not clear it.
        name->leavesRange = name->leavesRange || Reference(*name).HasConstantIndexOutside();
    }
    ForEachOperand(expression, [](VIR_Expression& operand) { NoteExpression(operand); });
}

void NoteNode(VIR& node) {
    if (auto* expression = As<VIR_Expression>(&node)) return NoteExpression(*expression);
    // Whatever lies inside generate and specify blocks is left out of the survey.
    if (Is<VIR_Generate>(&node) || Is<VIR_SpecifyBlock>(&node)) return;
    if (auto* selection = As<VIR_CaseStatement>(&node)) selection->NoteLabels();
    node.ForEachChild([](VIR& child) { NoteNode(child); });
}

// Walks the instance tree depth first and notes, for each distinct parameter set of a module, the
// values and ranges that arise. The caller keeps the matching InstanceContext alive during Visit,
// because the notes and the key of the set are read in that context.
class Survey {
public:
    // In the context of the module's parameters.
    void Visit(VIR_ModuleDeclaration& module, bool isInstantiated) {
        // The reference outlives the recursive visits below, since inserting into an unordered_map
        // leaves references to its elements valid.
        Visits& visits = visitsOf[&module];
        // The test of isUnderWay comes first, so a module reached from inside itself stops without
        // its set being recorded. A set that was seen before stops at the failed insertion.
        if (visits.isUnderWay || !visits.parameterSets.insert(ParameterSetOf(module)).second) return;
        if (visits.parameterSets.size() > mostParameterSets) {
            // Set 4097 marks the module and ends its visit; what the first 4096 noted stays.
            module.hasTooManyInstances = true;
            return;
        }
        if (!CanFollow(module) || !CanAfford(steps += stepsPerVisit, module)) return;
        visits.isUnderWay = true;
        if (module.isTemplate) NoteModule(module, isInstantiated);
        // Instances are followed even in a module that is no template, since one further down may
        // be.
        for (VIR_Instantiation* item : module.instances) {
            auto* instance = As<VIR_ModuleInstantiation>(item);
            if (!instance || !instance->instantiatedModule) continue;
            // The port widths are noted while the context is still that of the enclosing module,
            // before the next line opens the one of the instance.
            if (module.isTemplate) instance->NotePortWidths();
            const InstanceContext context(*instance);
            Visit(*instance->instantiatedModule, isInstantiated);
        }
        visits.isUnderWay = false;
    }

private:
    struct Visits {
        std::unordered_set<std::string> parameterSets;
        bool isUnderWay = false;
    };

    // The sets are compared as text. A given signed parameter of width 8 whose value reads 5 adds
    // "=8s5;", and the same value as a default adds ":8s5;", so the two count as different sets.
    // Parameters that cannot be overridden are left out.
    static std::string ParameterSetOf(const VIR_ModuleDeclaration& module) {
        std::string set;
        for (const VIR_ParameterDeclaration* parameter : module.parameters) {
            if (!parameter->isOverridable) continue;
            const TypedValue& meaning = parameter->GetMeaning();
            const InstanceContext::Given* given = InstanceContext::Of(*parameter);
            Append(set, given && given->actual ? '=' : ':', meaning.type.width.most, meaning.type.isSigned ? 's' : 'u',
                   meaning.value.Text(), ';');
        }
        return set;
    }

    static void NoteModule(VIR_ModuleDeclaration& module, bool isInstantiated) {
        for (VIR_ParameterDeclaration* parameter : module.parameters) {
            parameter->NoteValue();
            parameter->NoteRanges(isInstantiated);
        }
        for (VIR_Declaration* variable : module.variables) variable->NoteRanges(isInstantiated);
        NoteNode(module);
    }

    std::unordered_map<const VIR_ModuleDeclaration*, Visits> visitsOf;
    std::size_t steps = 0;
};

}  // namespace

void SurveyInstances(const std::vector<VIR_ModuleDeclaration*>& modules) {
    ForgetParameterSets();
    // An instance whose instantiatedModule is null adds a null entry, which does no harm because
    // the set is asked about real modules alone.
    std::unordered_set<const VIR*> instantiated;
    for (VIR_ModuleDeclaration* module : modules) {
        for (VIR_Instantiation* item : module->instances) {
            if (auto* instance = As<VIR_ModuleInstantiation>(item)) instantiated.insert(instance->instantiatedModule);
        }
        if (!module->isTemplate) continue;
        // Notes the value each parameter has by default before the walk starts.
        const InstanceContext defaults(*module);
        for (VIR_ParameterDeclaration* parameter : module->parameters) parameter->NoteValue();
    }
    // A test bench in SystemC may instantiate any module with its defaults, so those count too, after the design's own.
    Survey survey;
    // Modules that nothing instantiates come first, and what is reached from them counts as
    // instantiated. The second pass visits the others with their defaults. A set already seen in
    // the first pass is skipped there, so the order decides which flag it is noted with.
    for (const bool isRoot : {true, false}) {
        for (VIR_ModuleDeclaration* module : modules) {
            if ((instantiated.count(module) == 0) != isRoot) continue;
            const InstanceContext defaults(*module);
            survey.Visit(*module, isRoot);
        }
    }
    for (VIR_ModuleDeclaration* module : modules) {
        module->isSurveyed = true;
        const auto isTemplateParameter = [](const VIR_ParameterDeclaration* parameter) {
            return parameter->IsTemplateParameter();
        };
        // Set after all visits are done, because Visit reads isTemplate to decide what to note.
        module->isTemplate = std::any_of(module->parameters.begin(), module->parameters.end(), isTemplateParameter);
    }
    ForgetParameterSets();
}

}  // namespace yelt
