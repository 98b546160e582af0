/*
 * Evaluates an expression from a template against the contexts around an object and hands the
 * result to a setter. The constructor gathers the root names, `Connect` finds their members by
 * walking up the parents, and `Refresh` evaluates and applies. Members are watched as they are
 * read, so the subscriptions follow the branches that evaluation takes. A binding without a setter
 * is an operation and runs through `Invoke`.
 */
#include "engine/binding/binding.h"

#include "engine/assets/element.h"
#include "engine/binding/binding_function.h"
#include "engine/core/log.h"

#include <cmath>

namespace quayvale::inline engine {
namespace {

using Kind = BindingTerm::Kind;

// The remaining case is the remainder: 7 and 3 give 1. A divisor of zero or below gives 0, which
// also keeps out the one overflowing case, the smallest integer by -1.
Value CalculateWhole(Kind kind, std::int64_t left, std::int64_t right) {
    switch (kind) {
    case Kind::Add: return SaturatingAdd(left, right);
    case Kind::Subtract: return SaturatingSubtract(left, right);
    case Kind::Multiply: return SaturatingMultiply(left, right);
    default: return right > 0 ? left % right : 0;
    }
}

/// Division is never whole, and by zero it gives zero: an empty bar rather than a broken one.
Value Calculate(Kind kind, const Value& left, const Value& right) {
    // Text on either side turns a sum into joining: the text "2" plus 3 is "23", not 5.
    if (kind == Kind::Add && (left.IsText() || right.IsText())) {
        return left.ToText() + right.ToText();
    }
    // Whole numbers stay integers and so keep digits that a double would lose. Division goes on to
    // the reals: 7 by 2 is 3.5.
    if (kind != Kind::Divide && left.IsWhole() && right.IsWhole()) {
        return CalculateWhole(kind, left.ToInteger(), right.ToInteger());
    }
    const double a = left.ToReal();
    const double b = right.ToReal();
    switch (kind) {
    case Kind::Add: return a + b;
    case Kind::Subtract: return a - b;
    case Kind::Multiply: return a * b;
    case Kind::Divide: return b != 0 ? a / b : 0;
    default: return b != 0 ? std::fmod(a, b) : 0;
    }
}

Value Combine(Kind kind, const Value& left, const Value& right) {
    switch (kind) {
    case Kind::Equal: return left == right;
    case Kind::Unequal: return left != right;
    case Kind::Less: return left.ToReal() < right.ToReal();
    case Kind::LessOrEqual: return left.ToReal() <= right.ToReal();
    case Kind::Greater: return left.ToReal() > right.ToReal();
    case Kind::GreaterOrEqual: return left.ToReal() >= right.ToReal();
    default: return Calculate(kind, left, right);
    }
}

Value ItemOf(const Value& list, const Value& index) {
    const CollectionBase* collection = list.ToCollection();
    const std::int64_t position = index.ToInteger();
    // The range is checked in 64 bits, before the cast to `int`. In a list of three, 0 to 2 are
    // read; -1, 3 or a value that is no list give an empty value.
    const bool exists = collection != nullptr && position >= 0 && position < collection->Count();
    return exists ? collection->ReadItem(static_cast<int>(position)) : Value();
}

std::string NoSuchName(std::string_view name) {
    return fmt::format("nothing is called \"{}\" in the contexts of this binding", name);
}

} // namespace

Binding::Binding(SceneObject& object, const Element& source, BindingTerm term, Apply apply)
    : _object(object), _source(source), _term(std::move(term)), _apply(std::move(apply)) {
    CollectRoots(_term);
}

void Binding::CollectRoots(const BindingTerm& term) {
    // A name used twice, as in `Gold + Gold`, is looked up once.
    if (term.kind == Kind::Name && std::ranges::count(_roots, term.name, &Root::name) == 0) {
        _roots.push_back({term.name});
    }
    for (const BindingTerm& operand : term.operands) {
        CollectRoots(operand);
    }
}

void Binding::Connect(const BindingSource* own) {
    // The old connection goes before names are looked up, so a failed lookup leaves the binding
    // unconnected. With `_applied` empty, the next value reaches the setter even if it equals the
    // last.
    _watcher.reset();
    _applied.reset();
    bool resolved = true;
    for (Root& root : _roots) {
        // `&=` does not short-circuit, so the other roots are still looked up after one has
        // failed, and each can report its own problem.
        resolved &= Resolve(root, own);
    }
    // An expression without names has no roots and is applied at once. The watcher must exist
    // before `Refresh`, which does nothing without it.
    if (resolved) {
        _watcher.emplace(*this);
        Refresh();
    }
}

// The nearest source that knows the name wins, starting with the object itself. A pending source
// ends the walk at its object, once the other components there have been asked: it may yet offer
// the name, and a match farther out would be the wrong one. Nothing is reported then, nor when
// there was no source to ask.
bool Binding::Resolve(Root& root, const BindingSource* own) const {
    root = {root.name};
    bool anySource = false;
    bool pending = false;
    for (const SceneObject* object = &_object; object != nullptr && !pending; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            BindingSource* source = component->AsBindingSource();
            if (source == nullptr || source == own) {
                continue;
            }
            if (BindingMember* member = source->FindMember(root.name)) {
                root = {root.name, member, source, source->HeldContext()};
                return true;
            }
            anySource = true;
            pending |= source->IsPending();
        }
    }
    if (anySource && !pending) {
        Report(NoSuchName(root.name));
    }
    return false;
}

bool Binding::IsConnected() const {
    return _watcher && std::ranges::all_of(_roots, [](const Root& root) { return static_cast<bool>(root.source); });
}

// An operation has no result to renew, so it subscribes to nothing.
void Binding::Watch(Event<>& event) {
    if (_apply && _watcher) {
        _watcher->Watch(event);
    }
}

void Binding::Watcher::Watch(Event<>& event) {
    const auto known = std::ranges::find(watched, &event, &decltype(watched)::value_type::first);
    if (known != watched.end() && !known->second.expired()) {
        return;
    }
    // After this call the subscription alone owns the mark, and `watched` can only see whether it
    // still lives. A live mark means that reading the event again adds no second subscription. An
    // expired one means that the subscription is gone, so an event at the same address is
    // subscribed to anew.
    auto mark = std::make_shared<Watcher*>(this);
    if (known != watched.end()) {
        known->second = mark;
    } else {
        watched.emplace_back(&event, mark);
    }
    event.Subscribe(this, [mark = std::move(mark)] { (*mark)->OnChanged(); });
}

void Binding::Refresh() {
    if (!_apply || !IsConnected()) {
        return;
    }
    try {
        const Value value = Evaluate(_term);
        // A list is still the same list when its entries have changed.
        if (_applied != value || value.ToCollection() != nullptr) {
            // Stored before the setter runs, so a refresh that the setter sets off compares with
            // the new value. If the setter throws, the value still counts as applied.
            _applied = value;
            _apply(value);
        }
    } catch (const std::exception& error) {
        Report(error.what());
    }
}

void Binding::Invoke(const Value& argument) {
    if (!IsConnected()) {
        return;
    }
    // `Locate` finds the member through a value that ends when it returns; `owner` carries the
    // context over until the call is done.
    ContextPtr owner;
    const BindingTerm& path = _term.operands.front();
    BindingMember* member = Locate(path, owner);
    // `Select(2)` has two operands, the path and the 2, and passes 2; `Close` has the path alone
    // and passes `argument`.
    if (const auto* operation = dynamic_cast<Operation*>(member)) {
        (*operation)(_term.operands.size() > 1 ? Evaluate(_term.operands.back()) : argument);
    } else if (member != nullptr) {
        Report(fmt::format("\"{}\" is no operation", path.name));
    }
}

Value Binding::Evaluate(const BindingTerm& term) {
    const auto operand = [&](std::size_t index) { return Evaluate(term.operands[index]); };
    switch (term.kind) {
    case Kind::Constant: return term.constant;
    case Kind::Name:
    case Kind::Member: {
        ContextPtr owner;
        return Read(Locate(term, owner));
    }
    case Kind::Index: return ItemOf(operand(0), operand(1));
    // Only the chosen branch is evaluated, and so watched. A change of the condition evaluates
    // again and then watches the other.
    case Kind::Choice: return operand(operand(0).ToBool() ? 1 : 2);
    case Kind::Not: return !operand(0).ToBool();
    case Kind::And: return operand(0).ToBool() && operand(1).ToBool();
    case Kind::Or: return operand(0).ToBool() || operand(1).ToBool();
    case Kind::Join: {
        std::string text;
        for (const BindingTerm& piece : term.operands) {
            const Value value = Evaluate(piece);
            // Fractions are written in the culture for shown numbers; whole numbers and text go in
            // as `ToText` gives them.
            const bool isFraction = value.IsNumber() && !value.IsWhole();
            text += isFraction ? value.ToFormatArgument().ToText({}, ShownNumbers::Culture()) : value.ToText();
        }
        return text;
    }
    case Kind::Call: {
        std::vector<Value> arguments;
        for (const BindingTerm& argument : term.operands) {
            arguments.push_back(Evaluate(argument));
        }
        return term.function(BindingCall(*this, arguments));
    }
    default: return Combine(term.kind, operand(0), operand(1));
    }
}

Value Binding::Read(BindingMember* member) {
    if (member == nullptr) {
        return {};
    }
    // The member tells when another list takes this one's place, the collection when its entries
    // change; a list needs both.
    Watch(member->Changed);
    Value value = member->Read();
    if (CollectionBase* collection = value.ToCollection()) {
        Watch(collection->Changed);
    }
    return value;
}

BindingMember* Binding::Locate(const BindingTerm& path, ContextPtr& owner) {
    if (path.kind == Kind::Name) {
        // The constructor collected the names in `_term`, so the search finds one.
        const Root& root = *std::ranges::find(_roots, path.name, &Root::name);
        owner = root.context;
        return root.member;
    }
    // Evaluating the parent also watches it: for `Player.Level`, a new `Player` leads to a new
    // lookup of `Level`.
    const Value parent = Evaluate(path.operands.front());
    owner = parent.ToContext();
    BindingMember* member = owner ? owner->FindMember(path.name) : nullptr;
    // An empty parent is no mistake and just gives an empty value. One that has a value but not
    // the name is reported.
    if (member == nullptr && !parent.IsNone()) {
        Report(NoSuchName(path.name));
    }
    return member;
}

void Binding::Report(std::string_view problem) const {
    Log::Error("Binding: {}: {}", _source.Location(), problem);
}

} // namespace quayvale::inline engine
