// Tasks and functions.
#pragma once

#include "classes/statements.h"

namespace yelt {

// `decl` holds the arguments and the locals, in the order of their declaration.
class VIRBase_TaskDeclaration : public DataLayer<VIRBase_TaskDeclaration, VIR_Declaration> {
public:
    VIR_List<VIR_Declaration>* GetDecl() const { return decl.get(); }
    void SetDecl(Ref<VIR_List<VIR_Declaration>> node) { decl = std::move(node); }
    VIR_Statement* GetSt() const { return st.get(); }
    void SetSt(Ref<VIR_Statement> node) { st = std::move(node); }
    bool GetIsAutomatic() const { return is_automatic; }
    void SetIsAutomatic(bool value) { is_automatic = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"decl", &Self::decl}, Field{"st", &Self::st},
                          Field{"is_automatic", &Self::is_automatic}};
    }

private:
    Ref<VIR_List<VIR_Declaration>> decl;
    Ref<VIR_Statement> st;
    bool is_automatic = false;
};

class VIRCodeGen_TaskDeclaration : public VIRBase_TaskDeclaration {
public:
    void Elaborate() override;
    void Check() override;
    // `decl` mixes arguments with locals, so its length is no substitute: a task with two inputs
    // and one local register has three declarations but two arguments.
    std::size_t GetPortCount() const { return portCount; }

private:
    void MergePorts();

    VIRCodeGen_Block innerScope;
    std::size_t portCount = 0;
};

class VIR2SystemC_TaskDeclaration : public VIRCodeGen_TaskDeclaration {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;

    // Builds a new vector on each call; the pointers in it do not own the declarations.
    std::vector<VIR_SignalDeclaration*> GetArguments() const;

    // Three states, so that recursion can be noticed: if f calls g and g calls f, a walk that
    // began at f finds it InProgress on its return. With just Missing and Done it could not tell
    // that from a routine not yet visited.
    enum class Summary { Missing, InProgress, Done };
    Summary summary = Summary::Missing;
    Effects effects;
    bool isCalled = false;
    bool callsItself = false;

private:
    std::string ResultTypeText() const;
    std::string SignatureText() const;
};

class VIR_TaskDeclaration : public Concrete<VIR_TaskDeclaration, VIR2SystemC_TaskDeclaration> {};

class VIRBase_FunctionDeclaration : public DataLayer<VIRBase_FunctionDeclaration, VIR_TaskDeclaration> {
public:
    VIR_Expression* GetRmsb() const { return rmsb.get(); }
    void SetRmsb(Ref<VIR_Expression> node) { rmsb = std::move(node); }
    VIR_Expression* GetRlsb() const { return rlsb.get(); }
    void SetRlsb(Ref<VIR_Expression> node) { rlsb = std::move(node); }
    ReturnType GetRetType() const { return ret_type; }
    void SetRetType(ReturnType value) { ret_type = value; }
    bool GetIsSigned() const { return is_signed; }
    void SetIsSigned(bool value) { is_signed = value; }

    // Lists what a function adds to a task. Arguments, locals, body and `is_automatic` are in the
    // list of the task layer.
    static constexpr auto Fields() {
        return std::tuple{Field{"rmsb", &Self::rmsb}, Field{"rlsb", &Self::rlsb}, Field{"ret_type", &Self::ret_type},
                          Field{"is_signed", &Self::is_signed}};
    }

private:
    Ref<VIR_Expression> rmsb;
    Ref<VIR_Expression> rlsb;
    ReturnType ret_type{};
    bool is_signed = false;
};

class VIRCodeGen_FunctionDeclaration : public VIRBase_FunctionDeclaration {
public:
    // Replaces the task's override, so the task's steps run for a function only where they are
    // called explicitly.
    void Elaborate() override;
    void Check() override;

    // A Verilog function returns its value by an assignment to its own name. Zero means that none
    // was found only once the checks have run; before that it means nothing.
    int returnAssignments = 0;  // counted by the checks
};

// Adds nothing, so a function is written out by the Emit methods of the task layer.
class VIR2SystemC_FunctionDeclaration : public VIRCodeGen_FunctionDeclaration {};

class VIR_FunctionDeclaration : public Concrete<VIR_FunctionDeclaration, VIR2SystemC_FunctionDeclaration> {};

}  // namespace yelt
