/*
 * Turns a name, with its path through instances, its array indexes and its bit or part select,
 * into the C++ text that reads it, and finds its type, its width and the event to wait for. A
 * Reference is built in stages: the declaration, then name, shape and storage, then the selects,
 * which are split into words and bits by the number of array dimensions. Reading goes through
 * GetProblem, which refuses a bad select, then GetCell for the word and GetBits for the positions
 * inside it, and SelectBits cuts those bits out. Positions shown to lie inside use SystemC's own
 * selects, and others go through runtime helpers. Functions that first try PlainDeclarationOf are
 * short cuts and must give the answer that a Reference would give.
 */
#include "classes/systemc/references.h"

#include <cstdint>

#include "classes/systemc/arithmetic.h"
#include "classes/systemc/counting_loops.h"
#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/parameters.h"

namespace yelt {
namespace {

// Null for a name with neither indexes nor a part select, so callers count through SizeOf before
// they touch the list.
const VIR_List<VIR_Expression>* IndexesOf(const VIR_IdExpression& name) {
    if (const auto* indexed = As<VIR_IdIndexed>(&name)) return indexed->GetIndexes();
    const auto* part = As<VIR_IdVectored>(&name);
    return part ? part->GetIndexes() : nullptr;
}

Value Offset(OperatorType op, const Value& position, const Value& distance) {
    // Returning the position itself keeps its text free of a useless "- 0".
    if (distance.known == 0) return position;
    // Most positions are numbers, whose sum or difference is folded as Combine would fold it.
    constexpr Integer small = Integer{1} << 62;
    // Both operands are strictly below 2^62 in magnitude, so the result stays below 2^63 and fits
    // the signed 64 bits that Combine is asked for.
    const auto isSmall = [&](const std::optional<Integer>& known) {
        return known && -small < *known && *known < small;
    };
    if (isSmall(position.known) && isSmall(distance.known))
        return Literal(op == VR_PLUS_UB ? *position.known + *distance.known : *position.known - *distance.known);
    Value result = Combine(op, position, distance, Signed(64));
    // A result of known value is written as that number, and the text of the sum is dropped.
    return result.known ? Literal(*result.known) : result;
}

// SystemC counts bits from the declared lsb, and words from the lowest address.
Value PositionOf(const Value& index, const Axis& axis) {
    // With origin 4, index 6 is position 2. On a reversed axis with origin 7, index 2 is position
    // 5.
    return axis.isReversed ? Offset(VR_MINUS_UB, axis.origin, index) : Offset(VR_MINUS_UB, index, axis.origin);
}

// The distance from the first to the last of so many bits: 7 for a width of 8.
Value LastOffset(const Width& width) { return Offset(VR_MINUS_UB, WidthValue(width), Literal(1)); }

// A bound needs no conversion: the C++ constant that it is part of is an int in the end. None for a real too large
// for any range or not finite, which C++ could not round.
std::optional<Value> BoundOf(const VIR_Expression& bound) {
    const Evaluation evaluation(bound);
    // An abandoned evaluation yields a plain 1, so that callers go on with a known constant
    // instead of reporting a range error.
    if (evaluation.IsAbandoned()) return Literal(1);
    const auto* number = IsExactly<VIR_Number>(&bound) ? &Cast<VIR_Number>(bound) : nullptr;
    if (const auto plain = number ? number->GetPlainValue() : std::nullopt) return Literal(*plain);
    const DataType type = bound.GetType();
    if (type.isReal) {
        const std::optional<double> real = RealConstantOf(bound);
        if (!real) return CountOf(bound);
        const std::optional<Integer> rounded = RoundedReal(*real);
        return rounded ? std::optional(Literal(*rounded)) : std::nullopt;
    }
    // A narrow bound, or one whose sign is still conditional, is left to CountOf. Only a bound of
    // at least 32 bits can be taken in its own type.
    if (type.width.least < 32 || !type.signedIf.IsEmpty()) return CountOf(bound);
    Value value = bound.GetValue(type);
    // The value is used as it stands only if its C++ carrier is as wide as the type or the value
    // is exact. Otherwise the carrier may hold more than the type does.
    return CapacityOf(Carrier(value.form)) == type.width.most || value.isExact ? value : CountOf(bound);
}

bool IsLiteral(const Value& value, Integer number) {
    return value.Meaning() == ValueKind::Literal && value.known == number;
}

// upper - lower + 1, where a 1 that the bounds add or take away cancels.
Width Span(const Value& upper, const Value& lower, int least, int most) {
    // An upper bound of W - 1 and a lower of 0 give "W", W and 0 give "W + 1", W and 1 give "W",
    // and W and L give "W - L + 1".
    const auto bindsTightly = [](const Value& value) {
        return value.Outermost() == VR_NONE_UNARY || value.Outermost() == VR_MUL_BINARY;
    };
    const bool isAdditive = upper.Outermost() == VR_PLUS_UB || upper.Outermost() == VR_MINUS_UB;
    // A sum or difference may stand unenclosed on the left, since + and - group from the left. Any
    // other loose operator needs parentheses.
    std::string text = bindsTightly(upper) || isAdditive ? upper.Text() : Enclosed(upper);
    const OperatorType outermost = bindsTightly(upper) || isAdditive ? upper.Outermost() : VR_NONE_UNARY;
    if (IsLiteral(lower, 1)) return Width::Expression(std::move(text), least, most, outermost);
    if (!IsLiteral(lower, 0)) {
        // To the right of the minus even a sum must be enclosed: W - (A + B) is not W - A + B.
        return Width::Expression(Join(text, " - ", bindsTightly(lower) ? lower.Text() : Enclosed(lower), " + 1"), least,
                                 most, VR_PLUS_UB);
    }
    // The upper bound already ends in - 1, which cancels the + 1, so only its left operand is
    // written, with its own parentheses and outermost operator.
    if (const std::optional<Addend> addend = upper.code.GetAddend(); addend && addend->amount == -1) {
        std::string left = addend->left.Text();
        return Width::Expression(addend->isEnclosed ? Join('(', left, ')') : std::move(left), least, most,
                                 addend->outermost);
    }
    return Width::Expression(text + " + 1", least, most, VR_PLUS_UB);
}

bool IsSystemCInteger(Form form) { return form == Form::ScUint || form == Form::ScInt || form == Form::ScBig; }

// The caller must have shown that the bits lie inside the vector and that its form is a SystemC
// integer. Nothing is checked here.
Value SelectDirectly(const Value& whole, const BitRange& bits) {
    const DataType type = Unsigned(bits.width);
    if (bits.isSingleBit) return Atom(Code::Index(whole.code, bits.low.code), Form::Bit, type);
    Code range = Code::Member(whole.code, ".range", {bits.high.code, bits.low.code}, ",");
    // The narrow integers give a range proxy with a form of its own, while a big one is converted
    // at once to a 64-bit number or to an object, depending on the width.
    if (whole.form != Form::ScBig)
        return Atom(std::move(range), whole.form == Form::ScUint ? Form::ScUintRange : Form::ScIntRange, type);
    return bits.width.IsNarrow() ? Atom(Code::PlainSuffix(std::move(range), ".to_uint64()"), Form::UInt64, type)
                                 : AsObject({std::move(range)}, type);
}

Value SelectChecked(Value whole, const DataType& wholeType, const BitRange& bits) {
    const DataType type = Unsigned(bits.width);
    // A negative scalar carries sign bits above its declared width, which a select beyond that
    // width would pick up. As an unsigned value of its own width it has zeros there.
    if (IsScalar(whole.form) && whole.range.mayBeNegative)
        whole = Reinterpret(std::move(whole), Unsigned(wholeType.width));
    Value result =
        Atom(Code::RuntimeCall(Specialized(Runtime("select"), bits.width.Text()), {whole.code, bits.low.code}),
             Form::UInt64, type);
    // A result too wide for 64 bits becomes an object and leaves here without a known value.
    if (!bits.width.IsNarrow()) return AsObject(result, type);
    result.isConstexpr = whole.isConstexpr && bits.low.isConstexpr;
    // 180 with low 4 and width 4 folds to 11. A negative position is not folded and the distance
    // is capped at 127, because C++ leaves a shift by a negative count, or by the width of the
    // type or more, undefined.
    if (whole.known && bits.low.known && *bits.low.known >= 0)
        result.known = Wrap(*whole.known >> std::min<Integer>(*bits.low.known, 127), type);
    return result;
}

// The declaration of a name of this module that is no array: most names are, and their facts need no Reference.
const VIR_Declaration* PlainDeclarationOf(const VIR_IdExpression& name) {
    // Null also for a dotted name and for an array, which sends the caller to a full Reference.
    const VIR_Declaration* declaration = DeclarationOf(name);
    return declaration && !name.GetNext() && !declaration->IsArray() ? declaration : nullptr;
}

// Both bounds as small decimal numbers, where they are, and the count of bits between them is one that a vector can
// have.
std::optional<std::pair<Integer, Integer>> NumberedBounds(const VIR_Expression* msb, const VIR_Expression* lsb) {
    const auto valueOf = [](const VIR_Expression* bound) {
        return IsExactly<VIR_Number>(bound) ? Cast<VIR_Number>(*bound).GetPlainValue() : std::nullopt;
    };
    const std::optional<std::uint32_t> high = valueOf(msb);
    const std::optional<std::uint32_t> low = valueOf(lsb);
    // The test is on the difference, which is one less than the count of bits. Taking the smaller
    // from the larger keeps the unsigned subtraction from wrapping.
    if (!high || !low || std::max(*high, *low) - std::min(*high, *low) >= widestVector) return std::nullopt;
    // The order msb, lsb is kept, so that [7:0] and [0:7] compare as different.
    return std::pair<Integer, Integer>(*high, *low);
}

// Whether a range of numbers writes part of a variable or net whose bounds are numbers too, or nothing where either is
// not such: the range takes all the bits in their own order only where it repeats the bounds. Kept apart from
// WritesPart, whose common way out needs none of this.
[[gnu::noinline]] std::optional<bool> WritesPartOfNumbered(const VIR_IdExpression& name,
                                                           const VIR_Declaration& declaration) {
    const auto* part = As<VIR_IdVectored>(&name);
    // An indexed part select such as [2 +: 4], and a part of an array word, are not decided here.
    if (!part || part->GetSelectOperator() != VR_COLON_RSOP || SizeOf(part->GetIndexes()) != 0 || HasGivenUp())
        return std::nullopt;
    std::optional<std::pair<Integer, Integer>> declared;
    if (const auto* reg = As<VIR_RegisterDeclaration>(&declaration))
        declared = NumberedBounds(reg->GetMsb(), reg->GetLsb());
    if (const auto* net = As<VIR_NetDeclaration>(&declaration)) declared = NumberedBounds(net->GetMsb(), net->GetLsb());
    const std::optional<std::pair<Integer, Integer>> selected = NumberedBounds(part->GetMsb(), part->GetLsb());
    if (!declared || !selected) return std::nullopt;
    // For a vector declared [7:0], writing [7:0] is no part, while writing [3:0] or [0:7] is one.
    return *declared != *selected;
}

}  // namespace

const VIR_IdExpression& LastComponent(const VIR_IdExpression& name) {
    // Follows the dotted path to its end. The selects that matter are those of the last component.
    const VIR_IdExpression* last = &name;
    while (const auto* next = As<VIR_IdExpression>(last->GetNext())) last = next;
    return *last;
}

VIR_Declaration* DeclarationOf(const VIR_Expression& expression) {
    // Nearly every question about a reference begins here, so the kinds that hold a value are one set.
    static constexpr KindSet holdersOfValues = [] {
        // Built at compile time, with the kinds derived from each holder included. A function
        // counts as one, because inside it its name holds the result.
        KindSet holders;
        for (std::size_t index = 0; index < parentKinds.size(); ++index) {
            const auto kind = static_cast<NodeKind>(index);
            for (const NodeKind holder :
                 {kindOf<VIR_NetDeclaration>, kindOf<VIR_SignalDeclaration>, kindOf<VIR_VariableDeclaration>,
                  kindOf<VIR_ParameterDeclaration>, kindOf<VIR_FunctionDeclaration>}) {
                if (IsKindOf(kind, holder)) holders.Add(kind);
            }
        }
        return holders;
    }();
    const auto* name = As<VIR_IdExpression>(&expression);
    VIR* target = name ? name->target : nullptr;
    // Null for an expression that is no name, a name that is not bound, and a name bound to
    // something that holds no value, so callers have to test the result.
    return target && holdersOfValues.Contains(target->GetKind()) ? &Cast<VIR_Declaration>(*target) : nullptr;
}

// With one array dimension, m[3] takes a word and no bits, while m[3][2] takes a bit, as its two
// indexes exceed the one dimension.
bool SelectsBits(const VIR_IdExpression& name) {
    const VIR_IdExpression& last = LastComponent(name);
    const VIR_Declaration* declaration = DeclarationOf(name);
    return Is<VIR_IdVectored>(&last) || (declaration && SizeOf(IndexesOf(last)) > declaration->GetDimensionCount());
}

bool WritesPart(const VIR_IdExpression& name) {
    if (!SelectsBits(name)) return false;
    // A bit of a declaration of this module that is no array is a part, unless it is of a real, which has no bits.
    const VIR_Declaration* declaration = PlainDeclarationOf(name);
    if (declaration && IsExactly<VIR_IdIndexed>(&name) && SizeOf(IndexesOf(name)) == 1)
        return !declaration->GetShape()->type.isReal;
    // An empty answer means undecided, not false, and falls through to the full Reference.
    if (const std::optional<bool> isPart = declaration ? WritesPartOfNumbered(name, *declaration) : std::nullopt)
        return *isPart;
    return Reference(name).WritesPart();
}

void MarkSignal(VIR_Declaration* declaration) {
    // An argument does not change while its task waits.
    if (Is<VIR_VariableDeclaration>(declaration) && !declaration->isAutomatic) declaration->markFlag = true;
}

Reference::Reference(const VIR_IdExpression& head)
    : declaration(DeclarationOf(head)),
      isDotted(head.GetNext() != nullptr),
      last(&LastComponent(head)),
      seesBlockingWrites(head.seesBlockingWrites) {
    // Without a declaration the shape and the selects are not set up, and GetProblem has to be
    // asked before anything else is.
    if (!declaration) return;
    // Seen from here, the parameters of each instance on the path stand for the values that it is given.
    std::vector<std::unique_ptr<InstanceContext>> contexts;
    // Taken before an InstanceContext exists and put back after Resolve, so that the values given
    // to the instances change the shape and the type but not the holder.
    const Holder holder = isDotted ? declaration->GetStorage().holder : Holder::Bool;
    for (const VIR_IdExpression* component = &head; component != last;
         component = As<VIR_IdExpression>(component->GetNext())) {
        // An indexed component before the last is only noted here. GetProblem then refuses the
        // whole name.
        hasIndexedPath = hasIndexedPath || component->GetKind() != NodeKind::IdExpression;
        // Instances u1 and u2 on the path give the prefix "u1.u2.", to which Resolve adds the name
        // of the storage.
        if (const auto* instance = As<VIR_Instantiation>(component->binding)) Append(name, instance->memberName, '.');
        if (const auto* instance = As<VIR_ModuleInstantiation>(component->binding))
            contexts.push_back(std::make_unique<InstanceContext>(*instance));
    }
    // Must run while the contexts are alive, since the shape depends on the parameters they set.
    // They are then taken down in the reverse order of their making, and before FindSelects,
    // because the indexes are written in terms of this module and not of the instance.
    Resolve();
    if (isDotted) storage.holder = holder;
    while (!contexts.empty()) contexts.pop_back();
    FindSelects();
}

// Refers to the variable as a whole: no path is walked and no selects are looked for.
Reference::Reference(VIR_Declaration& variable) : declaration(&variable) { Resolve(); }

void Reference::Resolve() {
    // Appends rather than assigns, as the path prefix may already be there. The declaration must
    // not be null.
    name += declaration->GetStorageName();
    shape = declaration->GetShape();
    storage = declaration->StorageOf(*shape);
    if (const auto* parameter = As<VIR_ParameterDeclaration>(declaration))
        parameterValue = parameter->GetMeaning().value;
}

void Reference::FindSelects() {
    indexes = IndexesOf(*last);
    part = As<VIR_IdVectored>(last);
    // Indexes go to the array dimensions first, and one left over is a bit. For two dimensions,
    // m[1][2][3] has two word indexes and 3 as its bit. The shape must be resolved by now.
    wordCount = std::min(SizeOf(indexes), shape->dimensions.size());
    if (SizeOf(indexes) > wordCount) bit = indexes->GetBack();
}

std::string_view Reference::GetProblem() const {
    // Has to come first, since the tests below use the shape, which a missing declaration leaves
    // unset.
    if (!declaration || hasIndexedPath) return "Name is not that of a net, a variable or a parameter!";
    if (wordCount < shape->dimensions.size()) return "Array needs an index for each dimension!";
    // Beyond the words a name may have one bit or one part. With one dimension m[1][7:4] passes,
    // and m[1][2][7:4] is refused.
    if (SizeOf(indexes) + (part ? 1 : 0) > wordCount + 1) return "Name has too many selects!";
    if (SelectsBits() && storage.type.isReal) return "Real value has no bits to select!";
    return {};
}

// It takes the most work of a select to find.
Width Reference::PartWidth() const {
    // The width is kept in the syntax node, marked with the period in which it was found, and is
    // reused in that period alone. Period 0 means that nothing kept may be used.
    const std::uint32_t period = FactPeriod();
    if (period != 0 && part->keptIn == period) return part->keptWidth;
    Width width = MeasurePart();
    // Measuring can itself change the period, and then the width may rest on facts that no longer
    // hold, so it is not kept.
    if (FactPeriod() == period) {
        part->keptWidth = width;
        part->keptIn = period;
    }
    return width;
}

Width Reference::MeasurePart() const {
    const int most = storage.type.width.most;
    if (part->GetSelectOperator() == VR_COLON_RSOP) {
        const Value msb = CountOf(*part->GetMsb());
        const Value lsb = CountOf(*part->GetLsb());
        // Bounds of known value decide the direction themselves: [0:3] ascends, so it is measured
        // as 3 down to 0 and has 4 bits. Otherwise the direction of the declaration is assumed.
        const bool ascends = msb.known && lsb.known ? *msb.known < *lsb.known : shape->bits.isReversed;
        Width width = ascends ? SpanWidth(*part->GetLsb(), *part->GetMsb(), most)
                              : SpanWidth(*part->GetMsb(), *part->GetLsb(), most);
        // The bounds may cross in an instance that never takes this branch, and C++ compiles it all the same.
        if (part->leavesRange) width = Greatest(width, 1);
        return width;
    }
    // For the +: and -: selects, the second operand is the width and not a bound.
    const Value count = CountOf(*part->GetLsb());
    if (!count.isConstexpr || (count.known && (*count.known < 1 || *count.known > widestVector)))
        return Width::Refused("Width of a part select must be a positive constant!");
    // The upper limit is at least 2, which keeps least and most apart for a width whose value is
    // not known, even on a one-bit vector.
    return count.known ? Width::Of(static_cast<int>(*count.known))
                       : Width::Expression(count.Text(), 1, std::max(most, 2), count.Outermost());
}

DataType Reference::GetType() const {
    // A refused name still gets a type, a single bit, so that callers can go on. Read reports the
    // problem.
    if (!GetProblem().empty()) return Unsigned(1);
    if (part) return Unsigned(PartWidth());
    return bit ? Unsigned(1) : storage.type;
}

bool Reference::IsInside(const Value& index, const Value& position, const Axis& axis) const {
    // The size counts here only if it is one known number.
    if (position.known && axis.size.IsKnown()) return *position.known >= 0 && *position.known < axis.size.most;
    // A constant of unknown value is taken to be inside unless the select is marked as leaving its
    // range. In a dotted name that is not assumed.
    if (position.isConstexpr) return !isDotted && !last->leavesRange;
    // For a varying index only its range of values is left to judge by, and that needs a known
    // origin, no negative values and few enough bits.
    if (!axis.origin.known || index.range.mayBeNegative || index.range.bits > 30) return false;
    // A 3-bit index reaches 7 at most, so with origin 0 it is inside 8 words but not shown to be
    // inside 6. Both ends are tested: the greatest index and index 0, against the smallest size
    // the axis can have.
    const Integer greatest = (Integer{1} << index.range.bits) - 1;
    const Integer origin = *axis.origin.known;
    return axis.isReversed ? greatest <= origin && origin < axis.size.least
                           : origin <= 0 && greatest - origin < axis.size.least;
}

Cell Reference::GetCell() const {
    Cell cell{name};
    std::string positions;
    for (std::size_t dimension = 0; dimension < wordCount; ++dimension) {
        const Value index = CountOf(*indexes->GetItem(dimension));
        const Value position = PositionOf(index, shape->dimensions[dimension]);
        // One index that cannot be shown to be inside is enough to make the whole cell indirect. A
        // counter whose loop stays within the axis counts as inside.
        cell.isDirect =
            cell.isDirect && (IsInside(index, position, shape->dimensions[dimension]) ||
                              (!isDotted && CountsWithin(*indexes->GetItem(dimension), shape->dimensions[dimension])));
        cell.isFixed = cell.isFixed && position.isConstexpr;
        Append(cell.text, '[', position.Text(), ']');
        Append(positions, ", ", position.Text());
    }
    // Both spellings are built along the way, as only the last dimension settles which is used:
    // name[i][j], or a call of the runtime's word with the name and the positions.
    if (!cell.isDirect) cell.text = Join(Runtime("word"), '(', name, positions, ')');
    return cell;
}

Cell Reference::GetWatchedCell() const {
    for (std::size_t dimension = 0; dimension < wordCount; ++dimension) {
        // An index that is itself a net or variable picks a different word over time, so the cell
        // is reported as neither direct nor fixed, and callers then watch the whole array.
        const VIR_Declaration* index = DeclarationOf(*indexes->GetItem(dimension));
        if (index && !Is<VIR_ParameterDeclaration>(index)) return {name, false, false};
    }
    return GetCell();
}

BitRange Reference::GetBits() const {
    // Only for a name that selects bits, because without a part the bit is dereferenced.
    const Axis& axis = shape->bits;
    const Value first = CountOf(part ? *part->GetMsb() : *bit);
    Value position = PositionOf(first, axis);
    if (!part) {
        const bool isInside = IsInside(first, position, axis) || (!isDotted && CountsWithin(*bit, axis));
        // A braced list is evaluated from left to right, so the copy is made before the move.
        return {position, std::move(position), {}, true, isInside};
    }

    const bool isConstexpr = position.isConstexpr;
    BitRange bits{{}, {}, PartWidth()};
    if (part->GetSelectOperator() == VR_COLON_RSOP) {
        bits.high = std::move(position);
        bits.low = PositionOf(CountOf(*part->GetLsb()), axis);
        // For a vector declared [7:0], the part [0:3] first gives high 0 and low 3. They are
        // swapped, so that low <= high holds for the code that follows, and the flag remembers the
        // mirrored order.
        bits.isReversed = bits.low.known && bits.high.known && *bits.low.known > *bits.high.known;
        if (bits.isReversed) std::swap(bits.low, bits.high);
    } else if ((part->GetSelectOperator() == VR_PLUSCOLON_RSOP) == axis.isReversed) {
        // Here the named position is the high end. On [7:0], [5 -: 4] covers positions 5 down to
        // 2. On [0:7], [2 +: 4] starts at position 5 and covers the same ones.
        bits.low = Offset(VR_MINUS_UB, position, LastOffset(bits.width));
        bits.high = std::move(position);
    } else {
        // Here the named position is the low end: on [7:0], [2 +: 4] covers positions 2 to 5.
        bits.high = Offset(VR_PLUS_UB, position, LastOffset(bits.width));
        bits.low = std::move(position);
    }
    // A part whose start varies does not count as inside, and SelectBits then takes the runtime
    // helper.
    bits.isInside = isConstexpr && IsInside(first, bits.low, axis) && IsInside(first, bits.high, axis);
    return bits;
}

bool Reference::HasProperPart() const {
    if (!SelectsBits()) return false;
    // A part of another width than the vector's is proper, wherever it lies.
    if (!part || !AreEqual(PartWidth(), storage.type.width)) return true;
    return GetProperPart().has_value();
}

std::optional<BitRange> Reference::GetProperPart() const {
    if (!SelectsBits()) return std::nullopt;
    BitRange bits = GetBits();
    // A part that takes all the bits in their own order is the whole vector and no proper part. A
    // single index stays a select even on a one-bit vector.
    if (part && !bits.isReversed && bits.low.known == 0 && AreEqual(bits.width, storage.type.width))
        return std::nullopt;
    return bits;
}

bool Reference::HasConstantIndexOutside() const {
    if (!GetProblem().empty()) return false;
    for (std::size_t dimension = 0; dimension < wordCount; ++dimension) {
        const Axis& axis = shape->dimensions[dimension];
        const Value index = CountOf(*indexes->GetItem(dimension));
        // This is also true of a constant of unknown value that IsInside cannot vouch for, such as
        // one in a dotted name.
        if (index.isConstexpr && !IsInside(index, PositionOf(index, axis), axis)) return true;
    }
    if (!SelectsBits()) return false;
    const BitRange bits = GetBits();
    return bits.low.isConstexpr && (!bits.isInside || bits.isReversed);
}

bool Reference::ReadsNow() const { return seesBlockingWrites && declaration->usage.isReadAtOnce && IsSignal(); }

std::string Reference::ReadText() const { return ReadText(GetCell()); }

std::string Reference::ReadText(Cell cell) const { return ReadCode(std::move(cell)).Text(); }

Code Reference::ReadCode(Cell cell) const {
    // The helper is given the cell itself, so this has to come before .read() is added.
    if (ReadsNow()) return Code::RuntimeCall(Runtime("now"), {std::move(cell.text)});
    // The result of the word helper is read through .read() even if the storage is no signal.
    if (IsSignal() || !cell.isDirect) cell.text += ".read()";
    return {std::move(cell.text), cell.isDirect ? Opening::Other : Opening::Runtime};
}

Value Reference::Read() const {
    if (const std::string_view problem = GetProblem(); !problem.empty()) return Refusal(problem);
    // A parameter with a value is replaced by that value, and no cell is written for it.
    Value whole = parameterValue ? *parameterValue : ReadStored(ReadCode(GetCell()), storage);
    return SelectsBits() ? SelectBits(std::move(whole), storage.type, GetBits()) : whole;
}

Value SelectBits(Value whole, const DataType& type, const BitRange& bits) {
    const bool isDirect = bits.isInside && IsSystemCInteger(whole.form);
    // The range of an sc_bv may be given with its ends exchanged and then yields the bits
    // mirrored. Its to_uint() carries 32 bits, hence the limit.
    if (bits.isReversed && isDirect && bits.width.most <= 32) {
        const Code vector = Code::Call(Specialized("sc_bv", type.width.Text()), {whole.code});
        return Atom(
            Code::PlainSuffix(Code::Member(vector, ".range", {bits.low.code, bits.high.code}, ","), ".to_uint()"),
            Form::Unsigned, Unsigned(bits.width));
    }
    Value result = isDirect ? SelectDirectly(whole, bits) : SelectChecked(std::move(whole), type, bits);
    if (!bits.isReversed) return result;
    result = AsObject(result, Unsigned(bits.width));
    result.code = Code::RuntimeCall(Runtime("reversed"), {std::move(result.code)});
    // The known value was that of the bits in their unmirrored order, so it must not outlive the
    // reversal.
    result.known.reset();
    return result;
}

BitRange BitsAt(const Width& low, const Width& width) {
    const Value position = WidthValue(low);
    // Low 4 and width 4 give positions 4 to 7. The range is marked as inside without a test, so
    // the caller must be sure that it is.
    return {position, Offset(VR_PLUS_UB, position, LastOffset(width)), width, width.IsNumber() && width.Is(1), true};
}

void CollectSensitivity(Output& out, const Reference& reference, NameList& seen) {
    if (!reference.declaration || (!reference.IsSignal() && reference.storage.holder != Holder::Event)) return;
    const Cell cell = reference.GetWatchedCell();
    const bool isOneSignal = cell.isDirect && cell.isFixed && reference.GetProblem().empty();
    // Anything but one fixed word that is surely inside makes the process sensitive to all words
    // of the array.
    const std::string item = isOneSignal ? cell.text : Join(Runtime("words"), '(', reference.name, ')');
    // A signal read several times enters the list once, as it is compared by its text.
    if (seen.Add(item)) out.Add(" << ", item);
}

void CollectSensitivity(Output& out, const VIR_IdExpression& name, NameList& seen) {
    // A signal of this module that is no array is watched whole, whichever of its bits are read, which needs no
    // Reference to be known, unless the select has no translation.
    const VIR_Declaration* declaration = PlainDeclarationOf(name);
    if (!declaration || !declaration->IsSignal()) return CollectSensitivity(out, Reference(name), seen);
    const std::size_t selects = SizeOf(IndexesOf(name)) + (Is<VIR_IdVectored>(&name) ? 1 : 0);
    if (selects > 1 || (selects == 1 && declaration->GetShape()->type.isReal))
        return CollectSensitivity(out, Reference(name), seen);
    // Must be the same text that a Reference gives for this name, or the signal would be listed
    // twice when both ways meet it.
    const std::string& item = declaration->GetStorageName();
    if (seen.Add(item)) out.Add(" << ", item);
}

std::string ChangeEventText(const Reference& reference) {
    if (!reference.declaration) return {};
    // A named event is waited for directly and has no value whose change could be watched.
    if (reference.storage.holder == Holder::Event) return reference.GetCell().text;
    const Cell cell = reference.GetWatchedCell();
    if (!reference.IsSignal()) return {};
    if (!cell.isDirect || !cell.isFixed || !reference.GetProblem().empty())
        return Join(Runtime("any_word_changed"), '(', reference.name, ')');
    // A port offers an event finder, from which find_event() takes the event, while a signal hands
    // out its event directly.
    return cell.text +
           (reference.declaration->IsHeldInPort() ? ".value_changed().find_event()" : ".value_changed_event()");
}

Width SpanWidth(const VIR_Expression& upper, const VIR_Expression& lower, int most) {
    const std::optional<Value> high = BoundOf(upper);
    const std::optional<Value> low = BoundOf(lower);
    if (!high || !low) return Width::Refused("Range is too large!");
    if (!high->isConstexpr || !low->isConstexpr) return Width::Refused("Range must be constant!");
    // Constant bounds of unknown value stay an expression, which may be anything from 1 bit to the
    // limit.
    if (!high->known || !low->known) return Span(*high, *low, 1, std::max(most, 2));
    const Integer count = *high->known - *low->known + 1;
    // 7 and 0 give 8. Bounds that cross give less than 1 and are refused, so callers have to pass
    // the higher bound first.
    if (count < 1 || count > std::max(most, widestVector)) return Width::Refused("Range is too large!");
    const int known = static_cast<int>(count);
    // A real of known value is written as the integer that it rounds to.
    const auto isNumber = [](const VIR_Expression& bound) {
        return Is<VIR_Number>(&bound) || OperandType(bound).isReal;
    };
    // The width becomes a bare number only if both bounds were written as numbers. Otherwise the
    // text keeps the names in it, although the value is known.
    return isNumber(upper) && isNumber(lower) ? Width::Of(known) : Span(*high, *low, known, known);
}

DataType VIR2SystemC_IdExpression::GetType() const {
    const auto& self = Cast<VIR_IdExpression>(*this);
    // Most names are of a declaration of this module that is no array, or a bit of one, whose type needs no Reference.
    if (const VIR_Declaration* declaration = PlainDeclarationOf(self)) {
        if (IsExactly<VIR_IdExpression>(&self)) return declaration->GetShape()->type;
        // One index is a bit, and more are a select that has no translation: either is a single bit.
        if (IsExactly<VIR_IdIndexed>(&self) && SizeOf(IndexesOf(self)) != 0) return Unsigned(1);
        // A part of a vector that is no real is of the width that its first Reference kept.
        const auto* part = As<VIR_IdVectored>(&self);
        const std::uint32_t period = FactPeriod();
        if (part && period != 0 && part->keptIn == period && SizeOf(part->GetIndexes()) == 0 &&
            !declaration->GetShape()->type.isReal)
            return Unsigned(part->keptWidth);
    }
    // Left for arrays, dotted names, names without a declaration and parts whose width is not kept
    // yet. This Reference then keeps the width for the next question.
    return Reference(self).GetType();
}

Value VIR2SystemC_IdExpression::GetValue(const DataType& context) const {
    const Reference reference(Cast<VIR_IdExpression>(*this));
    if (GetCountedBy() && IsCounter(Cast<VIR_IdExpression>(*this))) {
        Value count = reference.Read();
        // The range has to be set before Extend sees the value. If the loop gives none, the
        // counter is taken as 31 bits that may be negative.
        count.range = CountRange(*GetCountedBy()).value_or(ValueRange{31, true});
        return Extend(std::move(count), reference.storage.type, context);
    }
    // A select is unsigned and needs no extension.
    return reference.SelectsBits() ? reference.Read() : Extend(reference.Read(), reference.storage.type, context);
}

}  // namespace yelt
