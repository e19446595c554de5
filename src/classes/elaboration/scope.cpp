// Declaring names in a scope and looking them up.
#include "classes/elaboration/walk.h"

namespace yelt {

// Each kind of item has its own index, so a block and a declaration may share a name, and the
// lookup decides which one is found.
struct VIRCodeGen_Block::Names {
    NameIndex<VIR_Declaration> declarations;
    NameIndex<VIR_Instantiation> instances;
    NameIndex<VIR> blocks;
    NameIndex<VIR_Assignment> specParams;
    // Instances that repeat a name on a lower line than its first bearer, as those of an included file can.
    std::vector<VIR_Instantiation*> repeatedInstances;
};

VIRCodeGen_Block::VIRCodeGen_Block() = default;

VIRCodeGen_Block::~VIRCodeGen_Block() = default;

void VIRCodeGen_Block::Open(VIR& node) {
    owner = &node;
    if (const VIRCodeGen_Block* parent = node.scope) {
        // A parent without names is left out of the chain, so each scope reached through `outer`
        // has its names and can be searched without a test. The link is fixed here: a scope must
        // get its first name before the scopes inside it are opened, or their lookups will pass it
        // by.
        outer = parent->names ? parent : parent->outer;
        module = parent->module;
        function = parent->function;
        inGenerate = parent->inGenerate || Is<VIR_Generate>(owner);
    }
    // This follows the inherited values, as a function or module replaces what its parent gave.
    if (Is<VIR_FunctionDeclaration>(owner)) function = &Cast<VIR_FunctionDeclaration>(node);
    if (Is<VIR_ModuleDeclaration>(owner)) {
        module = &Cast<VIR_ModuleDeclaration>(node);
        // No lookup may skip a module that is empty so far: it can still gain implicit nets.
        OwnNames();
    }
}

VIRCodeGen_Block::Names& VIRCodeGen_Block::OwnNames() {
    if (!names) names = std::make_unique<Names>();
    return *names;
}

void VIRCodeGen_Block::Reserve(std::size_t count) { OwnNames().declarations.Reserve(count); }

// Items without a name or label are passed over, so a caller can hand in a whole list of mixed
// items.
void VIRCodeGen_Block::Declare(VIR* item) {
    if (auto* declaration = As<VIR_Declaration>(item); declaration && declaration->GetNameNode()) {
        OwnNames().declarations.Add(*declaration->GetNameNode(), *declaration);
    } else if (auto* instance = As<VIR_Instantiation>(item); instance && instance->GetLabel()) {
        DeclareInstance(*instance);
    }
}

void VIRCodeGen_Block::DeclareInstance(VIR_Instantiation& instance) {
    // Add gives back the first bearer of the name, which is the instance itself when the name is
    // new. Its line is then not lower than its own, and it is not listed as a repeat.
    const VIR_Instantiation* first = OwnNames().instances.Add(*instance.GetLabel(), instance);
    if (instance.GetLine() < first->GetLine()) names->repeatedInstances.push_back(&instance);
}

void VIRCodeGen_Block::DeclareBlock(const VIR_Identifier* name, VIR& block) {
    if (name) OwnNames().blocks.Add(*name, block);
}

void VIRCodeGen_Block::DeclareSpecParam(const VIR_Identifier& name, VIR_Assignment& specParam) {
    OwnNames().specParams.Add(name, specParam);
}

VIR_Declaration* VIRCodeGen_Block::LocalDeclaration(const VIR_Identifier& name, const HashedName& key) const {
    // The module's own name is the last resort, so a declaration inside it with the same name
    // wins.
    VIR_Declaration* found = names->declarations.Find(key);
    if (!found && owner == module && module->GetNameText() == key.text) found = module;
    return CountLookup(found, name);
}

VIR_Instantiation* VIRCodeGen_Block::LocalInstance(const HashedName& key, int lineLimit) const {
    VIR_Instantiation* first = names->instances.Find(key);
    if (!first || lineLimit == anyLine || first->GetLine() <= lineLimit) return first;
    for (VIR_Instantiation* instance : names->repeatedInstances) {
        if (instance->GetLine() <= lineLimit && instance->GetLabel()->GetNameText() == key.text) return instance;
    }
    return nullptr;
}

VIR* VIRCodeGen_Block::LocalNode(const VIR_Identifier& name, const HashedName& key, int lineLimit) const {
    // Directly in a module the order is instance, block, declaration, spec parameter. In other
    // scopes it is block, declaration, instance, and the instance is taken whatever its line.
    // LocalDeclaration counts its lookup, so it is asked only when the kinds before it had
    // nothing.
    const bool instancesFirst = owner == module;
    VIR* found = instancesFirst ? LocalInstance(key, lineLimit) : nullptr;
    if (!found) found = names->blocks.Find(key);
    if (!found) found = LocalDeclaration(name, key);
    if (!found) found = instancesFirst ? static_cast<VIR*>(names->specParams.Find(key)) : LocalInstance(key, anyLine);
    return found;
}

template <class Lookup>
auto VIRCodeGen_Block::Search(const VIR_Identifier& name, Reach reach, Lookup lookup) const {
    const HashedName key(name);
    // This scope may still lack names, unlike the outer ones. The name is hashed once for the
    // whole walk.
    auto* found = names ? lookup(*this, key) : nullptr;
    if (reach == Reach::Local) return found;
    for (const VIRCodeGen_Block* next = outer; next && !found; next = next->outer) found = lookup(*next, key);
    return found;
}

VIR_Declaration* VIRCodeGen_Block::FindDeclaration(const VIR_Identifier& name, Reach reach) const {
    return Search(name, reach, [&](auto& block, auto& key) { return block.LocalDeclaration(name, key); });
}

VIR_Instantiation* VIRCodeGen_Block::FindInstance(const VIR_Identifier& name, int lineLimit, Reach reach) const {
    return Search(name, reach, [&](auto& block, auto& key) { return block.LocalInstance(key, lineLimit); });
}

// Only blocks are looked at, so a nearer declaration or instance of the same name does not hide an
// outer block.
VIR* VIRCodeGen_Block::FindNamedBlock(const VIR_Identifier& name, Reach reach) const {
    return Search(name, reach, [&](auto& block, auto& key) { return block.names->blocks.Find(key); });
}

// A scope is asked for all its kinds before the next one out, so a nearer item of any kind hides
// an outer one.
VIR* VIRCodeGen_Block::FindAny(const VIR_Identifier& name, int lineLimit, Reach reach) const {
    return Search(name, reach, [&](auto& block, auto& key) { return block.LocalNode(name, key, lineLimit); });
}

}  // namespace yelt
