/*
 * Builds the source root, modules and generate constructs from the pieces the parser hands over,
 * and keeps the effect of directives in the parser's state. A time scale travels in three steps:
 * SetTimeScale stores it, BeginModule copies it when a module starts, and MakeModule puts the copy
 * on the finished module. Between those two calls AddModuleItem collects the module's items and
 * releases parser memory after each one. Names that modules, loops and blocks hold therefore go
 * through KeepName, which takes them out of the short-lived nodes.
 */
#include "parser/build_design.h"

#include <limits>

#include "parser/build_expressions.h"
#include "parser/number_parts.h"

namespace yelt {
namespace {

// Spellings are compared exactly, so `NS` doesn't match `ns`. Both `s` and `sec` give VR_S_TB.
constexpr std::pair<std::string_view, TimeBase> timeUnits[] = {
    {"s", VR_S_TB},   {"sec", VR_S_TB}, {"ms", VR_MS_TB}, {"us", VR_US_TB},
    {"ns", VR_NS_TB}, {"ps", VR_PS_TB}, {"fs", VR_FS_TB},
};

// Reads the digits in base ten, whatever base the number itself records. The largest int is passed
// as the limit because the result is cast to int; when no value comes back, the magnitude is 0.
int Magnitude(const VIR_Number& number) {
    const auto value = ValueOfDigits(number.GetDigits(), VR_DECIMAL_BASE, std::numeric_limits<int>::max());
    return static_cast<int>(value.value_or(0));
}

}  // namespace

// The tree is handed over through parser.root, not returned, and a second call would replace the
// first root.
void MakeRoot(verilog_parser& parser, DeclarationList* descriptions) {
    parser.root = parser.New<VIR_SourceText>();
    parser.root->SetDescriptionList(descriptions);
}

bool BeginModule(verilog_parser& parser, bool isMacro) {
    // Saved at the start of the module, so that a time scale directive read before MakeModule runs
    // changes parser.timeScale but not the module already begun.
    parser.moduleTimeScale = parser.timeScale;
    return isMacro;
}

VIR_Declaration* MakeModule(verilog_parser& parser, bool isMacro, DeclarationList* parameters, VIR_Identifier* name,
                            DeclarationList* ports, ItemList* items) {
    auto* module = parser.New<VIR_ModuleDeclaration>();
    module->SetIsMacro(isMacro);
    // Uses the copy made by BeginModule, which must have run for this module; otherwise the scale
    // of an earlier one would be taken.
    module->SetTimeScale(parser.moduleTimeScale);
    module->SetListOfParameters(parameters);
    module->SetNameNode(KeepName(parser, name));
    module->SetListOfPorts(ports);
    module->SetOtherItems(items);
    return module;
}

// The list is on top of the parser's stack now, so every node younger than it is either inside it or of no use, and
// no held record is in use. A declaration, an assignment or an instantiation comes as a list of one or more, whose
// elements stand among the items themselves, as elaboration would have them: the list is let go while it is at hand.
ItemList* AddModuleItem(verilog_parser& parser, ItemList* items, VIR* item) {
    if (const auto* nested = As<ListNode>(item)) {
        // `wire a, b;` comes as a list of two declarations and adds two items, in source order.
        for (std::size_t index = 0; index < nested->GetSize(); ++index) items->Add(&nested->ElementAt(index));
    } else {
        Extend(items, item);
    }
    // Has to follow the additions above: the release spares what the list holds, and an element
    // not yet added would be lost with its nested list.
    parser.pool.ReleaseAfter(*items);
    parser.DropRecords();
    parser.ForgetShortLived();
    return items;
}

TimeBase TimeUnitNamed(verilog_parser& parser, const VIR_Identifier& name) {
    for (const auto& [spelling, unit] : timeUnits) {
        if (name.GetNameText() == spelling) return unit;
    }
    return parser.Reject(message::badTimeUnit);
}

void SetTimeScale(verilog_parser& parser, const VIR_Number& unit, TimeBase unitCode, const VIR_Number& precision,
                  TimeBase precisionCode) {
    // For 1 ns with a precision of 10 ps this stores {1, VR_NS_TB, 10, VR_PS_TB, true}. Modules
    // see it from the next BeginModule on.
    parser.timeScale = {Magnitude(unit), unitCode, Magnitude(precision), precisionCode, true};
}

void SetDefaultNetType(verilog_parser& parser, const VIR_Identifier& name) {
    if (name.GetNameText() == "none") parser.defaultNetType = VR_NONE_NET;
}

VIR* MakeGenerateRegion(verilog_parser& parser, ItemList* items) {
    auto* region = parser.New<VIR_GenerateInstantiation>();
    region->SetItems(items);
    return region;
}

VIR* MakeGenerateConditional(verilog_parser& parser, VIR_Expression* condition, VIR* ifItem, VIR* elseItem) {
    auto* conditional = parser.New<VIR_GenerateConditional>();
    conditional->SetCondition(condition);
    conditional->SetIfItem(ifItem);
    conditional->SetElseItem(elseItem);
    return parser.Nested(conditional);
}

VIR* MakeGenerateLoop(verilog_parser& parser, VIR_Assignment* init, VIR_Expression* condition, VIR_Assignment* step,
                      VIR_Identifier* name, ItemList* items) {
    auto* loop = parser.New<VIR_GenerateLoop>();
    loop->SetInit(init);
    loop->SetCondition(condition);
    loop->SetIter(step);
    // KeepName passes a null name through, so a loop without a label needs no case of its own.
    // MakeGenerateBlock relies on the same.
    loop->SetBlockid(KeepName(parser, name));
    loop->SetItems(items);
    return parser.Nested(loop);
}

VIR* MakeGenerateBlock(verilog_parser& parser, VIR_Identifier* name, ItemList* items) {
    auto* block = parser.New<VIR_GenerateBlock>();
    block->SetBlockid(KeepName(parser, name));
    block->SetItems(items);
    return parser.Nested(block);
}

VIR* MakeGenerateCase(verilog_parser& parser, VIR_Expression* selector, VIR_List<VIR_GenerateCaseItem>* items) {
    auto* choice = parser.New<VIR_GenerateCase>();
    choice->SetSelector(selector);
    choice->SetItems(items);
    return parser.Nested(choice);
}

VIR_GenerateCaseItem* MakeGenerateCaseItem(verilog_parser& parser, ExpressionList* labels, VIR* item) {
    auto* caseItem = parser.New<VIR_GenerateCaseItem>();
    caseItem->SetExps(labels);
    // It is the null pointer that marks the default item; a list that is present but empty
    // doesn't.
    caseItem->SetIsDefault(!labels);
    caseItem->SetItem(item);
    return caseItem;
}

}  // namespace yelt
