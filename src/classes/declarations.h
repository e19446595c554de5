// Declarations of nets, variables, ports and parameters.
#pragma once

#include "classes/scope.h"
#include "classes/timing.h"
#include "classes/usage.h"

namespace yelt {

class InstanceContext;

class VIRBase_Declaration : public DataLayer<VIRBase_Declaration, VIR> {
public:
    VIR_Identifier* GetNameNode() const { return name.get(); }
    void SetNameNode(Ref<VIR_Identifier> node) { name = std::move(node); }
    const std::string& GetNameText() const { return name->GetNameText(); }
    VIR_List<VIR_Range>* GetDimensions() const {
        const auto* declared = As<VIR_RegisterIdentifier>(name.get());
        return declared ? declared->GetRanges() : nullptr;
    }
    std::size_t GetDimensionCount() const { return SizeOf(GetDimensions()); }
    bool IsArray() const { return GetDimensionCount() != 0; }

    static constexpr auto Fields() { return std::tuple{Field{"name", &Self::name}}; }

private:
    Ref<VIR_Identifier> name;
};

class VIRCodeGen_Declaration : public VIRBase_Declaration {
public:
    void Elaborate() override;
    void Check() override;

    int lookupCount = 0;  // how often another identifier found this declaration
};

// A shape as a declaration gives it: the one that it keeps, or else one of its own. A kept one is the declaration's
// or its instance context's, so a handle is for the expression that asks. What holds on to the shape takes a copy of
// its pointer, and the copy shares it.
class ShapeHandle {
public:
    explicit ShapeHandle(const std::shared_ptr<const Shape>& kept) : kept(&kept) {}
    explicit ShapeHandle(std::shared_ptr<const Shape>&& own) : own(std::move(own)) {}

    const Shape* operator->() const { return kept ? kept->get() : own.get(); }
    const Shape& operator*() const { return *operator->(); }
    operator std::shared_ptr<const Shape>() const { return kept ? *kept : own; }  // NOLINT(google-explicit-constructor)

private:
    const std::shared_ptr<const Shape>* kept = nullptr;
    std::shared_ptr<const Shape> own;
};

class VIR2SystemC_Declaration : public VIRCodeGen_Declaration {
public:
    // The declared ranges, in terms of the parameters as they are bound now.
    ShapeHandle GetShape() const;
    Storage GetStorage() const;
    // As GetStorage, for the shape that GetShape gives now.
    Storage StorageOf(const Shape& shape) const;
    // Notes the ranges under the parameter values of one instance.
    void NoteRanges(bool isInstantiated);

    bool IsNet() const;
    bool IsPort() const;
    // An output or inout, of a module or of a task.
    bool IsOutput() const;
    // Whether the port itself holds the value, and no signal behind it.
    bool IsHeldInPort() const { return IsPort() && storageName.empty(); }
    bool IsSignal() const;
    bool IsSupply() const;
    bool IsWired() const;
    // Whether a variable of a block, task or function is a member of the class.
    bool IsPromoted() const;
    VIR_Expression* GetInitialValue() const;
    VIR_DelayControl* GetNetDelay() const;
    NetType GetResolvedNetType() const;

    // The name of what holds the value, which is not always the declared name.
    const std::string& GetStorageName() const { return storageName.empty() ? cppName : storageName; }

    // Declares what holds the value, as a member or as a local variable.
    void EmitVariable(Output& out, EmitMode mode, int indent) const;

    std::string cppName;
    std::string storageName;
    VIR* localTo = nullptr;  // the block, task or function that declares it
    // The copy in which processes write its parts, once it is named.
    const std::string* copyName = nullptr;
    Usage usage;
    // Where the data flow that last met the variable keeps what it knows of it.
    struct FlowSlot {
        std::uint32_t flow = 0;
        std::uint32_t index = 0;
    } flowSlot;
    bool markFlag = false;
    bool isFourState = false;
    bool isStringValued = false;
    bool isAutomatic = false;

protected:
    void EmitInitialValue() const;
    // Of the storage that GetStorage gives.
    void EmitInitialValue(const Storage& storage) const;

    Shape MeasureShape() const;

private:
    // What the holder of a storage depends on, besides the shape.
    struct HolderFlags {
        bool isFourState = false;
        bool isStringValued = false;
        bool operator==(const HolderFlags& other) const {
            return isFourState == other.isFourState && isStringValued == other.isStringValued;
        }
    };

    // The ways of GetShape and StorageOf that find what is not kept yet.
    [[gnu::noinline]] ShapeHandle FindShape(InstanceContext* context, bool isSettled) const;
    [[gnu::noinline]] Storage FindStorage(const Shape& of, HolderFlags flags) const;

    mutable bool isBeingMeasured = false;
    std::vector<Extremes> spans;  // msb - lsb of the bits, then of each dimension
    mutable std::shared_ptr<const Shape> shape;
    // The holder of the storage for the kept shape, found with these flags.
    mutable const Shape* holderShape = nullptr;
    mutable HolderFlags holderFlags;
    mutable Holder keptHolder = Holder::Bool;
};

class VIR_Declaration : public Abstract<VIR_Declaration, VIR2SystemC_Declaration> {};

class VIRBase_NetDeclaration : public DataLayer<VIRBase_NetDeclaration, VIR_Declaration> {
public:
    VIR_DelayControl* GetDelay() const { return delay.get(); }
    void SetDelay(Ref<VIR_DelayControl> node) { delay = std::move(node); }
    VIR_Expression* GetLsb() const { return lsb.get(); }
    void SetLsb(Ref<VIR_Expression> node) { lsb = std::move(node); }
    VIR_Expression* GetMsb() const { return msb.get(); }
    void SetMsb(Ref<VIR_Expression> node) { msb = std::move(node); }
    bool GetVectored() const { return vectored; }
    void SetVectored(bool value) { vectored = value; }
    NetType GetNetType() const { return net_type; }
    void SetNetType(NetType value) { net_type = value; }
    bool GetIsSigned() const { return is_signed; }
    void SetIsSigned(bool value) { is_signed = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"delay", &Self::delay},       Field{"lsb", &Self::lsb},
                          Field{"msb", &Self::msb},           Field{"vectored", &Self::vectored},
                          Field{"net_type", &Self::net_type}, Field{"is_signed", &Self::is_signed}};
    }

private:
    Ref<VIR_DelayControl> delay;
    Ref<VIR_Expression> lsb;
    Ref<VIR_Expression> msb;
    bool vectored = false;
    NetType net_type{};
    bool is_signed = false;
};

class VIRCodeGen_NetDeclaration : public VIRBase_NetDeclaration {
public:
    void Check() override;
};

class VIR2SystemC_NetDeclaration : public VIRCodeGen_NetDeclaration {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
};

class VIR_NetDeclaration : public Concrete<VIR_NetDeclaration, VIR2SystemC_NetDeclaration> {};

// `wire w = exp;`
class VIRBase_DrivingNetDeclaration : public DataLayer<VIRBase_DrivingNetDeclaration, VIR_NetDeclaration> {
public:
    VIR_DriveStrength* GetDrvst() const { return drvst.get(); }
    void SetDrvst(Ref<VIR_DriveStrength> node) { drvst = std::move(node); }
    VIR_Expression* GetExp() const { return exp.get(); }
    void SetExp(Ref<VIR_Expression> node) { exp = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"drvst", &Self::drvst}, Field{"exp", &Self::exp}}; }

private:
    Ref<VIR_DriveStrength> drvst;
    Ref<VIR_Expression> exp;
};

class VIRCodeGen_DrivingNetDeclaration : public VIRBase_DrivingNetDeclaration {
public:
    void Elaborate() override;
    void Check() override;
};

class VIR2SystemC_DrivingNetDeclaration : public VIRCodeGen_DrivingNetDeclaration {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;

private:
    void Mark();

    std::string processName;
};

class VIR_DrivingNetDeclaration : public Concrete<VIR_DrivingNetDeclaration, VIR2SystemC_DrivingNetDeclaration> {};

// A `trireg` net.
class VIRBase_StorageNetDeclaration : public DataLayer<VIRBase_StorageNetDeclaration, VIR_NetDeclaration> {
public:
    VIR_ChargeStrength* GetChrgst() const { return chrgst.get(); }
    void SetChrgst(Ref<VIR_ChargeStrength> node) { chrgst = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"chrgst", &Self::chrgst}}; }

private:
    Ref<VIR_ChargeStrength> chrgst;
};

class VIRCodeGen_StorageNetDeclaration : public VIRBase_StorageNetDeclaration {};

class VIR2SystemC_StorageNetDeclaration : public VIRCodeGen_StorageNetDeclaration {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
};

class VIR_StorageNetDeclaration : public Concrete<VIR_StorageNetDeclaration, VIR2SystemC_StorageNetDeclaration> {};

class VIRBase_ParameterDeclaration : public DataLayer<VIRBase_ParameterDeclaration, VIR_Declaration> {
public:
    VIR_Expression* GetExp() const { return exp.get(); }
    void SetExp(Ref<VIR_Expression> node) { exp = std::move(node); }
    VIR_Expression* GetMsb() const { return msb.get(); }
    void SetMsb(Ref<VIR_Expression> node) { msb = std::move(node); }
    VIR_Expression* GetLsb() const { return lsb.get(); }
    void SetLsb(Ref<VIR_Expression> node) { lsb = std::move(node); }
    VariableType GetVarType() const { return var_type; }
    void SetVarType(VariableType value) { var_type = value; }
    bool GetIsLocal() const { return is_local; }
    void SetIsLocal(bool value) { is_local = value; }
    bool GetIsSigned() const { return is_signed; }
    void SetIsSigned(bool value) { is_signed = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"exp", &Self::exp},           Field{"msb", &Self::msb},
                          Field{"lsb", &Self::lsb},           Field{"var_type", &Self::var_type},
                          Field{"is_local", &Self::is_local}, Field{"is_signed", &Self::is_signed}};
    }

private:
    Ref<VIR_Expression> exp;
    Ref<VIR_Expression> msb;
    Ref<VIR_Expression> lsb;
    VariableType var_type{};
    bool is_local = false;
    bool is_signed = false;
};

class VIRCodeGen_ParameterDeclaration : public VIRBase_ParameterDeclaration {
public:
    void Check() override;
};

class VIR2SystemC_ParameterDeclaration : public VIRCodeGen_ParameterDeclaration {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;

    // What a reference to the parameter stands for: its name, or its value in the current context of its module.
    const TypedValue& GetMeaning() const;
    // The value that is written at the parameter, or given to it in the current context, in the parameter's type.
    TypedValue GetDefinition() const;
    // The expression of that value.
    const VIR_Expression* GetSource() const;
    bool IsTemplateParameter() const { return isOverridable && !isConstantMember; }
    bool HoldsText() const;

    // The template parameters that this parameter becomes: its value, then its width and sign where instances differ in
    // them.
    std::vector<TemplateParameter> GetTemplateParameters(const TypedValue& definition) const;

    // Notes the value under the parameter values of one instance.
    void NoteValue();

    std::size_t position = 0;  // among the parameters of its module
    bool isOverridable = false;
    bool isOverridden = false;
    bool hasUnknownDigits = false;  // in some instance
    bool isConstantMember = false;  // no template parameter can hold its value
    bool isOperand = false;         // its width and sign take part in some expression

private:
    TypedValue Named() const;
    bool TakesTypeOfValue() const;
    DataType TypeAcrossInstances() const;
    Form StoredForm(const TypedValue& definition) const;
    void EmitConstant(Output& out, int indent) const;

    Extremes values;
    Extremes widths;
    Extremes signs;
    bool hasUnknownValue = false;
    mutable bool isBeingDefined = false;
    mutable std::optional<TypedValue> ownMeaning;  // where no context gives it, once the survey is done
};

class VIR_ParameterDeclaration : public Concrete<VIR_ParameterDeclaration, VIR2SystemC_ParameterDeclaration> {};

class VIRBase_GenvarDeclaration : public DataLayer<VIRBase_GenvarDeclaration, VIR_Declaration> {};

class VIRCodeGen_GenvarDeclaration : public VIRBase_GenvarDeclaration {};

class VIR2SystemC_GenvarDeclaration : public VIRCodeGen_GenvarDeclaration {
public:
    void EmitDeclarations(Output&, EmitMode, int, NameList&) override {}
};

class VIR_GenvarDeclaration : public Concrete<VIR_GenvarDeclaration, VIR2SystemC_GenvarDeclaration> {};

// A port that has no direction yet, or a connection or parameter value by name: `.name(port_exp)`.
class VIRBase_PortDeclaration : public DataLayer<VIRBase_PortDeclaration, VIR_Declaration> {
public:
    VIR_Expression* GetPortExp() const { return port_exp.get(); }
    void SetPortExp(Ref<VIR_Expression> node) { port_exp = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"port_exp", &Self::port_exp}}; }

private:
    Ref<VIR_Expression> port_exp;
};

class VIRCodeGen_PortDeclaration : public VIRBase_PortDeclaration {
public:
    void Check() override;
};

class VIR2SystemC_PortDeclaration : public VIRCodeGen_PortDeclaration {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
};

class VIR_PortDeclaration : public Concrete<VIR_PortDeclaration, VIR2SystemC_PortDeclaration> {};

// A port of a module, primitive, task or function.
class VIRBase_SignalDeclaration : public DataLayer<VIRBase_SignalDeclaration, VIR_Declaration> {
public:
    VIR_Expression* GetMsb() const { return msb.get(); }
    void SetMsb(Ref<VIR_Expression> node) { msb = std::move(node); }
    VIR_Expression* GetLsb() const { return lsb.get(); }
    void SetLsb(Ref<VIR_Expression> node) { lsb = std::move(node); }
    NetType GetNetType() const { return net_type; }
    void SetNetType(NetType value) { net_type = value; }
    PortType GetPortType() const { return port_type; }
    void SetPortType(PortType value) { port_type = value; }
    VariableType GetVarType() const { return var_type; }
    void SetVarType(VariableType value) { var_type = value; }
    bool GetIsSigned() const { return is_signed; }
    void SetIsSigned(bool value) { is_signed = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"msb", &Self::msb},           Field{"lsb", &Self::lsb},
                          Field{"net_type", &Self::net_type}, Field{"port_type", &Self::port_type},
                          Field{"var_type", &Self::var_type}, Field{"is_signed", &Self::is_signed}};
    }

private:
    Ref<VIR_Expression> msb;
    Ref<VIR_Expression> lsb;
    NetType net_type = VR_WIRE_NET;
    PortType port_type{};
    VariableType var_type{};
    bool is_signed = false;
};

class VIRCodeGen_SignalDeclaration : public VIRBase_SignalDeclaration {
public:
    void Elaborate() override;
    void Check() override;

    Ref<VIR_DelayControl> netDelay;  // of the net declaration that was merged into this port
};

class VIR2SystemC_SignalDeclaration : public VIRCodeGen_SignalDeclaration {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;

    // An input that its own module drives as well is an inout, as Verilog lets it be.
    PortType GetDirection() const { return isDrivenInside ? VR_INOUT_PORT : GetPortType(); }

    bool isDrivenInside = false;

private:
    void EmitPort(Output& out, int indent) const;
};

class VIR_SignalDeclaration : public Concrete<VIR_SignalDeclaration, VIR2SystemC_SignalDeclaration> {};

// An `integer`, `time`, `real`, `realtime` or `event`.
class VIRBase_VariableDeclaration : public DataLayer<VIRBase_VariableDeclaration, VIR_Declaration> {
public:
    VariableType GetVarType() const { return var_type; }
    void SetVarType(VariableType value) { var_type = value; }
    bool GetIsSigned() const { return is_signed; }
    void SetIsSigned(bool value) { is_signed = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"var_type", &Self::var_type}, Field{"is_signed", &Self::is_signed}};
    }

private:
    VariableType var_type{};
    bool is_signed = false;
};

class VIRCodeGen_VariableDeclaration : public VIRBase_VariableDeclaration {};

class VIR2SystemC_VariableDeclaration : public VIRCodeGen_VariableDeclaration {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
};

class VIR_VariableDeclaration : public Concrete<VIR_VariableDeclaration, VIR2SystemC_VariableDeclaration> {};

class VIRBase_RegisterDeclaration : public DataLayer<VIRBase_RegisterDeclaration, VIR_VariableDeclaration> {
public:
    bool GetIsMemory() const { return is_memory; }
    void SetIsMemory(bool value) { is_memory = value; }
    VIR_Expression* GetMsb() const { return msb.get(); }
    void SetMsb(Ref<VIR_Expression> node) { msb = std::move(node); }
    VIR_Expression* GetLsb() const { return lsb.get(); }
    void SetLsb(Ref<VIR_Expression> node) { lsb = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"is_memory", &Self::is_memory}, Field{"msb", &Self::msb}, Field{"lsb", &Self::lsb}};
    }

private:
    bool is_memory = false;
    Ref<VIR_Expression> msb;
    Ref<VIR_Expression> lsb;
};

class VIRCodeGen_RegisterDeclaration : public VIRBase_RegisterDeclaration {
public:
    void Check() override;
};

class VIR2SystemC_RegisterDeclaration : public VIRCodeGen_RegisterDeclaration {};

class VIR_RegisterDeclaration : public Concrete<VIR_RegisterDeclaration, VIR2SystemC_RegisterDeclaration> {};

class VIRBase_MemVarDeclaration : public DataLayer<VIRBase_MemVarDeclaration, VIR_VariableDeclaration> {
public:
    VIR_Expression* GetUpperLimit() const { return upper_limit.get(); }
    void SetUpperLimit(Ref<VIR_Expression> node) { upper_limit = std::move(node); }
    VIR_Expression* GetLowerLimit() const { return lower_limit.get(); }
    void SetLowerLimit(Ref<VIR_Expression> node) { lower_limit = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"upper_limit", &Self::upper_limit}, Field{"lower_limit", &Self::lower_limit}};
    }

private:
    Ref<VIR_Expression> upper_limit;
    Ref<VIR_Expression> lower_limit;
};

class VIRCodeGen_MemVarDeclaration : public VIRBase_MemVarDeclaration {
public:
    void Check() override;
};

class VIR2SystemC_MemVarDeclaration : public VIRCodeGen_MemVarDeclaration {};

class VIR_MemVarDeclaration : public Concrete<VIR_MemVarDeclaration, VIR2SystemC_MemVarDeclaration> {};

}  // namespace yelt
