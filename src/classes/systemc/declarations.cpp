// Nets, ports and variables: their shape, their SystemC type, and their declaration.
#include "classes/systemc/assignment.h"
#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/parameters.h"
#include "classes/systemc/references.h"

namespace yelt {
namespace {

// Borrowed pointers into the syntax tree. Both are null where the source gives no range.
struct Bounds {
    const VIR_Expression* msb = nullptr;
    const VIR_Expression* lsb = nullptr;
};

// The type as expressions and keyword, before any bound is evaluated. The keyword stays
// VR_NONE_VARIABLE for nets and parameters, so that MeasureShape goes by their bounds.
struct Written {
    Bounds bounds;
    bool isSigned = false;
    VariableType keyword = VR_NONE_VARIABLE;
};

// Lets a function's result be measured like a variable of the matching keyword. A range or void
// result becomes a reg, whose width then comes from the bounds, if any.
VariableType KeywordOf(ReturnType result) {
    switch (result) {
        case VR_INTEGER_RET: return VR_INTEGER_VARIABLE;
        case VR_REAL_RET:
        case VR_REALTIME_RET: return VR_REAL_VARIABLE;
        case VR_TIME_RET: return VR_TIME_VARIABLE;
        case VR_RANGE_RET:
        case VR_VOID_RET: return VR_REG_VARIABLE;
    }
    // Reached only by a value outside the enumerators, since the switch returns for the others.
    return VR_REG_VARIABLE;
}

// The type as the source gives it.
Written WrittenType(const VIR& declaration) {
    if (const auto* net = As<VIR_NetDeclaration>(&declaration))
        return {{net->GetMsb(), net->GetLsb()}, net->GetIsSigned()};
    if (const auto* port = As<VIR_SignalDeclaration>(&declaration))
        return {{port->GetMsb(), port->GetLsb()}, port->GetIsSigned(), port->GetVarType()};
    if (const auto* reg = As<VIR_RegisterDeclaration>(&declaration))
        return {{reg->GetMsb(), reg->GetLsb()}, reg->GetIsSigned(), VR_REG_VARIABLE};
    if (const auto* variable = As<VIR_VariableDeclaration>(&declaration)) return {{}, false, variable->GetVarType()};
    if (const auto* parameter = As<VIR_ParameterDeclaration>(&declaration))
        return {{parameter->GetMsb(), parameter->GetLsb()}, parameter->GetIsSigned()};
    if (const auto* function = As<VIR_FunctionDeclaration>(&declaration))
        return {{function->GetRmsb(), function->GetRlsb()}, function->GetIsSigned(), KeywordOf(function->GetRetType())};
    return {};
}

// The range of the bits, then those of the dimensions.
std::vector<Bounds> AllBounds(const VIR2SystemC_Declaration& declaration) {
    // The first entry is there even when its bounds are null, so that dimension n always sits at n
    // + 1. `spans` has the same layout, and MeasureShape indexes it that way.
    std::vector<Bounds> all{WrittenType(Cast<VIR_Declaration>(declaration)).bounds};
    for (const VIR_Range* range : Each(declaration.GetDimensions())) all.push_back({range->GetMsb(), range->GetLsb()});
    return all;
}

// The bound as a count, and whether its text names the runtime. That is for the caller to note, where it keeps it.
std::pair<Value, bool> UnnotedCount(const VIR_Expression& bound) {
    RuntimeUse use;
    Value count = CountOf(bound);
    use.Forget();
    return {std::move(count), use.IsNamed()};
}

// `spans` are the values of msb - lsb in the design's instances.
Axis MeasureAxis(Bounds bounds, const Extremes& spans, bool isDimension) {
    // Both bounds must be non-null here. Their runtime use is noted only further down, once it is
    // clear which of the two texts goes into the result.
    auto [msb, msbNamesRuntime] = UnnotedCount(*bounds.msb);
    auto [lsb, lsbNamesRuntime] = UnnotedCount(*bounds.lsb);
    const bool isKnown = msb.known && lsb.known;
    // Unknown bounds leave one text to serve all instances, and that text cannot count both ways.
    // Spans of -3 and 3 are therefore refused, while known bounds settle the direction by
    // themselves.
    if (!isKnown && spans.least < 0 && spans.greatest > 0) {
        if (lsbNamesRuntime) RuntimeUse::Note();
        return {Width::Refused("Range ascends in one instance and descends in another!"), lsb};
    }
    // False when the spans give no hint of a direction, as when they are all 0.
    const bool isNotedEitherWay = spans.least < 0 || spans.greatest > 0;
    // Known bounds are compared directly: [0:7] ascends as 0 < 7. Otherwise the noted spans
    // decide. Failing those, a known msb beside an unknown lsb is taken as ascending, so [0:N-1]
    // ascends and [N-1:0] descends.
    const bool ascends = isKnown ? *msb.known < *lsb.known : isNotedEitherWay ? spans.least < 0 : msb.known.has_value();
    // A span of 63 in either direction still makes 64 bits, hence the strict comparison.
    // Dimensions count elements rather than bits, so neither vector limit applies to them.
    const bool isNarrow = !isDimension && std::max(spans.greatest, -spans.least) < 64;
    const int most = isNarrow ? 64 : isDimension ? Width::unbounded : widestVector;
    // The bound taken as the larger goes first, so [0:7] and [7:0] are both measured from 7 down
    // to 0.
    Width size = ascends ? SpanWidth(*bounds.lsb, *bounds.msb, most) : SpanWidth(*bounds.msb, *bounds.lsb, most);
    // An ascending dimension starts at its msb, so [4:11] has origin 4. Bits keep the lsb as
    // origin even when they ascend: [0:7] gives origin 7, and the last field of the axis records
    // the direction.
    const bool isOriginMsb = isDimension && ascends;
    // Nothing reads a refused range.
    if (!size.IsRefused() && (isOriginMsb ? msbNamesRuntime : lsbNamesRuntime)) RuntimeUse::Note();
    return {std::move(size), isOriginMsb ? std::move(msb) : std::move(lsb), ascends && !isDimension};
}

// Gives sizes, not bounds, as a C++ array declarator needs, and an empty text when there are no
// dimensions.
std::string DimensionsText(const Shape& shape) {
    std::string text;
    for (const Axis& dimension : shape.dimensions) Append(text, '[', dimension.size.Text(), ']');
    return text;
}

void EmitSupply(const VIR2SystemC_Declaration& net) {
    const NetType type = net.GetResolvedNetType();
    if (!net.IsSupply() || !net.GetEnclosingModule() || net.IsArray()) return;
    const Storage storage = net.GetStorage();
    // The literal is signed, so -1 widens to ones in every bit of a supply1 vector, where 1 would
    // set just the lowest. A single bit takes plain 1.
    const Source level(TypedValue{Signed(32), Literal(type == VR_SUPPLY0_NET ? 0 : storage.type.width.Is(1) ? 1 : -1)});
    net.GetEnclosingModule()->text.signalHandlerBody.Line(2, net.cppName, " = ",
                                                          level.TextFor(storage, Receiver::Signal), ';');
}

}  // namespace

// A keyword with a fixed width takes precedence over bounds. With neither keyword nor bounds, the
// shape stays a single bit with origin 0.
Shape VIR2SystemC_Declaration::MeasureShape() const {
    const Written written = WrittenType(Cast<VIR_Declaration>(*this));
    // Axes for which NoteRanges has left no entry get default extremes.
    const auto spanAt = [&](std::size_t axis) { return axis < spans.size() ? spans[axis] : Extremes(); };
    Shape measured{{{}, written.isSigned}, {{}, Literal(0)}, {}};
    // A range that depends on its own declaration comes back here while the flag is set, and is
    // refused instead of recursing forever. The flag is set only if CanFollow succeeds, so this
    // return leaves nothing to reset. Any other return before the end of the function would have
    // to clear it.
    if (!CanFollow(Cast<VIR_Declaration>(*this)) || std::exchange(isBeingMeasured, true))
        return {Unsigned(Width::Refused("Range must be constant!")), measured.bits, {}};
    if (written.keyword == VR_INTEGER_VARIABLE) {
        measured.type = Signed(32);
    } else if (written.keyword == VR_TIME_VARIABLE) {
        measured.type = Unsigned(64);
    } else if (written.keyword == VR_REAL_VARIABLE || written.keyword == VR_REALTIME_VARIABLE) {
        measured.type = RealType();
    } else if (written.bounds.msb && written.bounds.lsb) {
        measured.bits = MeasureAxis(written.bounds, spanAt(0), false);
        measured.type.width = measured.bits.size;
    }
    // Keyword types never pass through MeasureAxis, so the bit axis gets its size here: 32 for an
    // integer.
    measured.bits.size = measured.type.width;
    for (const VIR_Range* range : Each(GetDimensions())) {
        // The index is worked out before the push, so the first dimension reads spans[1], after
        // the bits at spans[0].
        measured.dimensions.push_back(
            MeasureAxis({range->GetMsb(), range->GetLsb()}, spanAt(measured.dimensions.size() + 1), true));
    }
    isBeingMeasured = false;
    return measured;
}

// Until the module is surveyed, a shape outside any context is measured anew on each call, except
// that of a plain one-bit net.
ShapeHandle VIR2SystemC_Declaration::GetShape() const {
    // The shape of the class is kept once the survey has settled what the parameters stand for. That of an instance
    // is kept with its context, where that shares its facts with the others of the same values.
    const VIR_ModuleDeclaration* module = GetEnclosingModule();
    InstanceContext* context = InstanceContext::Binding(module);
    const bool isSettled = !module || module->isSurveyed;
    if (shape && isSettled && !context) return ShapeHandle(shape);
    return FindShape(context, isSettled);
}

// Apart from GetShape, whose common way out then needs none of what this keeps on the stack.
ShapeHandle VIR2SystemC_Declaration::FindShape(InstanceContext* context, bool isSettled) const {
    // Most nets of a netlist are plain bits.
    static const auto plainBit = std::make_shared<const Shape>(Shape{{}, {{}, Literal(0)}, {}});
    // Such a shape depends on no parameter, so it can be kept before the survey and shared by all
    // instances, whatever the context.
    if (const auto* net = As<VIR_NetDeclaration>(this); net && !net->GetMsb() && !net->GetIsSigned() && !IsArray()) {
        if (!shape) shape = plainBit;
        return ShapeHandle(shape);
    }
    // Null means that there is no place to keep the result yet, because parameters may still
    // change it.
    std::shared_ptr<const Shape>* kept = context     ? context->KeptShape(Cast<VIR_Declaration>(*this))
                                         : isSettled ? &shape
                                                     : nullptr;
    if (kept && *kept) return ShapeHandle(*kept);

    Shape measured = MeasureShape();
    // A parameter's type comes from its meaning, not from the range as written, and the bit axis
    // must follow the new width.
    if (const auto* parameter = As<VIR_ParameterDeclaration>(this)) {
        measured.type = parameter->GetMeaning().type;
        measured.bits.size = measured.type.width;
    }
    auto result = std::make_shared<const Shape>(std::move(measured));
    // With nowhere to keep the shape, the handle takes over the result itself.
    if (!kept) return ShapeHandle(std::move(result));
    *kept = std::move(result);
    return ShapeHandle(*kept);
}

// The temporary handle lives until the end of the full expression, so the shape stays valid
// throughout the call.
Storage VIR2SystemC_Declaration::GetStorage() const { return StorageOf(*GetShape()); }

Storage VIR2SystemC_Declaration::StorageOf(const Shape& of) const {
    // Every reference asks, and the holder of the kept shape changes only with the flags.
    const HolderFlags flags{isFourState, isStringValued};
    // Only the holder is remembered. The type is read from the shape at hand.
    if (&of == holderShape && flags == holderFlags) return {of.type, keptHolder};
    return FindStorage(of, flags);
}

Storage VIR2SystemC_Declaration::FindStorage(const Shape& of, HolderFlags flags) const {
    const VariableType keyword =
        Is<VIR_NetDeclaration>(this) ? VR_NONE_VARIABLE : WrittenType(Cast<VIR_Declaration>(*this)).keyword;
    Storage storage = StorageFor(of.type, isFourState);
    // The order matters, as later lines override earlier ones: a string-valued integer ends up
    // with Holder::String. A four-state integer keeps the holder that StorageFor chose.
    if (keyword == VR_EVENT_VARIABLE) storage.holder = Holder::Event;
    if (keyword == VR_INTEGER_VARIABLE && !isFourState) storage.holder = Holder::Int;
    if (isStringValued) storage.holder = Holder::String;
    // Only the declaration's own shape is remembered by address. A shape held by a passing handle
    // may be freed, and its address could then match a different one.
    if (&of == shape.get()) {
        holderShape = &of;
        holderFlags = flags;
        keptHolder = storage.holder;
    }
    return storage;
}

// Gathers the spans over repeated calls, for MeasureAxis to judge the direction of ranges whose
// bounds are not known.
void VIR2SystemC_Declaration::NoteRanges(bool isInstantiated) {
    const std::vector<Bounds> all = AllBounds(*this);
    spans.resize(all.size());
    for (std::size_t axis = 0; axis < all.size(); ++axis) {
        if (!all[axis].msb || !all[axis].lsb) continue;
        const Value msb = CountOf(*all[axis].msb);
        const Value lsb = CountOf(*all[axis].lsb);
        if (!msb.known || !lsb.known) continue;
        // A default that the design never uses is often a mere 0, which would turn [W-1:0] around.
        const Integer span = *msb.known - *lsb.known;
        // With W = 8 in an instance, [W-1:0] notes a span of 7. A later default of W = 0 gives -1,
        // which turns around and is dropped. The first span is noted whatever its source, so a
        // default is dropped only if it comes after the instance.
        const bool turnsAround = (span < 0 && spans[axis].least >= 0) || (span > 0 && spans[axis].least < 0);
        if (isInstantiated || !spans[axis].isNoted || !turnsAround) spans[axis].Note(span);
    }
}

bool VIR2SystemC_Declaration::IsPort() const { return Is<VIR_SignalDeclaration>(this) && !localTo; }

// Every direction but input counts, inout included.
bool VIR2SystemC_Declaration::IsOutput() const {
    const auto* port = As<VIR_SignalDeclaration>(this);
    return port && port->GetDirection() != VR_INPUT_PORT;
}

// A port declared with a variable keyword, such as output reg, is not a net.
bool VIR2SystemC_Declaration::IsNet() const {
    return Is<VIR_NetDeclaration>(this) ||
           (IsPort() && Cast<VIR_SignalDeclaration>(*this).GetVarType() == VR_NONE_VARIABLE);
}

// Nets and ports are signals regardless of marking. Other declarations become signals only through
// markFlag, and event variables not even then.
bool VIR2SystemC_Declaration::IsSignal() const {
    if (Is<VIR_NetDeclaration>(this) || IsPort()) return true;
    const auto* variable = As<VIR_VariableDeclaration>(this);
    return markFlag && !(variable && variable->GetVarType() == VR_EVENT_VARIABLE);
}

bool VIR2SystemC_Declaration::IsSupply() const {
    return GetResolvedNetType() == VR_SUPPLY0_NET || GetResolvedNetType() == VR_SUPPLY1_NET;
}

bool VIR2SystemC_Declaration::IsWired() const {
    const NetType type = GetResolvedNetType();
    return type == VR_WAND_NET || type == VR_TRIAND_NET || type == VR_WOR_NET || type == VR_TRIOR_NET;
}

// A static local whose value or storage must outlast the block. DeclareLocal passes over these
// variables.
bool VIR2SystemC_Declaration::IsPromoted() const {
    return localTo && !isAutomatic && (markFlag || usage.keepsValue || IsArray() || GetInitialValue());
}

VIR_Expression* VIR2SystemC_Declaration::GetInitialValue() const {
    const auto* name = As<VIR_RegisterIdentifier>(GetNameNode());
    return name ? name->GetExp() : nullptr;
}

VIR_DelayControl* VIR2SystemC_Declaration::GetNetDelay() const {
    if (const auto* port = As<VIR_SignalDeclaration>(this)) return port->netDelay.get();
    const auto* net = As<VIR_NetDeclaration>(this);
    return net ? net->GetDelay() : nullptr;
}

// The IsNet test comes first because it makes the casts valid: a net that is not a port must be a
// VIR_NetDeclaration.
NetType VIR2SystemC_Declaration::GetResolvedNetType() const {
    if (!IsNet()) return VR_NONE_NET;
    return IsPort() ? Cast<VIR_SignalDeclaration>(*this).GetNetType() : Cast<VIR_NetDeclaration>(*this).GetNetType();
}

void VIR2SystemC_Declaration::EmitVariable(Output& out, EmitMode mode, int indent) const {
    const Storage storage = GetStorage();
    // Four-state nets resolve their drivers. A four-state variable has the value that was written last.
    const bool hasManyWriters = usage.writers.areMany && !(IsNet() && isFourState);
    // A local gets its zero in the declaration itself, whereas a member gets it from
    // EmitInitialValue in the constructor.
    const char* zero = mode == EmitMode::DeclareLocal && usage.keepsValue && StartsUndefined(storage) ? "{}" : "";
    out.Line(indent, IsSignal() ? SignalTypeText(storage, hasManyWriters) : TypeText(storage), '\t', GetStorageName(),
             DimensionsText(*GetShape()), zero, ';');
    if (mode == EmitMode::DeclareMember) EmitInitialValue(storage);
}

// In the constructor, so that it is there before any process runs.
void VIR2SystemC_Declaration::EmitInitialValue() const {
    if (GetEnclosingModule()) EmitInitialValue(GetStorage());
}

// A value from the source comes first. Without one, a plain variable that would start undefined is
// zeroed, and an undriven four-state net that is looked up gets z.
void VIR2SystemC_Declaration::EmitInitialValue(const Storage& storage) const {
    if (!GetEnclosingModule()) return;
    Output& out = GetEnclosingModule()->text.initialValues;
    const std::string& name = GetStorageName();
    if (const VIR_Expression* value = GetInitialValue()) {
        const std::string text = Source(*value).TextFor(storage, IsSignal() ? Receiver::Signal : Receiver::Variable);
        // The constructor runs before ports are bound, so the port cannot be written yet.
        // initialize() holds the value until it can.
        if (IsHeldInPort()) return out.Line(2, name, ".initialize(", text, ");");
        out.Line(2, name, " = ", text, ';');
    } else if (!IsSignal() && StartsUndefined(storage)) {
        if (IsArray()) return out.Line(2, "memset(", name, ", 0, sizeof ", name, ");");
        out.Line(2, name, " = 0;");
    } else if (isFourState && IsNet() && !IsPort() && !IsArray() && usage.drivers == 0 && lookupCount != 0) {
        // Verilog reads an undriven net as z, but a SystemC logic value starts as X.
        out.Line(2, name, " = ", TypeText(storage), "(SC_LOGIC_Z);");
    }
}

void VIR2SystemC_NetDeclaration::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    if (mode != EmitMode::DeclareMember) return;
    EmitVariable(out, mode, indent);
    EmitSupply(*this);
}

void VIR2SystemC_StorageNetDeclaration::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList& names) {
    if (GetNetType() != VR_TRIREG_NET) return VIR2SystemC_NetDeclaration::EmitDeclarations(out, mode, indent, names);
    // A trireg net has no translation.
    if (mode == EmitMode::DeclareMember)
        VIR2SystemC::EmitDeclarations(out, mode, indent, names);  // NOLINT(bugprone-parent-virtual-call)
}

void VIR2SystemC_VariableDeclaration::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    if (mode == EmitMode::DeclareMember || (mode == EmitMode::DeclareLocal && !IsPromoted()))
        EmitVariable(out, mode, indent);
}

void VIR2SystemC_PortDeclaration::EmitDeclarations(Output& out, EmitMode, int, NameList&) {
    out.Add(ErrorLine("Port must be a plain name with a declared direction!"));
}

void VIR2SystemC_SignalDeclaration::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    switch (mode) {
        // The modes that emit nothing are listed instead of a default, so that a compiler can warn
        // when a new mode is not handled.
        case EmitMode::ArgumentType: return out.Add(DeclaratorText(GetStorage()));
        case EmitMode::CollectSensitivity: return out.Add(" << ", cppName);
        case EmitMode::DeclareMember: return EmitPort(out, indent);
        case EmitMode::DeclareLocal:
        case EmitMode::RegisterProcess:
        case EmitMode::EmitStatement:
        case EmitMode::EmitValue:
        case EmitMode::EmitName:
        case EmitMode::DeclareTemporaries:
        case EmitMode::DeclareDrivingProcess:
        case EmitMode::SplitNonblocking:
        case EmitMode::MarkPass:
        case EmitMode::EventExpression: return;
    }
}

void VIR2SystemC_SignalDeclaration::EmitPort(Output& out, int indent) const {
    if (GetResolvedNetType() == VR_TRIREG_NET) out.Add(ErrorLine("VIR_StorageNetDeclaration not converted!"));
    out.Line(indent, PortTypeText(GetStorage(), GetDirection()), '\t', cppName, ';');
    if (IsOutput()) EmitSupply(*this);
    // Without a separate storage signal the port holds the value itself, and only its initial
    // value remains to be emitted.
    if (storageName.empty()) return EmitInitialValue();
    // Each process that wrote to the port would be a driver of its own.
    EmitVariable(out, EmitMode::DeclareMember, indent);
    // Processes write to the storage signal, and the handler alone copies it to the port. The
    // handler must also be sensitive to that signal, or the port would not follow later writes.
    GetEnclosingModule()->text.signalHandlerBody.Line(2, cppName, " = ", storageName, ".read();");
    GetEnclosingModule()->text.signalHandlerSensitivity.Add(" << ", storageName);
    GetEnclosingModule()->text.sensitivityNames.Add(storageName);
}

}  // namespace yelt
