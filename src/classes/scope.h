// The names that a module, primitive, task, function, block or generate construct declares, and their lookup.
#pragma once

#include <memory>

#include "classes/name_index.h"

namespace yelt {

// Whether a lookup goes on in the scopes around the one that it begins in.
enum class Reach { Local, Enclosing };

// Of two nodes of one name, the one declared first is found. A declaration counts the lookups that find it.
class VIRCodeGen_Block {
public:
    static constexpr int anyLine = 0;

    VIRCodeGen_Block();
    ~VIRCodeGen_Block();

    // Links this scope to that of its owner, whose names must all be declared by now, implicit nets aside.
    void Open(VIR& node);
    bool IsOpen() const { return owner != nullptr; }
    VIR* OwnerNode() const { return owner; }

    // The module in whose text the scope stands.
    VIR_ModuleDeclaration* GetModule() const { return module; }
    // The same, but none inside a generate construct.
    VIR_ModuleDeclaration* GetEnclosingModule() const { return inGenerate ? nullptr : module; }
    VIR_FunctionDeclaration* GetEnclosingFunction() const { return function; }

    // Makes room for so many declarations.
    void Reserve(std::size_t count);
    // Enters a declaration or an instance that has a name, and passes over anything else.
    void Declare(VIR* item);
    void DeclareBlock(const VIR_Identifier* name, VIR& block);
    void DeclareSpecParam(const VIR_Identifier& name, VIR_Assignment& specParam);

    VIR_Declaration* FindDeclaration(const VIR_Identifier& name, Reach reach) const;
    // An instance that stands after line `lineLimit` is not seen.
    VIR_Instantiation* FindInstance(const VIR_Identifier& name, int lineLimit, Reach reach) const;
    VIR* FindNamedBlock(const VIR_Identifier& name, Reach reach) const;
    VIR* FindAny(const VIR_Identifier& name, int lineLimit, Reach reach) const;

private:
    struct Names;

    Names& OwnNames();
    void DeclareInstance(VIR_Instantiation& instance);
    VIR_Declaration* LocalDeclaration(const VIR_Identifier& name, const HashedName& key) const;
    VIR_Instantiation* LocalInstance(const HashedName& key, int lineLimit) const;
    VIR* LocalNode(const VIR_Identifier& name, const HashedName& key, int lineLimit) const;

    template <class Lookup>
    auto Search(const VIR_Identifier& name, Reach reach, Lookup lookup) const;

    std::unique_ptr<Names> names;             // none in most blocks
    const VIRCodeGen_Block* outer = nullptr;  // the nearest enclosing scope that has names
    VIR* owner = nullptr;
    VIR_ModuleDeclaration* module = nullptr;
    VIR_FunctionDeclaration* function = nullptr;
    bool inGenerate = false;
};

}  // namespace yelt
