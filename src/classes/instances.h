// Instances of modules, primitives, gates and switches.
#pragma once

#include "classes/declarations.h"

namespace yelt {

// `name label [msb:lsb] (...)`
class VIRBase_Instantiation : public DataLayer<VIRBase_Instantiation, VIR> {
public:
    VIR_Identifier* GetNameNode() const { return name.get(); }
    void SetNameNode(Ref<VIR_Identifier> node) { name = std::move(node); }
    VIR_Expression* GetMsb() const { return msb.get(); }
    void SetMsb(Ref<VIR_Expression> node) { msb = std::move(node); }
    VIR_Expression* GetLsb() const { return lsb.get(); }
    void SetLsb(Ref<VIR_Expression> node) { lsb = std::move(node); }
    VIR_Identifier* GetLabel() const { return label.get(); }
    void SetLabel(Ref<VIR_Identifier> node) { label = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"name", &Self::name}, Field{"msb", &Self::msb}, Field{"lsb", &Self::lsb},
                          Field{"label", &Self::label}};
    }

private:
    Ref<VIR_Identifier> name;
    Ref<VIR_Expression> msb;
    Ref<VIR_Expression> lsb;
    Ref<VIR_Identifier> label;
};

class VIRCodeGen_Instantiation : public VIRBase_Instantiation {
public:
    void Elaborate() override;
    void Check() override;
    virtual void DeclareImplicitNets() {}

    void SetImplicitNets(bool allowed) { implicitNets = allowed; }
    // Takes over all that stands before the connections of an instance that this one replaces.
    void TakeHead(const VIR_Instantiation& other);

protected:
    void CreateImplicitNet(VIR_Expression* connection) const;
    // The module or primitive of this instance, whose name node the instance then shares.
    VIR_Declaration* BindType();

    bool implicitNets = true;
};

class VIR2SystemC_Instantiation : public VIRCodeGen_Instantiation {
public:
    // Calls `visit` for each actual that the instance drives, with the port as the parent sees it.
    virtual void ForEachOutput(FunctionRef<void(VIR_Expression&, const Formal&)>) {}

    std::string memberName;
};

class VIR_Instantiation : public Abstract<VIR_Instantiation, VIR2SystemC_Instantiation> {};

class VIRBase_ModuleInstantiation : public DataLayer<VIRBase_ModuleInstantiation, VIR_Instantiation> {
public:
    VIR_List<VIR_Expression>* GetParameterValues() const { return parameter_values.get(); }
    void SetParameterValues(Ref<VIR_List<VIR_Expression>> node) { parameter_values = std::move(node); }
    VIR_List<VIR_Expression>* GetOrderedPortConnections() const { return ordered_port_connections.get(); }
    void SetOrderedPortConnections(Ref<VIR_List<VIR_Expression>> node) { ordered_port_connections = std::move(node); }
    VIR_List<VIR_PortDeclaration>* GetNamedPortConnections() const { return named_port_connections.get(); }
    void SetNamedPortConnections(Ref<VIR_List<VIR_PortDeclaration>> node) { named_port_connections = std::move(node); }
    VIR_List<VIR_PortDeclaration>* GetParameterNames() const { return parameter_names.get(); }
    void SetParameterNames(Ref<VIR_List<VIR_PortDeclaration>> node) { parameter_names = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"parameter_values", &Self::parameter_values},
                          Field{"ordered_port_connections", &Self::ordered_port_connections},
                          Field{"named_port_connections", &Self::named_port_connections},
                          Field{"parameter_names", &Self::parameter_names}};
    }

private:
    Ref<VIR_List<VIR_Expression>> parameter_values;
    Ref<VIR_List<VIR_Expression>> ordered_port_connections;
    Ref<VIR_List<VIR_PortDeclaration>> named_port_connections;
    Ref<VIR_List<VIR_PortDeclaration>> parameter_names;
};

class VIRCodeGen_ModuleInstantiation : public VIRBase_ModuleInstantiation {
public:
    void Elaborate() override;
    void Check() override;
    void DeclareImplicitNets() override;

    // The scope of the instantiated module, or none when it is not declared.
    VIRCodeGen_Block* Enter();
    void AddParameterOverride(Ref<VIR_PortDeclaration> value);

    VIR_ModuleDeclaration* instantiatedModule = nullptr;

private:
    void CheckOrderedConnections() const;
    void CheckNamedConnections() const;
};

class VIR2SystemC_ModuleInstantiation : public VIRCodeGen_ModuleInstantiation {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void ForEachOutput(FunctionRef<void(VIR_Expression&, const Formal&)> visit) override;

    // The value that each overridable parameter of the module is given, or none.
    std::vector<VIR_Expression*> GetOverrides() const;
    // Notes the ports whose width differs from their actual's under the parameter values of one instance of the parent.
    void NotePortWidths();
    // The output ports that are connected to a whole net, with that net.
    void ForEachWholeOutput(FunctionRef<void(VIR_Declaration& port, const VIR_Declaration& net)> visit) const;
    // Takes over what the marking of the module has decided about its ports.
    void DescribePorts();

private:
    struct Connection {
        bool IsOutput() const { return port && port->IsOutput(); }
        VIR_Declaration* port;  // none if the module is not declared
        const VIR_Identifier* portName;
        VIR_Expression* actual;  // none for a port that is left out
        Formal formal;
    };

    void MatchConnections();
    std::string OverrideProblem() const;
    std::string ParameterClause() const;
    void EmitBindings(Output& out);

    std::vector<Connection> connections;
    std::string connectionProblem;
    bool areWidthsNoted = false;
};

class VIR_ModuleInstantiation : public Concrete<VIR_ModuleInstantiation, VIR2SystemC_ModuleInstantiation> {};

class VIRBase_UDPInstantiation : public DataLayer<VIRBase_UDPInstantiation, VIR_Instantiation> {
public:
    VIR_DriveStrength* GetDrvst() const { return drvst.get(); }
    void SetDrvst(Ref<VIR_DriveStrength> node) { drvst = std::move(node); }
    VIR_Delay2* GetDelay() const { return delay.get(); }
    void SetDelay(Ref<VIR_Delay2> node) { delay = std::move(node); }
    VIR_Expression* GetOutputPortConnection() const { return output_port_connection.get(); }
    void SetOutputPortConnection(Ref<VIR_Expression> node) { output_port_connection = std::move(node); }
    VIR_List<VIR_Expression>* GetInputPortConnections() const { return input_port_connections.get(); }
    void SetInputPortConnections(Ref<VIR_List<VIR_Expression>> node) { input_port_connections = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"drvst", &Self::drvst}, Field{"delay", &Self::delay},
                          Field{"output_port_connection", &Self::output_port_connection},
                          Field{"input_port_connections", &Self::input_port_connections}};
    }

private:
    Ref<VIR_DriveStrength> drvst;
    Ref<VIR_Delay2> delay;
    Ref<VIR_Expression> output_port_connection;
    Ref<VIR_List<VIR_Expression>> input_port_connections;
};

class VIRCodeGen_UDPInstantiation : public VIRBase_UDPInstantiation {
public:
    void Elaborate() override;
    void Check() override;

    // The scope of the instantiated primitive, or none when it is not declared.
    VIRCodeGen_Block* Enter();

    VIR_UDPDeclaration* instantiatedModule = nullptr;
};

class VIR2SystemC_UDPInstantiation : public VIRCodeGen_UDPInstantiation {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void ForEachOutput(FunctionRef<void(VIR_Expression&, const Formal&)> visit) override;

private:
    void EmitBindings(Output& out) const;
};

class VIR_UDPInstantiation : public Concrete<VIR_UDPInstantiation, VIR2SystemC_UDPInstantiation> {};

class VIRBase_GateInstantiation : public DataLayer<VIRBase_GateInstantiation, VIR_Instantiation> {
public:
    GateType GetGstype() const { return gstype; }
    void SetGstype(GateType value) { gstype = value; }

    static constexpr auto Fields() { return std::tuple{Field{"gstype", &Self::gstype}}; }

private:
    GateType gstype{};
};

class VIRCodeGen_GateInstantiation : public VIRBase_GateInstantiation {
public:
    void Check() override;
};

class VIR2SystemC_GateInstantiation : public VIRCodeGen_GateInstantiation {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void ForEachOutput(FunctionRef<void(VIR_Expression&, const Formal&)> visit) override;

    // The terminals on one side of a gate: the elements of its list, or one or two of its own fields.
    class TerminalSide {
    public:
        TerminalSide() = default;
        TerminalSide(VIR_Expression* only) : own{only}, count(1) {}
        TerminalSide(VIR_Expression* first, VIR_Expression* second) : own{first, second}, count(2) {}
        explicit TerminalSide(const VIR_List<VIR_Expression>* list) : list(list), count(SizeOf(list)) {}

        class Iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = VIR_Expression*;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = VIR_Expression*;

            Iterator(const TerminalSide& side, std::size_t index) : side(&side), index(index) {}
            VIR_Expression* operator*() const { return side->list ? side->list->GetItem(index) : side->own[index]; }
            Iterator& operator++() {
                ++index;
                return *this;
            }
            bool operator==(Iterator other) const { return index == other.index; }
            bool operator!=(Iterator other) const { return index != other.index; }

        private:
            const TerminalSide* side;
            std::size_t index;
        };

        Iterator begin() const { return {*this, 0}; }
        Iterator end() const { return {*this, count}; }
        bool IsEmpty() const { return count == 0; }

    private:
        const VIR_List<VIR_Expression>* list = nullptr;
        VIR_Expression* own[2]{};
        std::size_t count = 0;
    };

    struct Terminals {
        TerminalSide outputs;
        TerminalSide inputs;
        const VIR_DriveStrength* strength = nullptr;
    };

    // Switches and pull gates are not.
    bool IsTranslated() const;
    std::string GetDefaultName() const;
    virtual Terminals GetTerminals() const { return {}; }
    virtual VIR_Delay2* GetGateDelay() const { return nullptr; }

private:
    // Works out the call that adds the gate in the constructor. What is wrong with the gate goes into the class body
    // instead.
    void EmitAddition(Output& out);
    void EmitCall(Output& out);
    std::string DelayArguments() const;

    // Where the arguments of the call stand in the module's gateArguments, which a netlist has by the hundred
    // thousand. None when the gate has no call.
    std::uint32_t argumentsStart = 0;
    std::uint32_t argumentsSize = 0;
};

class VIR_GateInstantiation : public Abstract<VIR_GateInstantiation, VIR2SystemC_GateInstantiation> {};

// `and`, `nand`, `or`, `nor`, `xor` or `xnor`
class VIRBase_NInputGateInstantiation : public DataLayer<VIRBase_NInputGateInstantiation, VIR_GateInstantiation> {
public:
    VIR_DriveStrength* GetDrvst() const { return drvst.get(); }
    void SetDrvst(Ref<VIR_DriveStrength> node) { drvst = std::move(node); }
    VIR_Delay2* GetDelay() const { return delay.get(); }
    void SetDelay(Ref<VIR_Delay2> node) { delay = std::move(node); }
    VIR_Expression* GetOutput() const { return output.get(); }
    void SetOutput(Ref<VIR_Expression> node) { output = std::move(node); }
    VIR_List<VIR_Expression>* GetInputs() const { return inputs.get(); }
    void SetInputs(Ref<VIR_List<VIR_Expression>> node) { inputs = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"drvst", &Self::drvst}, Field{"delay", &Self::delay}, Field{"output", &Self::output},
                          Field{"inputs", &Self::inputs}};
    }

private:
    Ref<VIR_DriveStrength> drvst;
    Ref<VIR_Delay2> delay;
    Ref<VIR_Expression> output;
    Ref<VIR_List<VIR_Expression>> inputs;
};

class VIRCodeGen_NInputGateInstantiation : public VIRBase_NInputGateInstantiation {
public:
    void DeclareImplicitNets() override;
};

class VIR2SystemC_NInputGateInstantiation : public VIRCodeGen_NInputGateInstantiation {
public:
    Terminals GetTerminals() const override;
    VIR_Delay2* GetGateDelay() const override { return GetDelay(); }
};

class VIR_NInputGateInstantiation : public Concrete<VIR_NInputGateInstantiation, VIR2SystemC_NInputGateInstantiation> {
};

// `buf` or `not`
class VIRBase_NOutputGateInstantiation : public DataLayer<VIRBase_NOutputGateInstantiation, VIR_GateInstantiation> {
public:
    VIR_DriveStrength* GetDrvst() const { return drvst.get(); }
    void SetDrvst(Ref<VIR_DriveStrength> node) { drvst = std::move(node); }
    VIR_Delay2* GetDelay() const { return delay.get(); }
    void SetDelay(Ref<VIR_Delay2> node) { delay = std::move(node); }
    VIR_List<VIR_Expression>* GetOutputs() const { return outputs.get(); }
    void SetOutputs(Ref<VIR_List<VIR_Expression>> node) { outputs = std::move(node); }
    VIR_Expression* GetInput() const { return input.get(); }
    void SetInput(Ref<VIR_Expression> node) { input = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"drvst", &Self::drvst}, Field{"delay", &Self::delay}, Field{"outputs", &Self::outputs},
                          Field{"input", &Self::input}};
    }

private:
    Ref<VIR_DriveStrength> drvst;
    Ref<VIR_Delay2> delay;
    Ref<VIR_List<VIR_Expression>> outputs;
    Ref<VIR_Expression> input;
};

class VIRCodeGen_NOutputGateInstantiation : public VIRBase_NOutputGateInstantiation {
public:
    void DeclareImplicitNets() override;
};

class VIR2SystemC_NOutputGateInstantiation : public VIRCodeGen_NOutputGateInstantiation {
public:
    Terminals GetTerminals() const override;
    VIR_Delay2* GetGateDelay() const override { return GetDelay(); }
};

class VIR_NOutputGateInstantiation
    : public Concrete<VIR_NOutputGateInstantiation, VIR2SystemC_NOutputGateInstantiation> {};

// `bufif0`, `bufif1`, `notif0` or `notif1`
class VIRBase_EnableGateInstantiation : public DataLayer<VIRBase_EnableGateInstantiation, VIR_GateInstantiation> {
public:
    VIR_DriveStrength* GetDrvst() const { return drvst.get(); }
    void SetDrvst(Ref<VIR_DriveStrength> node) { drvst = std::move(node); }
    VIR_Delay3* GetDelay() const { return delay.get(); }
    void SetDelay(Ref<VIR_Delay3> node) { delay = std::move(node); }
    VIR_Expression* GetOutput() const { return output.get(); }
    void SetOutput(Ref<VIR_Expression> node) { output = std::move(node); }
    VIR_Expression* GetInput() const { return input.get(); }
    void SetInput(Ref<VIR_Expression> node) { input = std::move(node); }
    VIR_Expression* GetEnable() const { return enable.get(); }
    void SetEnable(Ref<VIR_Expression> node) { enable = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"drvst", &Self::drvst}, Field{"delay", &Self::delay}, Field{"output", &Self::output},
                          Field{"input", &Self::input}, Field{"enable", &Self::enable}};
    }

private:
    Ref<VIR_DriveStrength> drvst;
    Ref<VIR_Delay3> delay;
    Ref<VIR_Expression> output;
    Ref<VIR_Expression> input;
    Ref<VIR_Expression> enable;
};

class VIRCodeGen_EnableGateInstantiation : public VIRBase_EnableGateInstantiation {
public:
    void DeclareImplicitNets() override;
};

class VIR2SystemC_EnableGateInstantiation : public VIRCodeGen_EnableGateInstantiation {
public:
    Terminals GetTerminals() const override;
    VIR_Delay2* GetGateDelay() const override { return GetDelay(); }
};

class VIR_EnableGateInstantiation : public Concrete<VIR_EnableGateInstantiation, VIR2SystemC_EnableGateInstantiation> {
};

class VIRBase_MOSSwitchInstantiation : public DataLayer<VIRBase_MOSSwitchInstantiation, VIR_GateInstantiation> {
public:
    VIR_Delay3* GetDelay() const { return delay.get(); }
    void SetDelay(Ref<VIR_Delay3> node) { delay = std::move(node); }
    VIR_Expression* GetOutput() const { return output.get(); }
    void SetOutput(Ref<VIR_Expression> node) { output = std::move(node); }
    VIR_Expression* GetInput() const { return input.get(); }
    void SetInput(Ref<VIR_Expression> node) { input = std::move(node); }
    VIR_Expression* GetEnable() const { return enable.get(); }
    void SetEnable(Ref<VIR_Expression> node) { enable = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"delay", &Self::delay}, Field{"output", &Self::output}, Field{"input", &Self::input},
                          Field{"enable", &Self::enable}};
    }

private:
    Ref<VIR_Delay3> delay;
    Ref<VIR_Expression> output;
    Ref<VIR_Expression> input;
    Ref<VIR_Expression> enable;
};

class VIRCodeGen_MOSSwitchInstantiation : public VIRBase_MOSSwitchInstantiation {
public:
    void Elaborate() override;
};

class VIR2SystemC_MOSSwitchInstantiation : public VIRCodeGen_MOSSwitchInstantiation {};

class VIR_MOSSwitchInstantiation : public Concrete<VIR_MOSSwitchInstantiation, VIR2SystemC_MOSSwitchInstantiation> {};

class VIRBase_CMOSSwitchInstantiation : public DataLayer<VIRBase_CMOSSwitchInstantiation, VIR_GateInstantiation> {
public:
    VIR_Delay3* GetDelay() const { return delay.get(); }
    void SetDelay(Ref<VIR_Delay3> node) { delay = std::move(node); }
    VIR_Expression* GetOutput() const { return output.get(); }
    void SetOutput(Ref<VIR_Expression> node) { output = std::move(node); }
    VIR_Expression* GetInput() const { return input.get(); }
    void SetInput(Ref<VIR_Expression> node) { input = std::move(node); }
    VIR_Expression* GetNcontrol() const { return ncontrol.get(); }
    void SetNcontrol(Ref<VIR_Expression> node) { ncontrol = std::move(node); }
    VIR_Expression* GetPcontrol() const { return pcontrol.get(); }
    void SetPcontrol(Ref<VIR_Expression> node) { pcontrol = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"delay", &Self::delay}, Field{"output", &Self::output}, Field{"input", &Self::input},
                          Field{"ncontrol", &Self::ncontrol}, Field{"pcontrol", &Self::pcontrol}};
    }

private:
    Ref<VIR_Delay3> delay;
    Ref<VIR_Expression> output;
    Ref<VIR_Expression> input;
    Ref<VIR_Expression> ncontrol;
    Ref<VIR_Expression> pcontrol;
};

class VIRCodeGen_CMOSSwitchInstantiation : public VIRBase_CMOSSwitchInstantiation {};

class VIR2SystemC_CMOSSwitchInstantiation : public VIRCodeGen_CMOSSwitchInstantiation {};

class VIR_CMOSSwitchInstantiation : public Concrete<VIR_CMOSSwitchInstantiation, VIR2SystemC_CMOSSwitchInstantiation> {
};

// `tran` or `rtran`
class VIRBase_PassSwitchInstantiation : public DataLayer<VIRBase_PassSwitchInstantiation, VIR_GateInstantiation> {
public:
    VIR_Expression* GetInout1() const { return inout1.get(); }
    void SetInout1(Ref<VIR_Expression> node) { inout1 = std::move(node); }
    VIR_Expression* GetInout2() const { return inout2.get(); }
    void SetInout2(Ref<VIR_Expression> node) { inout2 = std::move(node); }

    static constexpr auto Fields() {
        return std::tuple{Field{"inout1", &Self::inout1}, Field{"inout2", &Self::inout2}};
    }

private:
    Ref<VIR_Expression> inout1;
    Ref<VIR_Expression> inout2;
};

class VIRCodeGen_PassSwitchInstantiation : public VIRBase_PassSwitchInstantiation {};

class VIR2SystemC_PassSwitchInstantiation : public VIRCodeGen_PassSwitchInstantiation {};

class VIR_PassSwitchInstantiation : public Concrete<VIR_PassSwitchInstantiation, VIR2SystemC_PassSwitchInstantiation> {
};

// `tranif0`, `tranif1`, `rtranif0` or `rtranif1`
class VIRBase_PassEnSwitchInstantiation
    : public DataLayer<VIRBase_PassEnSwitchInstantiation, VIR_PassSwitchInstantiation> {
public:
    VIR_Delay3* GetDelay() const { return delay.get(); }
    void SetDelay(Ref<VIR_Delay3> node) { delay = std::move(node); }
    VIR_Expression* GetEnable() const { return enable.get(); }
    void SetEnable(Ref<VIR_Expression> node) { enable = std::move(node); }

    static constexpr auto Fields() { return std::tuple{Field{"delay", &Self::delay}, Field{"enable", &Self::enable}}; }

private:
    Ref<VIR_Delay3> delay;
    Ref<VIR_Expression> enable;
};

class VIRCodeGen_PassEnSwitchInstantiation : public VIRBase_PassEnSwitchInstantiation {
public:
    void Elaborate() override;
};

class VIR2SystemC_PassEnSwitchInstantiation : public VIRCodeGen_PassEnSwitchInstantiation {};

class VIR_PassEnSwitchInstantiation
    : public Concrete<VIR_PassEnSwitchInstantiation, VIR2SystemC_PassEnSwitchInstantiation> {};

class VIRBase_PullGateInstantiation : public DataLayer<VIRBase_PullGateInstantiation, VIR_GateInstantiation> {
public:
    VIR_PullStrength* GetDrvst() const { return drvst.get(); }
    void SetDrvst(Ref<VIR_PullStrength> node) { drvst = std::move(node); }
    VIR_Expression* GetOutput() const { return output.get(); }
    void SetOutput(Ref<VIR_Expression> node) { output = std::move(node); }
    bool GetIsUp() const { return is_up; }
    void SetIsUp(bool value) { is_up = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"drvst", &Self::drvst}, Field{"output", &Self::output}, Field{"is_up", &Self::is_up}};
    }

private:
    Ref<VIR_PullStrength> drvst;
    Ref<VIR_Expression> output;
    bool is_up = false;
};

class VIRCodeGen_PullGateInstantiation : public VIRBase_PullGateInstantiation {
public:
    void Check() override;
};

class VIR2SystemC_PullGateInstantiation : public VIRCodeGen_PullGateInstantiation {};

class VIR_PullGateInstantiation : public Concrete<VIR_PullGateInstantiation, VIR2SystemC_PullGateInstantiation> {};

}  // namespace yelt
