// The enumerations of node fields. The XML export prints their members as they are spelled here.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace yelt {

// How a field's value is written.
enum class ValueType : std::uint8_t {
    // The members from NumberBase to PulseType must be spelled exactly like the enumerations
    // defined below, because the macro forms `ValueType::Name` from the name of each. A new
    // enumeration therefore needs a member here first, or its ValueTypeOf does not compile.
    Bool,
    String,
    Int,
    Int64,
    Float,
    Double,
    Kind,
    NumberBase,
    OperatorType,
    BlockType,
    ChargeType,
    CaseType,
    EdgeType,
    EdgeSymbol,
    ForceType,
    GateType,
    InitValue,
    LevelType,
    LoopType,
    NetType,
    OutputSymbol,
    ReturnType,
    ScalarConstant,
    SDPDIfType,
    StrengthType,
    SystemTimingCheckType,
    TimeBase,
    TimingOperator,
    VariableType,
    PortType,
    RangeSelectOperator,
    PulseType,
    None,
    Node
};

// Counts commas and adds one, so "A, B, C" with its two commas gives 3. An empty list would also
// give 1, and a comma inside an initialiser would be counted as a separator, so the lists have to
// be plain names.
constexpr std::size_t CountMembers(std::string_view list) {
    std::size_t count = 1;
    for (const char character : list) count += character == ',' ? 1 : 0;
    return count;
}

// The names in a list that the preprocessor has spelled as "A, B, C".
template <std::size_t count>
constexpr std::array<std::string_view, count> SplitMembers(std::string_view list) {
    std::array<std::string_view, count> names{};
    for (std::string_view& name : names) {
        // For the last name there is no comma and find returns npos. The minimum turns that into
        // the length of what is left, so the name runs to the end.
        const std::size_t end = std::min(list.find(','), list.size());
        name = list.substr(0, end);
        // Steps over the comma and the one space after it: "A, B, C" becomes "B, C", then "C",
        // then nothing. The preprocessor shrinks any white space between tokens to one space, line
        // breaks included, but adds none of its own. A list written as "A,B" would lose the first
        // letter of its second name. The minimum keeps the last step from running past the end.
        list.remove_prefix(std::min(end + 2, list.size()));
    }
    return names;
}

// Defines the enumeration, its ValueType, the table of its names and the lookup in that table. A
// member's value serves as the index, so members take no explicit values: VR_BINARY_BASE is 1 and
// finds the second name. A value past the table gives an empty name. The enumerations are
// unscoped, so a member's name has to be unique in the whole namespace. ValueTypeOf and MemberName
// are overloaded, and the argument's type picks the right one.
#define YELT_ENUMERATION(Name, ...)                                                             \
    enum Name : std::uint8_t { __VA_ARGS__ };                                                   \
    constexpr ValueType ValueTypeOf(Name) { return ValueType::Name; }                           \
    inline constexpr auto Name##Names = SplitMembers<CountMembers(#__VA_ARGS__)>(#__VA_ARGS__); \
    constexpr std::string_view MemberName(Name member) {                                        \
        return member < Name##Names.size() ? Name##Names[member] : std::string_view();          \
    }

// The first member of each enumeration has the value 0, which is what a field initialised with
// `{}` holds. A new VIR_Number thus starts with VR_DECIMAL_BASE and a new VIR_IdVectored with
// VR_NONE_RSOP. Putting another member first changes those defaults.
YELT_ENUMERATION(NumberBase, VR_DECIMAL_BASE, VR_BINARY_BASE, VR_OCTAL_BASE, VR_HEX_BASE)

YELT_ENUMERATION(OperatorType, VR_NONE_UNARY, VR_PLUS_UB, VR_MINUS_UB, VR_AND_UB, VR_XOR_UB, VR_XNOR_UB, VR_OR_UB,
                 VR_NOR_UNARY, VR_NAND_UNARY, VR_MOD_BINARY, VR_MUL_BINARY, VR_POWER_BINARY, VR_DIV_BINARY,
                 VR_EQU_BINARY, VR_NEQ_BINARY, VR_EQT_BINARY, VR_NEQT_BINARY, VR_ANDAND_BINARY, VR_OROR_BINARY,
                 VR_LES_BINARY, VR_SCHEDULE_BINARY, VR_LEQ_BINARY, VR_GRE_BINARY, VR_GEQ_BINARY, VR_SHR_BINARY,
                 VR_SHL_BINARY, VR_ARITH_SHR_BINARY, VR_ARITH_SHL_BINARY, VR_NOT_UNARY, VR_NEG_UNARY)

YELT_ENUMERATION(BlockType, VR_SEQUENTIAL_BLOCK, VR_PARALLEL_BLOCK)

YELT_ENUMERATION(ChargeType, VR_SMALL_CHARGE, VR_MEDIUM_CHARGE, VR_LARGE_CHARGE)

YELT_ENUMERATION(CaseType, VR_NORMAL_CASE, VR_X_CASE, VR_Z_CASE)

YELT_ENUMERATION(EdgeType, VR_NONE_EDGE, VR_POSEDGE_EDGE, VR_NEGEDGE_EDGE, VR_ZERO_ONE_EDGE, VR_ONE_ZERO_EDGE,
                 VR_ZERO_X_EDGE, VR_X_ONE_EDGE, VR_ONE_X_EDGE, VR_X_ZERO_EDGE)

YELT_ENUMERATION(EdgeSymbol, VR_NULL_EDGE, VR_RISE_EDGE, VR_FALL_EDGE, VR_P_EDGE, VR_N_EDGE, VR_STAR_EDGE)

YELT_ENUMERATION(ForceType, VR_ASSIGN_FORCE, VR_DEASSIGN_FORCE, VR_FORCE_FORCE, VR_RELEASE_FORCE)

YELT_ENUMERATION(GateType, VR_AND_GS, VR_NAND_GS, VR_OR_GS, VR_NOR_GS, VR_XOR_GS, VR_XNOR_GS, VR_BUF_GS, VR_NOT_GS,
                 VR_BUFIF0_GS, VR_BUFIF1_GS, VR_NOTIF0_GS, VR_NOTIF1_GS, VR_NMOS_GS, VR_PMOS_GS, VR_RNMOS_GS,
                 VR_RPMOS_GS, VR_TRAN_GS, VR_RTRAN_GS, VR_TRANIF0_GS, VR_TRANIF1_GS, VR_RTRANIF0_GS, VR_RTRANIF1_GS,
                 VR_CMOS_GS, VR_RCMOS_GS)

YELT_ENUMERATION(InitValue, VR_NO_INITVALUE, VR_ZERO_INITVALUE, VR_ONE_INITVALUE, VR_X_INITVALUE)

YELT_ENUMERATION(LevelType, VR_NONE_LEVEL, VR_ZERO_LEVEL, VR_ONE_LEVEL, VR_X_LEVEL, VR_B_LEVEL, VR_UNKNOWN_LEVEL)

YELT_ENUMERATION(LoopType, VR_FOREVER_LOOP, VR_REPEAT_LOOP, VR_WHILE_LOOP, VR_FOR_LOOP)

YELT_ENUMERATION(NetType, VR_NONE_NET, VR_WIRE_NET, VR_TRI_NET, VR_TRI1_NET, VR_SUPPLY0_NET, VR_WAND_NET, VR_TRIAND_NET,
                 VR_TRI0_NET, VR_SUPPLY1_NET, VR_WOR_NET, VR_TRIOR_NET, VR_TRIREG_NET)

YELT_ENUMERATION(OutputSymbol, VR_NONE_OUTPUT, VR_ZERO_OUTPUT, VR_ONE_OUTPUT, VR_X_OUTPUT)

YELT_ENUMERATION(ReturnType, VR_RANGE_RET, VR_INTEGER_RET, VR_REAL_RET, VR_REALTIME_RET, VR_TIME_RET, VR_VOID_RET)

YELT_ENUMERATION(ScalarConstant, VR_NONE_SCALAR_CONAST, VR_ZERO_SCALAR_CONAST, VR_ONE_SCALAR_CONAST)

YELT_ENUMERATION(SDPDIfType, VR_IF_SIMPLE_SDPD, VR_IF_EDGE_SDPD, VR_IF_NONE_SDPD)

YELT_ENUMERATION(StrengthType, VR_NONE_STRENGTH, VR_SUPPLY0_STRENGTH, VR_STRONG0_STRENGTH, VR_PULL0_STRENGTH,
                 VR_WEEK0_STRENGTH, VR_SUPPLY1_STRENGTH, VR_STRONG1_STRENGTH, VR_PULL1_STRENGTH, VR_WEEK1_STRENGTH,
                 VR_HIGHZ0_STRENGTH, VR_HIGHZ1_STRENGTH)

YELT_ENUMERATION(SystemTimingCheckType, VR_SETUP_SYSTIME, VR_HOLD_SYSTIME, VR_PERIOD_SYSTIME, VR_WIDTH_SYSTIME,
                 VR_SKEW_SYSTIME, VR_RECOVERY_SYSTIME, VR_SETUPHOLD_SYSTIME, VR_REMOVAL_SYSTIME, VR_RECREM_SYSTIME,
                 VR_TIMESKEW_SYSTIME, VR_FULLSKEW_SYSTIME, VR_NOCHANGE_SYSTIME)

YELT_ENUMERATION(TimeBase, VR_S_TB, VR_MS_TB, VR_US_TB, VR_NS_TB, VR_PS_TB, VR_FS_TB)

YELT_ENUMERATION(TimingOperator, VR_NONE_TIMING_OP, VR_NOT_TIMING_OP, VR_EQUAL_TIMING_OP, VR_EQUALX_TIMING_OP,
                 VR_NEQUAL_TIMING_OP, VR_NEQUALX_TIMING_OP)

YELT_ENUMERATION(VariableType, VR_NONE_VARIABLE, VR_TIME_VARIABLE, VR_INTEGER_VARIABLE, VR_REAL_VARIABLE,
                 VR_REALTIME_VARIABLE, VR_EVENT_VARIABLE, VR_REG_VARIABLE)

YELT_ENUMERATION(PortType, VR_NONE_PORT, VR_INPUT_PORT, VR_OUTPUT_PORT, VR_INOUT_PORT)

YELT_ENUMERATION(RangeSelectOperator, VR_NONE_RSOP, VR_COLON_RSOP, VR_PLUSCOLON_RSOP, VR_MINUSCOLON_RSOP)

YELT_ENUMERATION(PulseType, VR_NONE_PULSE, VR_ONEVENT_PULSE, VR_ONDETECT_PULSE, VR_SHOWCANCELLED_PULSE,
                 VR_NOSHOWCANCELLED_PULSE)

#undef YELT_ENUMERATION

}  // namespace yelt
