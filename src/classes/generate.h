// Generate constructs.
#pragma once

#include "classes/statements.h"

namespace yelt {

class VIRBase_Generate : public DataLayer<VIRBase_Generate, VIR> {};

class VIRCodeGen_Generate : public VIRBase_Generate {
public:
    // Nothing is checked before it is expanded, and generate constructs are not expanded.
    void Check() override {}

protected:
    // Opens the scope and elaborates the items, which hold no nested lists, in it.
    void ElaborateItems(VIR_List<VIR>& items, VIR_Identifier* blockName);

    VIRCodeGen_Block innerScope;
};

class VIR2SystemC_Generate : public VIRCodeGen_Generate {};

class VIR_Generate : public Abstract<VIR_Generate, VIR2SystemC_Generate> {};

// The region `generate ... endgenerate`.
class VIRBase_GenerateInstantiation : public DataLayer<VIRBase_GenerateInstantiation, VIR_Generate> {
public:
    VIR_List<VIR>* GetItems() const { return items.get(); }
    void SetItems(Ref<VIR_List<VIR>> node) { items = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"items", &Self::items}}; }

private:
    Ref<VIR_List<VIR>> items;
};

class VIRCodeGen_GenerateInstantiation : public VIRBase_GenerateInstantiation {
public:
    void Elaborate() override;
};

class VIR2SystemC_GenerateInstantiation : public VIRCodeGen_GenerateInstantiation {};

class VIR_GenerateInstantiation : public Concrete<VIR_GenerateInstantiation, VIR2SystemC_GenerateInstantiation> {};

class VIRBase_GenerateConditional : public DataLayer<VIRBase_GenerateConditional, VIR_Generate> {
public:
    VIR_Expression* GetCondition() const { return condition.get(); }
    void SetCondition(Ref<VIR_Expression> node) { condition = std::move(node); }
    VIR* GetIfItem() const { return if_item.get(); }
    void SetIfItem(Ref<VIR> node) { if_item = std::move(node); }
    VIR* GetElseItem() const { return else_item.get(); }
    void SetElseItem(Ref<VIR> node) { else_item = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"condition", &Self::condition}, Field{"if_item", &Self::if_item},
                          Field{"else_item", &Self::else_item}};
    }

private:
    Ref<VIR_Expression> condition;
    Ref<VIR> if_item;
    Ref<VIR> else_item;
};

class VIRCodeGen_GenerateConditional : public VIRBase_GenerateConditional {
public:
    void Elaborate() override;
};

class VIR2SystemC_GenerateConditional : public VIRCodeGen_GenerateConditional {};

class VIR_GenerateConditional : public Concrete<VIR_GenerateConditional, VIR2SystemC_GenerateConditional> {};

class VIRBase_GenerateLoop : public DataLayer<VIRBase_GenerateLoop, VIR_Generate> {
public:
    VIR_Identifier* GetBlockid() const { return blockid.get(); }
    void SetBlockid(Ref<VIR_Identifier> node) { blockid = std::move(node); }
    VIR_Expression* GetCondition() const { return condition.get(); }
    void SetCondition(Ref<VIR_Expression> node) { condition = std::move(node); }
    VIR_Assignment* GetInit() const { return init.get(); }
    void SetInit(Ref<VIR_Assignment> node) { init = std::move(node); }
    VIR_Assignment* GetIter() const { return iter.get(); }
    void SetIter(Ref<VIR_Assignment> node) { iter = std::move(node); }
    VIR_List<VIR>* GetItems() const { return items.get(); }
    void SetItems(Ref<VIR_List<VIR>> node) { items = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"blockid", &Self::blockid}, Field{"condition", &Self::condition},
                          Field{"init", &Self::init}, Field{"iter", &Self::iter}, Field{"items", &Self::items}};
    }

private:
    Ref<VIR_Identifier> blockid;
    Ref<VIR_Expression> condition;
    Ref<VIR_Assignment> init;
    Ref<VIR_Assignment> iter;
    Ref<VIR_List<VIR>> items;
};

class VIRCodeGen_GenerateLoop : public VIRBase_GenerateLoop {
public:
    void Elaborate() override;
};

class VIR2SystemC_GenerateLoop : public VIRCodeGen_GenerateLoop {};

class VIR_GenerateLoop : public Concrete<VIR_GenerateLoop, VIR2SystemC_GenerateLoop> {};

class VIRBase_GenerateBlock : public DataLayer<VIRBase_GenerateBlock, VIR_Generate> {
public:
    VIR_Identifier* GetBlockid() const { return blockid.get(); }
    void SetBlockid(Ref<VIR_Identifier> node) { blockid = std::move(node); }
    VIR_List<VIR>* GetItems() const { return items.get(); }
    void SetItems(Ref<VIR_List<VIR>> node) { items = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"blockid", &Self::blockid}, Field{"items", &Self::items}};
    }

private:
    Ref<VIR_Identifier> blockid;
    Ref<VIR_List<VIR>> items;
};

class VIRCodeGen_GenerateBlock : public VIRBase_GenerateBlock {
public:
    void Elaborate() override;
};

class VIR2SystemC_GenerateBlock : public VIRCodeGen_GenerateBlock {};

class VIR_GenerateBlock : public Concrete<VIR_GenerateBlock, VIR2SystemC_GenerateBlock> {};

class VIRBase_GenerateCaseItem : public DataLayer<VIRBase_GenerateCaseItem, VIR_Tuple> {
public:
    VIR_List<VIR_Expression>* GetExps() const { return exps.get(); }
    void SetExps(Ref<VIR_List<VIR_Expression>> node) { exps = std::move(node); }
    bool GetIsDefault() const { return is_default; }
    void SetIsDefault(bool value) { is_default = value; }
    VIR* GetItem() const { return item.get(); }
    void SetItem(Ref<VIR> node) { item = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"exps", &Self::exps}, Field{"is_default", &Self::is_default},
                          Field{"item", &Self::item}};
    }

private:
    Ref<VIR_List<VIR_Expression>> exps;
    bool is_default = false;
    Ref<VIR> item;
};

class VIRCodeGen_GenerateCaseItem : public VIRBase_GenerateCaseItem {
public:
    void Elaborate() override;

    VIR_GenerateCase* generateCase = nullptr;
};

class VIR2SystemC_GenerateCaseItem : public VIRCodeGen_GenerateCaseItem {};

class VIR_GenerateCaseItem : public Concrete<VIR_GenerateCaseItem, VIR2SystemC_GenerateCaseItem> {};

class VIRBase_GenerateCase : public DataLayer<VIRBase_GenerateCase, VIR_Generate> {
public:
    VIR_Expression* GetSelector() const { return selector.get(); }
    void SetSelector(Ref<VIR_Expression> node) { selector = std::move(node); }
    VIR_List<VIR_GenerateCaseItem>* GetItems() const { return items.get(); }
    void SetItems(Ref<VIR_List<VIR_GenerateCaseItem>> node) { items = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"selector", &Self::selector}, Field{"items", &Self::items}};
    }

private:
    Ref<VIR_Expression> selector;
    Ref<VIR_List<VIR_GenerateCaseItem>> items;
};

class VIRCodeGen_GenerateCase : public VIRBase_GenerateCase {
public:
    void Elaborate() override;
};

class VIR2SystemC_GenerateCase : public VIRCodeGen_GenerateCase {};

class VIR_GenerateCase : public Concrete<VIR_GenerateCase, VIR2SystemC_GenerateCase> {};

}  // namespace yelt
