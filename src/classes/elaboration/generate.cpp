// Generate constructs, whose names are bound although they are not expanded.
#include "classes/elaboration/walk.h"

namespace yelt {
namespace {

// What a branch declares without a block around it stands in no scope, so nothing can refer to it.
void ElaborateBranch(VIRCodeGen_Block& scope, VIR* item) {
    ElaborateIn(scope, item);
    // Applying a defparam reads the bindings in its left-hand side, so the item must have been
    // elaborated before.
    ApplyDefParams(item);
}

}  // namespace

void VIRCodeGen_Generate::ElaborateItems(VIR_List<VIR>& items, VIR_Identifier* blockName) {
    // The scope is opened before anything is declared in it. The block's own name goes in as well,
    // so that the items can refer to the block they stand in.
    innerScope.Open(*this);
    innerScope.DeclareBlock(blockName, *this);
    // All items are placed and declared before the first is elaborated, so that one may refer to
    // another further down.
    for (VIR* item : items) {
        Place(innerScope, item);
        innerScope.Declare(item);
    }
    ElaborateIn(innerScope, blockName, &items);
}

void VIRCodeGen_GenerateInstantiation::Elaborate() {
    SetItems(Flatten(GetItems()));
    ElaborateItems(*GetItems(), nullptr);
    ApplyDefParams(GetItems());
}

void VIRCodeGen_GenerateBlock::Elaborate() {
    SetItems(Flatten(GetItems()));
    ElaborateItems(*GetItems(), GetBlockid());
    ApplyDefParams(GetItems());
}

void VIRCodeGen_GenerateLoop::Elaborate() {
    SetItems(Flatten(GetItems()));
    ElaborateItems(*GetItems(), GetBlockid());
    // The loop's control expressions are looked up from inside, where they see the items too. The
    // condition of a conditional and the selector of a case are looked up in the surrounding
    // scope.
    ElaborateIn(innerScope, GetCondition(), GetInit(), GetIter());
    ApplyDefParams(GetItems());
}

void VIRCodeGen_GenerateConditional::Elaborate() {
    innerScope.Open(*this);
    ElaborateIn(*scope, GetCondition());
    ElaborateBranch(innerScope, GetIfItem());
    ElaborateBranch(innerScope, GetElseItem());
}

void VIRCodeGen_GenerateCase::Elaborate() {
    innerScope.Open(*this);
    // Each item learns its case before its own elaboration begins.
    for (VIR_GenerateCaseItem* item : Each(GetItems())) item->generateCase = &Cast<VIR_GenerateCase>(*this);
    ElaborateIn(*scope, GetSelector());
    // This makes the inner scope the one that the items use for their expressions and branches.
    ElaborateIn(innerScope, GetItems());
}

void VIRCodeGen_GenerateCaseItem::Elaborate() {
    ElaborateIn(*scope, GetExps());
    ElaborateBranch(*scope, GetItem());
}

}  // namespace yelt
