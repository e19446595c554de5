/*
 * Turns one Verilog display task into printf statements for the model. PieceParser splits the
 * arguments into plain text and conversions, Print turns a piece that has an argument into a
 * printf conversion with a matching C++ argument, and PrintfWriter gathers these and splits them
 * into several calls where the order of side effects matters. MarkTextArguments runs the same
 * parser ahead of the emission, so that the names it marks are those that are later printed as
 * characters.
 */
#include "classes/systemc/display.h"

#include <cctype>

#include "classes/systemc/arithmetic.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/references.h"

namespace yelt {
namespace {

// A run of plain characters, or one conversion with its argument.
struct Piece {
    std::string text;  // the characters, or the digits between "%" and the letter
    char letter = '\0';
    VIR_Expression* argument = nullptr;
    bool isLeading = false;  // stands before any format
};

// Marks a piece whose text says why the conversion can not be printed.
constexpr char unknownLetter = '?';

// The last character is enough, since no family name itself ends in h or o: displayh gives x,
// displayo gives o, while display and displayb give d.
char DefaultLetter(std::string_view task) { return task.back() == 'h' ? 'x' : task.back() == 'o' ? 'o' : 'd'; }

// As in Verilog, each string literal that no conversion takes is a format for the arguments after it.
class PieceParser {
public:
    // All pieces are made here in one pass. The loop and ParseFormat draw from the same cursor, so
    // an argument that a conversion took is not met again as one standing by itself.
    explicit PieceParser(const VIR_TaskEnable& enable) : enable(enable) {
        bool isLeading = true;
        while (VIR_Expression* argument = NextArgument()) {
            if (const auto* format = As<VIR_StringExpression>(argument)) {
                isLeading = false;
                ParseFormat(format->GetCharacters());
            } else if (IsPlaceholder(argument)) {
                pieces.push_back({isLeading ? "\t" : " ", '\0', nullptr, isLeading});
            } else {
                const auto* call = As<VIR_FunctionCall>(argument);
                const char real = call && call->GetIsSystem() && call->GetSystemName() == "realtime" ? 'f' : 'g';
                const auto* parameter = As<VIR_ParameterDeclaration>(DeclarationOf(*argument));
                const char letter = parameter && parameter->HoldsText() ? 's'
                                    : argument->GetType().isReal        ? real
                                                                        : DefaultLetter(enable.GetSystemName());
                pieces.push_back({"", letter, argument, isLeading});
            }
        }
    }

    std::vector<Piece> pieces;

private:
    VIR_Expression* NextArgument() {
        return next < SizeOf(enable.GetParams()) ? enable.GetParams()->GetItem(next++) : nullptr;
    }

    void ParseFormat(const std::string& format) {
        pieces.push_back({});
        // For "a=%4d!" the first turn finds the percent at 2 and the letter at 4, stores "a=",
        // passes on "%4d" and continues at 5. Without a percent both positions fall back to the
        // size, so the rest is stored whole and the loop ends.
        for (std::size_t position = 0; position < format.size();) {
            const std::size_t percent = std::min(format.find('%', position), format.size());
            const std::size_t end = std::min(format.find_first_not_of("-0123456789.", percent + 1), format.size());
            pieces.push_back({format.substr(position, percent - position)});
            if (percent < format.size())
                ParseConversion(format.substr(percent, end + 1 - percent), end < format.size());
            position = end + 1;
        }
    }

    // What is no conversion, or has no argument, is printed as it stands.
    void ParseConversion(const std::string& conversion, bool hasLetter) {
        // The question mark matches no conversion. Without it, a lone "%" at the end of the format
        // would read its own last character as the second half of "%%".
        const char letter =
            hasLetter ? static_cast<char>(std::tolower(static_cast<unsigned char>(conversion.back()))) : '?';
        if (letter == '%') return pieces.push_back({"%"});
        if (letter == 'm') return pieces.push_back({enable.GetEnclosingModule()->GetNameText()});
        const bool isKnown = std::string_view("bdohxcstefgv").find(letter) != std::string_view::npos;
        if (hasLetter && !isKnown && std::isalpha(static_cast<unsigned char>(letter))) {
            // The argument is used up all the same, so that the conversions that follow still get
            // their own.
            NextArgument();
            return pieces.push_back({Join("Conversion ", conversion, " has no translation!"), unknownLetter});
        }
        VIR_Expression* argument = isKnown ? NextArgument() : nullptr;
        if (!argument) return pieces.push_back({conversion});
        if (IsPlaceholder(argument)) return pieces.push_back({" "});
        pieces.push_back({FieldWidth(conversion.substr(1, conversion.size() - 2)),
                          letter == 'b'   ? 'd'
                          : letter == 'h' ? 'x'
                                          : letter,
                          argument});
    }

    // As much of it as printf takes: a minus, a width and a precision.
    static std::string FieldWidth(const std::string& text) {
        // Each number keeps at most four digits: "12345.6" is cut to "1234", and as a digit and no
        // point follows there, the precision is dropped too.
        constexpr std::size_t mostDigits = 4;
        const auto digitsAt = [&](std::size_t from) {
            return std::min({text.find_first_not_of("0123456789", from), text.size(), from + mostDigits});
        };
        std::size_t end = digitsAt(text[0] == '-' ? 1 : 0);
        if (text[end] == '.') end = digitsAt(end + 1);
        return text.substr(0, end);
    }

    const VIR_TaskEnable& enable;
    std::size_t next = 0;
};

// A conversion, and an argument of the type that it takes.
struct Printed {
    std::string conversion;
    std::string argument;
};

// The zero flag is undefined for %s, so "08" becomes "8". A width that begins with a minus stays
// as it is.
std::string WithoutZeroFlag(const std::string& width) {
    return width.substr(std::min(width.find_first_not_of('0'), width.size()));
}

bool IsObject(const Value& value) {
    return !IsScalar(value.form) && value.form != Form::Bit && value.form != Form::Mixed;
}

std::string IntArgument(const Value& value) {
    if (value.form == Form::Bool || value.form == Form::Int || value.form == Form::Unsigned) return value.Text();
    return IsObject(value) ? Enclosed(value) + ".to_int()" : AsScalar(value, Form::Int).Text();
}

// Picks the conversion by the range of the value: digits made at run time beyond 64 bits, else a
// plain int, an unsigned, or a 64-bit integer. The size of the argument must match the conversion,
// as printf can not check it.
Printed PrintedInteger(Value value, const DataType& type, const std::string& width, char letter) {
    // Hexadecimal and octal show the bits: -1 in 4 bits has to print as f, not as ffffffff.
    if (letter != 'd' && value.range.mayBeNegative) value = Reinterpret(std::move(value), Unsigned(type.width));
    // The sign takes a bit of its own, so 64 bits still fit when unsigned, but not when the value
    // may be negative.
    if (IsBig(value.form) && value.range.bits + value.range.mayBeNegative > 64) {
        value = WithBitsOfValue(value, type);
        const char* base = letter == 'd' ? "SC_DEC" : letter == 'x' ? "SC_HEX" : "SC_OCT";
        return {Join('%', WithoutZeroFlag(width), 's'),
                Join(Runtime("digits"), '(', value.Text(), ", ", base, ").c_str()")};
    }
    // In hexadecimal and octal, 32 bits may pass through an int that can not hold the value, since
    // only the bit pattern is printed.
    if (Fits(value.range, RangeOf(Form::Int)) || (letter != 'd' && value.range.bits <= 32))
        return {Join('%', width, letter), IntArgument(value)};
    if (value.form == Form::Unsigned) return {Join('%', width, 'u'), value.Text()};
    const bool isSigned = value.range.mayBeNegative;
    const std::string scalar = IsScalar(value.form) ? Join(isSigned ? "int64(" : "uint64(", value.Text(), ')')
                               : IsObject(value)    ? Enclosed(value) + (isSigned ? ".to_int64()" : ".to_uint64()")
                                                    : AsScalar(value, Form::UInt64).Text();
    // Without the u, an unsigned value from 2^63 on would print as negative.
    return {Join('%', width, "ll", letter == 'd' && !isSigned ? 'u' : letter), scalar};
}

// %t counts in the finest precision of the design.
Printed PrintedTime(const VIR_Expression& argument, const std::string& width) {
    const VIR_ModuleDeclaration& module = *argument.GetEnclosingModule();
    Integer factor = 1;
    // Each step multiplies by ten: from a unit with exponent -9 to a finest precision of -12,
    // three steps make the factor 1000.
    for (int exponent = TimeExponent(module.GetTimeScale().unitValue, module.GetTimeScale().unitCode);
         exponent > module.design->finestPrecision; --exponent)
        factor *= 10;
    Value value = OwnValue(argument);
    const DataType type = value.form == Form::Real ? RealType() : Unsigned(64);
    if (value.form != Form::Real) value = AsScalar(std::move(value), Form::UInt64);
    if (factor != 1) value = Combine(VR_MUL_BINARY, std::move(value), Literal(factor), type);
    // A real is rounded only after the multiplication, so 1.5 with a factor of 1000 prints 1500
    // and not 2000.
    return {Join('%', width, "llu"), value.form == Form::Real ? Rounded(value).Text() : value.Text()};
}

bool IsHeldAsText(const VIR_Expression& expression) {
    const VIR_Declaration* variable =
        expression.GetKind() == NodeKind::IdExpression ? DeclarationOf(expression) : nullptr;
    const auto* parameter = As<VIR_ParameterDeclaration>(variable);
    return parameter ? parameter->HoldsText() : variable && variable->isStringValued;
}

// A literal is already a C string, while other text arrives as a std::string. For 12 bits and no
// given width, (12 + 7) / 8 makes "%2s".
Printed PrintedText(const VIR_Expression& argument, std::string width) {
    if (Is<VIR_StringExpression>(&argument)) return {Join('%', width, 's'), TextArgument(argument)};
    // Verilog prints a blank for each byte that the text does not fill.
    if (const Width bits = argument.GetType().width; width.empty() && bits.IsKnown() && !IsHeldAsText(argument))
        width = Join((bits.most + 7) / 8);
    return {Join('%', width, 's'), TextArgument(argument) + ".c_str()"};
}

// The model drives every net at strong strength, or at supply strength where it is a supply net, but it does not know
// the strength that reaches a port from outside.
Printed PrintedStrength(const VIR_Expression& argument, const std::string& width) {
    const VIR_Declaration* net = DeclarationOf(argument);
    const char* problem = !argument.GetType().width.Is(1) || argument.GetType().isReal ? "a value of one bit"
                          : net && net->IsNet() && (net->IsPort() || net->usage.hasUnusualStrength)
                              ? "a net of known strength"
                              : nullptr;
    if (problem) return {"%d", Refusal(Join("Conversion %v prints the strength of ", problem, " only!")).Text()};
    const std::string level = net && net->IsSupply() ? "Su" : "St";
    return {Join('%', width, 's'),
            Join('(', IntArgument(OwnValue(argument)), " ? \"", level, "1\" : \"", level, "0\")")};
}

Printed Print(const Piece& piece) {
    const VIR_Expression& argument = *piece.argument;
    if (piece.letter == 's') return PrintedText(argument, piece.text);
    if (piece.letter == 'v') return PrintedStrength(argument, piece.text);
    if (piece.letter == 't') return PrintedTime(argument, piece.text);
    Value value = OwnValue(argument);
    if (piece.letter >= 'e' && piece.letter <= 'g')
        return {Join('%', piece.text, piece.letter), AsScalar(AsReal(std::move(value)), Form::Real).Text()};
    // Kept because rounding may change the form, and the last line still has to know: a rounded
    // real prints as a signed 64-bit number.
    const bool isReal = value.form == Form::Real;
    if (isReal) value = Rounded(value);
    if (piece.letter == 'c') return {Join('%', piece.text, 'c'), IntArgument(value)};
    return PrintedInteger(std::move(value), isReal ? Signed(64) : argument.GetType(), piece.text, piece.letter);
}

class PrintfWriter {
public:
    PrintfWriter(Output& out, int indent) : out(out), indent(indent) {}

    void Add(const Piece& piece) {
        // Written at once, so the error line stands before the printf that is still being
        // gathered.
        if (piece.letter == unknownLetter) return out.Add(ErrorLine(piece.text));
        if (piece.argument) {
            // C++ may compute the arguments of a call in any order.
            const bool hasEffects = HasSideEffects(*piece.argument);
            // An argument with effects shares its printf with no other argument. For x, f(), y
            // this makes three calls, so x is read before f() runs and y after it.
            if (!arguments.empty() && (hasEffects || followsEffects)) Flush();
            followsEffects = hasEffects;
            const Printed printed = Print(piece);
            format += printed.conversion;
            Append(arguments, ',', printed.argument);
        } else {
            // Percent signs are doubled for printf, and a null character becomes a blank because
            // it would end the format.
            for (const char character : piece.text)
                Append(format, character == '%' ? "%" : "", character == '\0' ? ' ' : character);
        }
        if (piece.isLeading) Flush();
    }

    void Flush() {
        // Each argument was stored with a comma before it, so the list can follow the format
        // directly.
        if (!format.empty()) out.Line(indent, "printf(", QuotedText(format), arguments, ");");
        format.clear();
        arguments.clear();
    }

private:
    Output& out;
    int indent;
    std::string format;
    std::string arguments;
    bool followsEffects = false;
};

}  // namespace

// "displayh" gives "display", while "displayhb" gives nothing. The result views a literal, so it
// outlives the name passed in.
std::string_view DisplayFamilyOf(std::string_view name) {
    for (const std::string_view family : {"display", "write", "strobe", "monitor"}) {
        if (name.substr(0, family.size()) != family) continue;
        const std::string_view radix = name.substr(family.size());
        if (radix.empty() || radix == "b" || radix == "h" || radix == "o") return family;
    }
    return {};
}

void EmitDisplay(Output& out, const VIR_TaskEnable& enable, int indent) {
    PrintfWriter writer(out, indent);
    // `$display()` has one empty argument in the tree, and none in Verilog.
    if (SizeOf(enable.GetParams()) != 1 || !IsPlaceholder(enable.GetParams()->GetFront())) {
        // The loop binds to a member of the temporary parser, which keeps the whole parser alive
        // until the loop ends.
        for (const Piece& piece : PieceParser(enable).pieces) writer.Add(piece);
    }
    if (DisplayFamilyOf(enable.GetSystemName()) != "write") writer.Add({"\n"});
    writer.Flush();
}

void MarkTextArguments(const VIR_TaskEnable& enable) {
    const auto mark = [](VIR_Expression* argument) {
        if (argument && argument->GetKind() == NodeKind::IdExpression)
            Cast<VIR_IdExpression>(*argument).isPrintedAsText = true;
    };
    if (enable.GetSystemName() == "readmemh" && SizeOf(enable.GetParams()) != 0) mark(enable.GetParams()->GetFront());
    if (DisplayFamilyOf(enable.GetSystemName()).empty()) return;
    // Parsing again finds the same arguments that Print hands to PrintedText when the task is
    // emitted.
    for (const Piece& piece : PieceParser(enable).pieces) {
        if (piece.letter == 's') mark(piece.argument);
    }
}

// A literal is quoted and a variable held as text is read directly. Any other value becomes an
// unsigned object as wide as its type, from which the runtime function makes the characters.
std::string TextArgument(const VIR_Expression& expression) {
    if (const auto* literal = As<VIR_StringExpression>(&expression)) return QuotedText(literal->GetCharacters());
    if (IsHeldAsText(expression)) return Reference(Cast<VIR_IdExpression>(expression)).ReadText();
    Value value = OwnValue(expression);
    const DataType bits = Unsigned(expression.GetType().width);
    if (value.form == Form::Real) value = Rounded(value);
    return Join(Runtime("text"), '(', value.objectWidth == bits.width ? value.Text() : AsObject(value, bits).Text(),
                ')');
}

}  // namespace yelt
