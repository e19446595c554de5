// User-defined primitives: a class whose one method is the table, as a chain of conditions.
#include "classes/nodes.h"
#include "classes/systemc/types.h"

namespace yelt {
namespace {

// A row over inputs of 0 and 1. The state is one more input.
struct Row {
    // One symbol for each input, in port order. An edge row has VR_NONE_LEVEL in the place of its
    // edge input, so that positions here stay positions in the input list.
    std::vector<LevelType> levels;
    // Combinational rows keep VR_NONE_LEVEL, which restricts nothing.
    LevelType state = VR_NONE_LEVEL;
    // Position of the input that has to change, or empty for a level row.
    std::optional<std::size_t> edgeInput;
    bool rises = false;
    bool falls = false;
    // VR_NONE_OUTPUT stands for no change.
    OutputSymbol output = VR_NONE_OUTPUT;

    // False where a state or a change between 0 and 1 can not meet the row, as with an edge from 0
    // to x: it neither rises nor falls. EmitDefinitions drops such rows.
    bool HasCondition() const { return state != VR_X_LEVEL && (!edgeInput || rises || falls); }
    // Stricter than HasCondition. A row that wants x at an input fails here, yet it is still
    // emitted, with a comparison to 'x'.
    bool CanMatch() const { return HasCondition() && std::count(levels.begin(), levels.end(), VR_X_LEVEL) == 0; }
};

// Whether the symbol covers the value. VR_B_LEVEL covers both 0 and 1, VR_X_LEVEL neither.
bool Admits(LevelType level, bool value) {
    return level == (value ? VR_ONE_LEVEL : VR_ZERO_LEVEL) || level == VR_B_LEVEL || level == VR_UNKNOWN_LEVEL ||
           level == VR_NONE_LEVEL;
}

// Appends to what the row already holds, so RowOf can call it once for each side of the edge
// input.
void AddLevels(Row& row, const VIR_List<VIR_LevelSymbol>* symbols) {
    for (const VIR_LevelSymbol* symbol : Each(symbols)) row.levels.push_back(symbol->GetLevelSymbol());
}

Row RowOf(const VIR_SequentialEntry& entry) {
    Row row;
    row.state = entry.GetCurrent();
    row.output = entry.GetNext();
    const VIR_EdgeInput* input = entry.GetEdgeInput();
    AddLevels(row, input ? input->GetLeft() : entry.GetLevelSymbolList());
    if (!input) return row;
    // With two symbols to the left of the edge, edgeInput is 2, the placeholder goes to position 2
    // and the symbols on the right start at 3.
    row.edgeInput = row.levels.size();
    row.levels.push_back(VR_NONE_LEVEL);
    AddLevels(row, input->GetRight());
    const auto [from, to, edge] = input->GetEdgeIndicator();
    // The edge is given either as a pair of levels or as one symbol. For a pair from VR_B_LEVEL to
    // VR_ZERO_LEVEL, `to` does not admit 1, so the row only falls.
    if (from != VR_NONE_LEVEL) {
        row.rises = Admits(from, false) && Admits(to, true);
        row.falls = Admits(from, true) && Admits(to, false);
    } else {
        row.rises = edge == VR_RISE_EDGE || edge == VR_P_EDGE || edge == VR_STAR_EDGE;
        row.falls = edge == VR_FALL_EDGE || edge == VR_N_EDGE || edge == VR_STAR_EDGE;
    }
    return row;
}

// Two rows contradict if their outputs differ and some values of inputs and state meet both. The
// placeholder of an edge input overlaps with every level, so the direction of the edge is not
// compared with the level that the other row wants there.
bool Contradict(const Row& one, const Row& other) {
    const auto overlap = [](LevelType left, LevelType right) {
        return (Admits(left, false) && Admits(right, false)) || (Admits(left, true) && Admits(right, true));
    };
    return one.output != other.output && one.CanMatch() && other.CanMatch() && overlap(one.state, other.state) &&
           std::equal(one.levels.begin(), one.levels.end(), other.levels.begin(), other.levels.end(), overlap);
}

// The rows become a chain of else-ifs in which the first match wins. An edge row ahead of a
// contradicting level row would therefore win against it.
bool HidesLevelRow(const std::vector<Row>& rows) {
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        const auto isHidden = [&](const Row& later) { return !later.edgeInput && Contradict(*row, later); };
        if (row->edgeInput && std::any_of(row, rows.end(), isHidden)) return true;
    }
    return false;
}

// Level rows overrule edge rows.
std::vector<Row> RowsOf(const VIR_UDPBodyDeclaration* body) {
    std::vector<Row> rows;
    if (const auto* combinational = As<VIR_UDPCombinationalBody>(body)) {
        for (const VIR_CombinationalEntry* entry : Each(combinational->GetEntries())) {
            AddLevels(rows.emplace_back(), entry->GetLevelSymbolList());
            rows.back().output = entry->GetOutput();
        }
    } else if (const auto* sequential = As<VIR_UDPSequentialBody>(body)) {
        for (const VIR_SequentialEntry* entry : Each(sequential->GetEntries())) rows.push_back(RowOf(*entry));
    }
    // The table keeps its written order unless a level row would lose. The partition is stable,
    // because the order within each group still decides between rows that overlap.
    if (HidesLevelRow(rows))
        std::stable_partition(rows.begin(), rows.end(), [](const Row& row) { return !row.edgeInput; });
    return rows;
}

// Whether some row matches whatever the inputs do. The bit above the inputs in `values` is the state.
bool IsComplete(const std::vector<Row>& rows, std::size_t inputCount) {
    // Bounds the search to 512 values times 8 changed inputs. Beyond it the answer is false, which
    // costs at most a last branch that is never reached.
    constexpr std::size_t mostInputsTried = 8;
    if (inputCount > mostInputsTried) return false;
    // Two inputs give 8 values, 0 to 7, where bits 0 and 1 are the inputs and bit 2 is the state.
    for (unsigned values = 0; values < 2U << inputCount; ++values) {
        const auto bit = [&](std::size_t position) { return (values >> position & 1) != 0; };
        // Each input in turn is taken as the one that has just changed. The bits are the values
        // after the change, so an edge row on that input needs `rises` if its bit is 1 and `falls`
        // if it is 0.
        for (std::size_t changed = 0; changed < inputCount; ++changed) {
            const auto matches = [&](const Row& row) {
                bool isMatch = Admits(row.state, bit(inputCount)) &&
                               (!row.edgeInput || (row.edgeInput == changed && (bit(changed) ? row.rises : row.falls)));
                // Indexing is in range only because EmitDefinitions has already refused rows of
                // another length.
                for (std::size_t input = 0; input < inputCount; ++input)
                    isMatch = isMatch && Admits(row.levels[input], bit(input));
                return isMatch;
            };
            if (std::none_of(rows.begin(), rows.end(), matches)) return false;
        }
    }
    return true;
}

// For inputs a and b with levels 1 and VR_B_LEVEL and a state of 0, the text is the test of
// a.read() for 1, then && and the test of the state for 0. Symbols that admit both values add
// nothing, and a row without any restriction gives "true".
std::string ConditionText(const Row& row, const VIR_List<VIR_Declaration>& inputs, const std::string& state) {
    std::string text;
    const auto addLevel = [&](const std::string& value, LevelType level) {
        if (level == VR_ZERO_LEVEL || level == VR_ONE_LEVEL)
            Append(text, text.empty() ? "" : " && ", value, level == VR_ONE_LEVEL ? "==1" : "==0");
        if (level == VR_X_LEVEL) Append(text, text.empty() ? "" : " && ", value, "=='x'");
    };
    for (std::size_t input = 0; input < row.levels.size(); ++input) {
        const std::string& name = inputs.GetItem(input)->cppName;
        // A row that neither rises nor falls would come out as a posedge here, so those rows must
        // be gone before this is called.
        if (row.edgeInput == input)
            Append(text, text.empty() ? "" : " && ", name,
                   !row.falls   ? ".posedge()"
                   : !row.rises ? ".negedge()"
                                : ".event()");
        addLevel(name + ".read()", row.levels[input]);
    }
    addLevel(state, row.state);
    return text.empty() ? "true" : text;
}

// `unchanged` is the name of the assigned variable itself. A row without a change still needs its
// branch, or a later row could match in its place.
std::string OutputText(const Row& row, const std::string& unchanged) {
    if (row.output == VR_NONE_OUTPUT) return unchanged;
    // A bool would hold 'x' as true.
    if (row.output == VR_X_OUTPUT && !row.CanMatch()) return "'x'";
    // An x from a row that can match ends up as 0.
    return row.output == VR_ONE_OUTPUT ? "1" : "0";
}

}  // namespace

void VIR2SystemC_UDPDeclaration::EmitDeclarations(Output& out, EmitMode mode, int, NameList& names) {
    const auto* sequential = As<VIR_UDPSequentialBody>(GetBody());
    out.Add("\nSC_MODULE(", cppName, ") \n{\n\t//Interface Ports...\n");
    if (GetOutputPort()) GetOutputPort()->EmitDeclarations(out, mode, 1, names);
    for (VIR_Declaration* input : Each(GetInputPorts())) input->EmitDeclarations(out, mode, 1, names);
    if (sequential || SizeOf(GetPortDeclarations()) != 0) out.Add("\n\t//Internal Signals...\n");
    for (VIR_Declaration* other : Each(GetPortDeclarations())) other->EmitDeclarations(out, mode, 1, names);
    // Holds the output between runs of the process. The table reads and writes this member, and
    // the port only gets a copy.
    if (sequential) out.Line(1, "bool ", stateName, ';');
    out.Add("\n\t//Processes Declaration...\n\tvoid ", entryName, "();\n");
    out.Add("\n\t//Constructor Declaration...\n\tSC_CTOR(", cppName, ")\n\t{\n\t\tSC_METHOD(", entryName,
            ");\n\t\tsensitive");
    // The inputs complete the `sensitive` statement opened above. The process runs on a change of
    // any of them and tests the edges itself.
    for (VIR_Declaration* input : Each(GetInputPorts()))
        input->EmitDeclarations(out, EmitMode::CollectSensitivity, 1, names);
    out.Add(';');
    if (sequential) {
        const VIR_Expression* declared = GetOutputPort() ? GetOutputPort()->GetInitialValue() : nullptr;
        // Either source can make the state start at 1. Of a declared value only the lowest bit
        // counts, and a value that is not known counts as 0.
        const bool startsAtOne = sequential->GetInitVal() == VR_ONE_INITVALUE ||
                                 (declared && (declared->GetValue(declared->GetType()).known.value_or(0) & 1) != 0);
        out.Add("\n\n\t\t", stateName, startsAtOne ? " = 1;" : " = 0;");
    }
    out.Add("\n\t}\n};\n");
}

void VIR2SystemC_UDPDeclaration::EmitDefinitions(Output& out, EmitMode, int, NameList&) {
    std::vector<Row> rows = RowsOf(GetBody());
    const std::size_t inputCount = SizeOf(GetInputPorts());
    if (!GetOutputPort() || inputCount == 0 ||
        std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return row.levels.size() != inputCount; })) {
        // The error line takes the place of the whole method, since the code below looks up inputs
        // and levels by position.
        return out.Add(ErrorLine("Table row does not have one symbol for each input!"));
    }
    // Must come before both the chain and IsComplete, which expect edges that rise or fall.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row& row) { return !row.HasCondition(); }),
               rows.end());
    const bool isSequential = Is<VIR_UDPSequentialBody>(GetBody());
    const std::string& target = isSequential ? stateName : GetOutputPort()->cppName;
    // The first row emitted takes "if( " and leaves "else if( " for those after it, including the
    // branch for unlisted changes.
    const char* opening = "if( ";
    const auto emitRow = [&](const std::string& condition, const std::string& value) {
        out.Line(1, std::exchange(opening, "else if( "), condition, " )");
        out.Line(2, target, " = ", value, ';');
    };
    out.Add("\nvoid ", cppName, "::", entryName, "()\n{\n");
    for (const Row& row : rows) emitRow(ConditionText(row, *GetInputPorts(), stateName), OutputText(row, target));
    // A change that no row lists gives x. The first values of the inputs are no such change.
    if (!IsComplete(rows, inputCount)) emitRow(isSequential ? "sc_time_stamp() != SC_ZERO_TIME" : "true", "0");
    // Stands outside the chain, so the port also shows the initial state after a first run that
    // matches no row.
    if (isSequential) out.Line(1, GetOutputPort()->cppName, " = ", stateName, ';');
    out.Line(0, '}');
}

}  // namespace yelt
