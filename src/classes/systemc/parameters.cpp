/*
 * Works out what Verilog parameters mean for the instance at hand and writes them as template
 * parameters or constants of the generated C++. An InstanceContext stands on a stack for its
 * lifetime, and while it does, GetMeaning finds the values that the instance gives and substitutes
 * them. Elsewhere a parameter that holds no text is read by its C++ name, with a type and a
 * storage form drawn from what NoteValue gathered over the instances. Those notes must be complete
 * before a meaning is kept in the parameter, so earlier ones go to a table that
 * ForgetParameterSets drops.
 */
#include "classes/systemc/parameters.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "classes/systemc/effort.h"
#include "classes/systemc/expression.h"
#include "classes/systemc/four_state.h"
#include "classes/systemc/references.h"

namespace yelt {
namespace {

// A parameter that is the sum of two others, forty deep, must not be written out.
constexpr std::size_t longestSubstitute = 1 << 16;

// What the names of parameters stand for while the survey is still noting what the instances give them. Nothing
// written takes it, and the end of the survey drops it.
std::unordered_map<const VIR_ParameterDeclaration*, TypedValue> unsettledMeanings;

// Facts by module, then by a text of its template parameter values. A context holds a shared
// pointer of its own, so its facts outlive the dropping of this table.
std::unordered_map<const VIR_ModuleDeclaration*,
                   std::unordered_map<std::string, std::shared_ptr<InstanceContext::Facts>>>
    sharedFacts;

// An empty result means that the keyword settles nothing, and the type comes from a range or from
// the value.
std::optional<DataType> TypeOfKeyword(VariableType keyword) {
    if (keyword == VR_INTEGER_VARIABLE) return Signed(32);
    if (keyword == VR_TIME_VARIABLE) return Unsigned(64);
    if (keyword == VR_REAL_VARIABLE || keyword == VR_REALTIME_VARIABLE) return RealType();
    return std::nullopt;
}

// Reads the source in the wanted type and keeps its known number in step with that type. A 32-bit
// 300 given to an unsigned 8-bit parameter becomes 44.
TypedValue Converted(const VIR_Expression& source, const DataType& own, const DataType& type) {
    Value value = ValueFor(source, own, type);
    if (type.isReal) return {type, value.form == Form::Real ? value : AsScalar(AsReal(value), Form::Real)};
    if (own.isReal) value = Rounded(value, type);
    // The widest of both widths equals the type's own just where nothing is cut off. After
    // rounding, a change of sign or a cut, the value no longer counts as exact, and a known number
    // must wrap as the type does.
    if (own.isReal || own.isSigned != type.isSigned || !AreEqual(Widest(own.width, type.width), type.width)) {
        value.isExact = false;
        if (value.known) value.known = Wrap(*value.known, type);
    }
    return {type, std::move(value)};
}

// The names end in a space so that an identifier can follow directly. StoredForm yields the four
// integer forms, Real or ScBig, and EmitConstant names the type of a ScBig itself.
std::string_view StoredTypeName(Form form) {
    switch (form) {
        case Form::Int: return "int ";
        case Form::Unsigned: return "unsigned ";
        case Form::Int64: return "long long ";
        case Form::UInt64: return "unsigned long long ";
        case Form::Bool:
        case Form::Real:
        case Form::ScUint:
        case Form::ScInt:
        case Form::Bit:
        case Form::ScUintRange:
        case Form::ScIntRange:
        case Form::Concatenation:
        case Form::Mixed:
        case Form::ScBig:
        case Form::BigResult: return "double ";
    }
    return {};
}

// A template argument must fit its parameter, where an initialiser is cut to size.
std::string InitialText(const TypedValue& definition, Form stored, bool mayNarrow) {
    // Where the definition is just as wide as the stored type, storing cuts off the same high bits
    // as Verilog would, and the plain text will do. A template argument may not narrow, so its
    // carrier must already be the stored type.
    const Value& value = definition.value;
    const bool isCutByStoring =
        IsScalar(value.form) && definition.type.width.Is(CapacityOf(stored)) && definition.type.signedIf.IsEmpty();
    if (isCutByStoring && (mayNarrow || Carrier(value.form) == stored)) return value.Text();
    const Value exact = Exact(value, definition.type);
    return IsScalar(exact.form) || !IsScalar(stored) ? exact.Text() : AsScalar(exact, stored).Text();
}

// A bare > would end the template argument list, so a > b is written as (a > b).
std::string AsTemplateArgument(const std::string& text) {
    return text.find('>') == std::string::npos ? text : Join('(', text, ')');
}

// Writes a constant after those that its range and value name: with A = B + 1 and B = 2, B comes
// first even if A is listed first.
void EmitInOrder(Output& out, VIR_ParameterDeclaration& constant, std::unordered_set<const VIR*>& missing, int indent) {
    // Erasing before the descent marks the constant as done, so constants that name one another
    // end the recursion. Names outside the set, which are not to be written here, stop at the same
    // test.
    if (missing.erase(&constant) == 0 || !CanFollow(constant)) return;
    for (VIR_Expression* part : {constant.GetMsb(), constant.GetLsb(), constant.GetExp()}) {
        if (!part) continue;
        ForEachReference(*part, [&](VIR_IdExpression& name) {
            if (auto* needed = As<VIR_ParameterDeclaration>(name.target)) EmitInOrder(out, *needed, missing, indent);
        });
    }
    constant.EmitDeclarations(out, EmitMode::DeclareLocal, indent, emptyNameList);
}

}  // namespace

// Without a module or without parameters the context is never entered, and lookups pass it by.
InstanceContext::InstanceContext(const VIR_ModuleInstantiation& instance) : module(instance.instantiatedModule) {
    if (!module || module->parameters.empty()) return;
    given.resize(module->parameters.size());
    const std::vector<VIR_Expression*> overrides = instance.GetOverrides();
    for (std::size_t index = 0; index < overrides.size(); ++index) {
        // The overrides stand in the order of the module's parameters, one index serving both
        // lists. An override of something that is no template parameter is passed over, which
        // leaves its default in force.
        if (module->parameters[index]->IsTemplateParameter()) given[index].actual = overrides[index];
    }
    Enter();
}

// With keepsTemplateParameters, the template parameters stay names while the other parameters are
// substituted in terms of them. Without it, all take their defaults.
InstanceContext::InstanceContext(const VIR_ModuleDeclaration& module, bool keepsTemplateParameters) : module(&module) {
    if (module.parameters.empty()) return;
    given.resize(module.parameters.size());
    for (std::size_t index = 0; keepsTemplateParameters && index < given.size(); ++index) {
        const VIR_ParameterDeclaration& parameter = *module.parameters[index];
        if (!parameter.IsTemplateParameter()) continue;
        given[index].isSubstituted = false;
        // This is read before Enter, since afterwards GetMeaning would find the entry that is
        // being filled here.
        given[index].meaning = parameter.GetMeaning();
    }
    Enter();
    if (!keepsTemplateParameters) return;
    // The header declares the widths and signs last, so the defaults can not name them.
    for (std::size_t index = 0; index < given.size(); ++index) {
        std::optional<TypedValue>& kept = given[index].meaning;
        if (!kept) continue;
        // A type that does not hang on an added width or sign parameter is kept. The replacement
        // is worked out after Enter, so that the default is read with this context's other
        // parameters.
        if (!kept->type.width.IsKnown() || !kept->type.signedIf.IsEmpty())
            kept->type = module.parameters[index]->GetDefinition().type;
    }
}

void InstanceContext::Enter() {
    // Contexts form a stack through parent, so they must be destroyed in the reverse order of
    // their making. Otherwise current would point to one that is gone.
    parent = std::exchange(current, this);
    isEntered = true;
    mayShare = !parent && module->isSurveyed &&
               std::all_of(given.begin(), given.end(), [](const Given& one) { return one.isSubstituted; });
    EnterContext();
}

InstanceContext::~InstanceContext() {
    // A context that was never entered has not changed current and must not restore it.
    if (!isEntered) return;
    current = parent;
    LeaveContext();
}

// The search runs from the innermost context outwards, which lets an override name the parameters
// of the module that holds the instance. It ends at the first context of the owner, so an outer
// instance of the same module can not answer for an inner one.
InstanceContext::Given* InstanceContext::Find(const VIR_ParameterDeclaration& parameter) {
    const VIR_ModuleDeclaration* owner = parameter.GetEnclosingModule();
    for (InstanceContext* context = current; context; context = context->parent) {
        if (context->module != owner) continue;
        // The position counts only if the module's list really holds this parameter there.
        // Otherwise the caller gets null and falls back on the parameter's own meaning.
        const bool isListed =
            parameter.position < context->given.size() && owner->parameters[parameter.position] == &parameter;
        return isListed ? &context->given[parameter.position] : nullptr;
    }
    return nullptr;
}

InstanceContext* InstanceContext::Find(const VIR_ModuleDeclaration* module) {
    for (InstanceContext* context = current; context; context = context->parent) {
        if (context->module == module) return context;
    }
    return nullptr;
}

// Gives a slot that is empty at the first request, for the caller to fill. Null means that the
// shape can not be shared and has to be measured for this context.
std::shared_ptr<const Shape>* InstanceContext::KeptShape(const VIR_Declaration& declaration) {
    Facts* shared = SharedFacts();
    return shared ? &shared->shapes[&declaration] : nullptr;
}

// Contexts share their facts where the values of the template parameters tell all that they give. That is so where
// each is a number of a known width, given from outside any other context, which could reach in through a dotted name.
InstanceContext::Facts* InstanceContext::SharedFacts() {
    if (facts || !mayShare) return facts.get();
    // Cleared before the meanings are read, so that a request for facts made on the way returns
    // null instead of starting over. A set that fails the test below is not tested again either.
    mayShare = false;
    std::string set;
    for (const VIR_ParameterDeclaration* parameter : module->parameters) {
        if (!parameter->IsTemplateParameter()) continue;
        const TypedValue& meaning = parameter->GetMeaning();
        const DataType& type = meaning.type;
        if (!meaning.value.known || !type.width.IsKnown() || !type.width.IsNumber() || type.isReal ||
            !type.signedIf.IsEmpty())
            return nullptr;
        // Sign and width belong to the key, as equal digits of another type can give other shapes.
        // Value texts 5 and 3, unsigned in 8 bits and signed in 16, make 5u8;3s16;
        Append(set, meaning.value.Text(), type.isSigned ? 's' : 'u', type.width.most, ';');
    }
    std::shared_ptr<Facts>& kept = sharedFacts[module][set];
    if (!kept) kept = std::make_shared<Facts>();
    facts = kept;
    return facts.get();
}

// Empties both tables and gives back their storage. References that GetMeaning returned from the
// unsettled table end here, so none may be held across this call.
void ForgetParameterSets() {
    unsettledMeanings = decltype(unsettledMeanings)();
    sharedFacts = decltype(sharedFacts)();
}

// Reals are turned away, and so is a value whose exact form C++ could not work out at compile
// time.
bool SuitsTemplate(const TypedValue& definition) {
    return !definition.type.isReal && Exact(definition.value, definition.type).isConstexpr;
}

// Lists the values first and then the widths and signs that go with them: P with a width of its
// own and a plain Q give P, Q, P_width. The definitions must hold one entry for each template
// parameter, in order, as the number of values so far is the index into them.
std::vector<TemplateParameter> TemplateParametersOf(const VIR_ModuleDeclaration& module,
                                                    const std::vector<TypedValue>& definitions) {
    std::vector<TemplateParameter> values;
    std::vector<TemplateParameter> types;
    for (std::size_t position = 0; position < module.parameters.size(); ++position) {
        if (!module.parameters[position]->IsTemplateParameter()) continue;
        std::vector<TemplateParameter> own =
            module.parameters[position]->GetTemplateParameters(definitions[values.size()]);
        own[0].position = position;
        values.push_back(own[0]);
        types.insert(types.end(), own.begin() + 1, own.end());
    }
    values.insert(values.end(), types.begin(), types.end());
    return values;
}

void EmitConstants(Output& out, const std::vector<VIR_ParameterDeclaration*>& constants, int indent) {
    std::unordered_set<const VIR*> missing(constants.begin(), constants.end());
    for (VIR_ParameterDeclaration* constant : constants) EmitInOrder(out, *constant, missing, indent);
}

bool VIR2SystemC_ParameterDeclaration::TakesTypeOfValue() const { return !GetMsb() && !TypeOfKeyword(GetVarType()); }

// A range, a type keyword or a sign makes the string a number. The default decides and not an
// override, so the answer is the same for all instances.
bool VIR2SystemC_ParameterDeclaration::HoldsText() const {
    return TakesTypeOfValue() && !GetIsSigned() && Is<VIR_StringExpression>(GetExp());
}

const VIR_Expression* VIR2SystemC_ParameterDeclaration::GetSource() const {
    const InstanceContext::Given* given = InstanceContext::Of(Cast<VIR_ParameterDeclaration>(*this));
    return given && given->actual ? given->actual : GetExp();
}

TypedValue VIR2SystemC_ParameterDeclaration::GetDefinition() const {
    const VIR_Expression* source = GetSource();
    // The flag is set by the last test, so a call that comes back here while the source is being
    // read finds it set and refuses. That inner call leaves the flag alone, and the outer one
    // clears it at its end.
    if (!source || !CanFollow(*source) || std::exchange(isBeingDefined, true))
        return {Signed(32), Refusal("Parameter depends on itself!")};
    const DataType own = source->GetType();
    DataType type = TypeOfKeyword(GetVarType()).value_or(own);
    if (GetMsb()) {
        // A range replaces the keyword's type altogether, while a sign without a range changes the
        // sign alone: a signed parameter given 8'd200 keeps 8 bits and becomes -56.
        type = MeasureShape().type;
    } else if (GetIsSigned()) {
        type = {type.width, true, type.isReal};
    }
    TypedValue definition = Converted(*source, own, type);
    if (!IsConstant(*source)) definition.value = Refusal("Parameter value must be a constant expression!");
    isBeingDefined = false;
    return definition;
}

const TypedValue& VIR2SystemC_ParameterDeclaration::GetMeaning() const {
    const auto& self = Cast<VIR_ParameterDeclaration>(*this);
    InstanceContext::Given* given = InstanceContext::Of(self);
    const VIR_ModuleDeclaration* module = GetEnclosingModule();
    // A meaning is kept in the context if one applies, and in the parameter itself once the module
    // is surveyed. Before that, notes still to come could change it, so it goes to the unsettled
    // table, whose elements stay in place as it grows.
    std::optional<TypedValue>* kept = given ? &given->meaning : !module || module->isSurveyed ? &ownMeaning : nullptr;
    if (kept && *kept) return **kept;
    if (!kept) {
        if (const auto found = unsettledMeanings.find(&self); found != unsettledMeanings.end()) return found->second;
    }
    TypedValue meaning;
    const bool isSubstituted = given && given->isSubstituted;
    if (isSubstituted || HoldsText()) {
        meaning = GetDefinition();
        meaning.value = Exact(std::move(meaning.value), meaning.type);
        // A known number replaces the whole expression, so that chains of parameters do not grow
        // in the text that is substituted.
        if (meaning.value.known && isSubstituted) meaning.value = Literal(*meaning.value.known);
        if (meaning.value.Text().size() > longestSubstitute) meaning.value = Refusal("Parameter value is too complex!");
    } else {
        meaning = Named();
    }
    // A parameter that names itself has got a meaning meanwhile, which others may hold on to.
    if (!kept) return unsettledMeanings.try_emplace(&self, std::move(meaning)).first->second;
    return *kept ? **kept : kept->emplace(std::move(meaning));
}

TypedValue VIR2SystemC_ParameterDeclaration::Named() const {
    const TypedValue definition = GetDefinition();
    // An overridden parameter that follows its value may differ in type between instances, so the
    // default alone can not settle it.
    const DataType type =
        IsTemplateParameter() && isOverridden && TakesTypeOfValue() ? TypeAcrossInstances() : definition.type;
    const Form form = StoredForm(definition);
    Value value = Atom(Code::Name(cppName), form, type);
    {
        const UnwrittenText unwritten;
        value.isConstexpr = IsTemplateParameter() || Exact(definition.value, definition.type).isConstexpr;
    }
    if (type.isReal || form == Form::ScBig) return {type, value};
    const ValueRange stored = RangeOf(form);
    // Where the instance chooses the sign, one bit is added: 8 signed bits have 7 beside the sign,
    // but an unsigned 255 needs 8. The stored type still sets the limit.
    value.range = {std::min(stored.bits, value.range.bits + !type.signedIf.IsEmpty()),
                   stored.mayBeNegative && value.range.mayBeNegative};
    // The name of a template parameter stands for the values of all instances, so the default's
    // number must not be folded in.
    if (!IsTemplateParameter()) value.known = definition.value.known;
    if (value.known) value.range = RangeOf(*value.known);
    return {type, value};
}

// A parameter without a range takes the width and sign of the value that it is given.
DataType VIR2SystemC_ParameterDeclaration::TypeAcrossInstances() const {
    // Starts from the widest noted type, signed if any instance is. An operand needs the exact
    // type, so a width or sign that differs becomes a template parameter of its own: widths 8 and
    // 16 give P_width, with 64 as its upper bound.
    const auto most = static_cast<int>(widths.greatest);
    DataType type{Width::Of(most), signs.greatest != 0};
    if (isOperand && widths.least != widths.greatest)
        type.width = Width::Expression(GetEnclosingModule()->names.Shared(cppName + "_width"), 1, std::max(most, 64));
    if (signs.least == signs.greatest) return type;
    if (isOperand) {
        type.signedIf = Condition(GetEnclosingModule()->names.Shared(cppName + "_signed"));
    } else {
        type.isSigned = values.least < 0;
        // One signed type must also hold the greatest unsigned value. With -1 and 200, both of 8
        // bits, the width becomes 8 + 1 = 9.
        if (type.isSigned && most < 64) type.width = Width::Of(std::max(most, RangeOf(values.greatest).bits + 1));
    }
    return type;
}

Form VIR2SystemC_ParameterDeclaration::StoredForm(const TypedValue& definition) const {
    const DataType& type = definition.type;
    if (type.isReal) return Form::Real;
    const UnwrittenText unwritten;
    const Value exact = Exact(definition.value, type);
    // A wide constant that is not known at compile time needs a big number object. Template
    // parameters can not be of such a type and go on to the integer forms.
    if (!IsTemplateParameter() && !exact.isConstexpr && !type.width.IsNarrow()) return Form::ScBig;
    ValueRange range = exact.range;
    // If all noted values are known, they decide: -1 and 200 need 8 bits and a sign, which an int
    // holds.
    if (values.isNoted && !hasUnknownValue) {
        range = {std::max(RangeOf(values.least).bits, RangeOf(values.greatest).bits), values.least < 0};
    } else if (IsTemplateParameter()) {
        // Otherwise the types decide. For 32 bits signed throughout this gives 31 bits beside the
        // sign and so an int, but a mix of signed and unsigned leaves 32 and needs a long long.
        range = {static_cast<int>(widths.greatest - signs.least), signs.greatest != 0};
    }
    // A constant is cut silently, so one whose width an instance chooses gets room for any.
    if (!IsTemplateParameter() && !type.width.IsKnown())
        range.bits = std::max(range.bits, std::min(exact.range.bits, 64 - range.mayBeNegative));
    if (range.mayBeNegative || GetIsSigned() || GetVarType() == VR_INTEGER_VARIABLE)
        return range.bits <= 31 ? Form::Int : Form::Int64;
    return range.bits <= 32 && GetVarType() != VR_TIME_VARIABLE ? Form::Unsigned : Form::UInt64;
}

void VIR2SystemC_ParameterDeclaration::NoteValue() {
    const TypedValue& meaning = GetMeaning();
    const InstanceContext::Given* given = InstanceContext::Of(Cast<VIR_ParameterDeclaration>(*this));
    const bool isGiven = given && given->actual;
    // An override that no template argument can express leaves no note, so it does not distort the
    // type for other instances. GetTemplateParameters refuses it later.
    if (isGiven && !SuitsTemplate(meaning)) return;
    hasUnknownDigits = hasUnknownDigits || HasFourStates(*GetSource());
    isOverridden = isOverridden || isGiven;
    isConstantMember = isConstantMember || HoldsText() || !SuitsTemplate(meaning);
    hasUnknownValue = hasUnknownValue || !meaning.value.known;
    // An unknown value is noted as 0, and hasUnknownValue keeps StoredForm from choosing by the
    // noted values.
    values.Note(meaning.value.known.value_or(0));
    widths.Note(meaning.type.width.most);
    signs.Note(meaning.type.isSigned);
}

std::vector<TemplateParameter> VIR2SystemC_ParameterDeclaration::GetTemplateParameters(
    const TypedValue& definition) const {
    const TypedValue& named = GetMeaning();
    const DataType& own = definition.type;
    // A known number must lie within the stored type, so -1 is refused where the form is unsigned.
    // An unknown one passes this test and is left to SuitsTemplate.
    const bool fits = !definition.value.known || Fits(RangeOf(*definition.value.known), RangeOf(named.value.form));
    const std::string value = fits && SuitsTemplate(definition)
                                  ? InitialText(definition, named.value.form, false)
                                  : Refusal(Join("Parameter ", GetNameText(), " can not take this value!")).Text();
    // The value must come first, as TemplateParametersOf takes the first entry for it and moves
    // the rest to the end of the list.
    std::vector<TemplateParameter> parameters{
        {std::string(StoredTypeName(named.value.form)), cppName, AsTemplateArgument(value)}};
    if (!isOverridden || !TakesTypeOfValue()) return parameters;
    if (!named.type.width.IsKnown())
        parameters.push_back({"int ", named.type.width.Text(), AsTemplateArgument(own.width.Text())});
    // Where the argument's own sign still hangs on a condition, as with a parameter handed down
    // from an outer template, that condition is passed on.
    if (!named.type.signedIf.IsEmpty())
        parameters.push_back({"bool ", named.type.signedIf.Text(),
                              !own.signedIf.IsEmpty() ? own.signedIf.Text()
                              : own.isSigned          ? "true"
                                                      : "false"});
    return parameters;
}

void VIR2SystemC_ParameterDeclaration::EmitConstant(Output& out, int indent) const {
    const bool isMember = GetEnclosingModule() != nullptr;
    // In a class, inline lets the string be defined where it is declared. Outside one, static
    // gives each source file that includes the header a copy of its own.
    if (HoldsText()) {
        return out.Line(indent, "static ", isMember ? "inline " : "", "const std::string ", cppName, " = ",
                        QuotedText(Cast<VIR_StringExpression>(*GetExp()).GetCharacters()), ';');
    }
    const TypedValue definition = GetDefinition();
    const Value& named = GetMeaning().value;
    // The static members of a class template are initialised in no certain order, unless at compile time.
    const char* qualifiers = !named.isConstexpr && isMember         ? "const "
                             : named.form == Form::Real && isMember ? "static constexpr "
                                                                    : "static const ";
    const std::string type =
        named.form == Form::ScBig ? TypeText({definition.type, Holder::Wide}) : std::string(StoredTypeName(named.form));
    // An initialiser may narrow, hence the true here, where GetTemplateParameters passes false.
    const std::string value = named.form == Form::ScBig  ? AsObject(definition.value, definition.type).Text()
                              : named.form == Form::Real ? definition.value.Text()
                                                         : InitialText(definition, named.form, true);
    out.Line(indent, qualifiers, type, cppName, " = ", value, ';');
}

void VIR2SystemC_ParameterDeclaration::EmitDeclarations(Output& out, EmitMode mode, int indent, NameList&) {
    // Parameters are written in DeclareLocal mode, which EmitInOrder asks for. In other modes this
    // writes nothing, so a pass over all declarations does not repeat them.
    if (mode == EmitMode::DeclareLocal) EmitConstant(out, indent);
}

}  // namespace yelt
