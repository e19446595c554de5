// Modules, and the root that holds the descriptions of all inputs.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "classes/declarations.h"
#include "classes/module_text.h"
#include "support/workers.h"

namespace yelt {

// The `timescale in force where a module begins.
struct TimeScale {
    int unitValue = 1;
    TimeBase unitCode = VR_NS_TB;
    int precisionValue = 1;
    TimeBase precisionCode = VR_NS_TB;
    bool isDeclared = false;

    bool operator==(const TimeScale& other) const {
        return std::tie(unitValue, unitCode, precisionValue, precisionCode) ==
               std::tie(other.unitValue, other.unitCode, other.precisionValue, other.precisionCode);
    }
};

class VIRBase_ModuleDeclaration : public DataLayer<VIRBase_ModuleDeclaration, VIR_Declaration> {
public:
    VIR_List<VIR_Declaration>* GetListOfPorts() const { return list_of_ports.get(); }
    void SetListOfPorts(Ref<VIR_List<VIR_Declaration>> node) { list_of_ports = std::move(node); }
    VIR_List<VIR_Declaration>* GetListOfParameters() const { return list_of_parameters.get(); }
    void SetListOfParameters(Ref<VIR_List<VIR_Declaration>> node) { list_of_parameters = std::move(node); }
    VIR_List<VIR>* GetOtherItems() const { return other_items.get(); }
    void SetOtherItems(Ref<VIR_List<VIR>> node) { other_items = std::move(node); }
    bool GetIsMacro() const { return is_macro; }
    void SetIsMacro(bool value) { is_macro = value; }
    const TimeScale& GetTimeScale() const { return timeScale; }
    void SetTimeScale(TimeScale value) { timeScale = value; }

    static constexpr auto Fields() {
        return std::tuple{Field{"list_of_ports", &Self::list_of_ports},
                          Field{"list_of_parameters", &Self::list_of_parameters},
                          Field{"other_items", &Self::other_items}, Field{"is_macro", &Self::is_macro},
                          Field{"timeScale", &Self::timeScale, FieldUse::CopiedOnly}};
    }

private:
    Ref<VIR_List<VIR_Declaration>> list_of_ports;
    Ref<VIR_List<VIR_Declaration>> list_of_parameters;
    Ref<VIR_List<VIR>> other_items;
    bool is_macro = false;
    TimeScale timeScale;
};

class VIRCodeGen_ModuleDeclaration : public VIRBase_ModuleDeclaration {
public:
    void Elaborate() override;
    void Check() override;

    // The scope in which the rest of a dotted name is looked up.
    VIRCodeGen_Block& Enter();
    // Declares a wire, unless the expression is more than a plain name or `user` can see a declaration of it. The name
    // is then bound to what it denotes.
    void CreateImplicitNet(const VIR& user, VIR_Expression* expression);
    VIR_Declaration* FindPort(const VIR_Identifier& portName);

    const std::string& GetOutputPrefix() const { return outputPrefix; }
    void SetOutputPrefix(std::string directory) { outputPrefix = std::move(directory); }

protected:
    void CopyFields(VIR& copy) const override;

private:
    void OpenScope();
    void GatherParameters();
    void MergePorts();
    void ClassifyInstances();
    void DeclareItems();
    void InsertImplicitNets();

    VIRCodeGen_Block innerScope;
    NameIndex<VIR_Declaration> portsByName;
    std::vector<Ref<VIR>> implicitNets;  // until they join the items
    std::string outputPrefix;
};

class VIR2SystemC_ModuleDeclaration : public VIRCodeGen_ModuleDeclaration {
public:
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;

    // "void module<arguments>::name", after the template header.
    std::string DefinitionHead(std::string_view resultType, const std::string& name) const;

    VIR_SourceText* design = nullptr;
    NameSpace names;
    ModuleText text;
    bool isTemplate = false;
    bool hasTooManyInstances = false;
    bool isSurveyed = false;  // what its parameters' names stand for is settled

    std::vector<VIR_Declaration*> variables;            // ports, nets and variables, those of blocks and routines too
    std::vector<VIR_ParameterDeclaration*> parameters;  // likewise
    std::vector<VIR_TaskDeclaration*> routines;
    std::vector<VIR_Instantiation*> instances;
    std::vector<VIR_BlockOfStatement*> namedBlocks;
    std::vector<VIR_EventControl*> eventControls;
    std::vector<VIR_BlockingAssignment*> splitAssignments;
    std::vector<VIR_TaskEnable*> monitors;
    std::unordered_map<std::string_view, std::size_t> portPositions;
    std::unordered_map<std::string_view, std::size_t> parameterPositions;

private:
    struct Sections;

    void EmitTemplateHeader(Output& out);
    void EmitData(Output& out, const Sections& sections);
    // The class that the module derives from, when it holds its data members in parts. Otherwise nothing.
    std::string EmitParts(Output& out, const std::string& members);
    void EmitMembers(Output& out, const Sections& sections);
    void EmitConstructor(Output& out, const Sections& sections);
    void EmitBodies(Output& out);

    bool isInParts = false;
    KeptText outOfLineConstructor;
    Output constructorPieces;  // the member functions that the constructor of a module in parts calls
};

class VIR_ModuleDeclaration : public Concrete<VIR_ModuleDeclaration, VIR2SystemC_ModuleDeclaration> {};

class VIRBase_SourceText : public DataLayer<VIRBase_SourceText, VIR> {
public:
    VIR_List<VIR_Declaration>* GetDescriptionList() const { return description_list.get(); }
    void SetDescriptionList(Ref<VIR_List<VIR_Declaration>> node) { description_list = std::move(node); }

    // Writes one VDML file for each module and primitive, beside the input that it came from. It reads the tree and
    // reports nothing, so that it may run beside the generator's preparation, which changes no field. Gives back the
    // path of the file that could not be written, which ended the export.
    std::optional<std::string> ExportXML();

    // The design's own name, which no other node has.
    const std::string* GetName() const override { return name ? &*name : nullptr; }
    void SetName(const std::string& text) override { name = text; }

    static constexpr auto Fields() { return std::tuple{Field{"description_list", &Self::description_list}}; }

protected:
    void CopyFields(VIR& copy) const override;

private:
    Ref<VIR_List<VIR_Declaration>> description_list;
    std::optional<std::string> name;
};

class VIRCodeGen_SourceText : public VIRBase_SourceText {
public:
    void Elaborate() override;

    // The module or primitive that an instance names.
    VIR_Declaration* FindType(const VIR_Identifier& typeName) const;

    void SetOutputPrefix(const std::string& directory);

private:
    VIRCodeGen_Block innerScope;
    NameIndex<VIR_Declaration> types;
};

class VIR2SystemC_SourceText : public VIRCodeGen_SourceText {
public:
    // Names, surveys and marks the design, which the two passes over the files need. It changes no field of the tree.
    void Prepare();
    void EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitDefinitions(Output& out, EmitMode mode, int indent, NameList& names) override;
    void EmitMainFile(Output& out);

    // The name of a module's or a primitive's files, without directory and extension.
    const std::string& GetFileStem(const VIR& description) const { return fileStems.at(&description); }
    bool NeedsFemtoseconds() const;

    bool hasStimulus = false;  // some process has a delay statement, as a test bench does
    bool hasMonitors = false;
    bool hasEdgeEvents = false;
    bool hasTimedClock = false;  // a blocking assignment writes one bit after a delay
    int finestPrecision = 0;     // as a power of ten

    // From this many nodes, worker processes may make the files while this one names them. Tests lower it.
    static inline int nodesForWorkers = 50'000;

    // A description's files: the header names what the implementation file takes up, so one piece of work makes
    // both. The headers are written first, in the order of the descriptions, then the implementation files.
    struct Files {
        VIR_Declaration* description;
        std::string guard;
        std::optional<WorkPiece> piece;  // between the two passes
    };

private:
    WorkPiece MakeFiles(std::size_t index);
    WorkPart MakeHeader(const Files& made);
    WorkPart MakeImplementation(const Files& made);
    // Tells the part's messages and writes it. Whether its pass goes on.
    bool WriteHeader(std::size_t index);
    bool WriteImplementation(std::size_t index);

    std::unordered_map<const VIR*, std::string> fileStems;
    std::string mainFileName;
    KeptText globalParameters;
    std::unique_ptr<Workers> workers;  // while the files are written, and outliving their pieces
    std::vector<Files> files;
};

class VIR_SourceText : public Concrete<VIR_SourceText, VIR2SystemC_SourceText> {};

}  // namespace yelt
