/*
 * Turns the one alternative a value holds into the type a caller wants. Numeric requests run
 * through `ToReal` and `ToInteger`, and texts are parsed on the way. A conversion without an
 * answer ends in `ThrowMismatch`, except that `ToContext`, `ToCollection` and `ToObject` answer
 * null. The `Read` overloads serve `As` and may leave its default result untouched.
 */
#include "engine/binding/value.h"

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/binding/binding_context.h"

namespace quayvale::inline engine {

bool Value::IsNumber() const {
    return IsWhole() || std::holds_alternative<float>(_value) || std::holds_alternative<double>(_value);
}

// A text counts by being empty or not, so "0" and "false" are both true, while the number 0 is
// false.
bool Value::ToBool() const {
    if (IsNumber()) {
        return ToReal() != 0;
    }
    if (const auto* text = std::get_if<std::string>(&_value)) {
        return !text->empty();
    }
    if (const auto* collection = std::get_if<Handle<CollectionBase>>(&_value)) {
        return *collection && (*collection)->Count() > 0;
    }
    return !IsNone();
}

std::int64_t Value::ToInteger() const {
    // Stored integers skip the way through `double`, which cannot hold each one beyond 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    const auto* whole = std::get_if<std::int64_t>(&_value);
    return whole != nullptr ? *whole : Saturate<std::int64_t>(ToReal());
}

double Value::ToReal() const {
    return std::visit(
        [this]<class T>(const T& value) -> double {
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<double>(value);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // An empty text reads as 0, but "abc" falls out of this branch to the throw below.
                if (const std::optional<double> parsed = ParseReal(value); parsed || value.empty()) {
                    return parsed.value_or(0);
                }
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                return 0;
            }
            ThrowMismatch("number");
        },
        _value);
}

std::string Value::ToText() const {
    // Has to come before the number test, because `IsNumber` holds for a flag too.
    if (const auto* flag = std::get_if<bool>(&_value)) {
        return *flag ? "true" : "false";
    }
    if (const auto* color = std::get_if<Color>(&_value)) {
        return '#' + color->ToHex();
    }
    if (const auto* text = std::get_if<std::string>(&_value)) {
        return *text;
    }
    if (!IsNone() && !IsNumber()) {
        ThrowMismatch("text");
    }
    // `ToFormatArgument` calls back here only for values that are no number, so the two never go
    // round in a circle.
    return IsNone() ? std::string() : ToFormatArgument().ToText();
}

FormatArgument Value::ToFormatArgument() const {
    // A float stays a float: widened by `ToReal`, 0.1f would become 0.10000000149011612.
    if (const auto* single = std::get_if<float>(&_value)) {
        return *single;
    }
    if (IsNumber()) {
        return IsWhole() ? FormatArgument(ToInteger()) : FormatArgument(ToReal());
    }
    return ToText();
}

std::shared_ptr<BindingContext> Value::ToContext() const {
    const auto* context = std::get_if<std::shared_ptr<BindingContext>>(&_value);
    return context != nullptr ? *context : nullptr;
}

CollectionBase* Value::ToCollection() const {
    const auto* collection = std::get_if<Handle<CollectionBase>>(&_value);
    return collection != nullptr ? collection->Get() : nullptr;
}

SceneObject* Value::ToObject() const {
    const auto* object = std::get_if<Handle<SceneObject>>(&_value);
    return object != nullptr ? object->Get() : nullptr;
}

bool Value::operator==(const Value& other) const {
    if (IsNumber() && other.IsNumber()) {
        // Two whole values compare as integers to keep all digits; a mixed pair compares as reals,
        // so 1 equals 1.0. The text "1" equals neither.
        return IsWhole() && other.IsWhole() ? ToInteger() == other.ToInteger() : ToReal() == other.ToReal();
    }
    return _value == other._value;
}

void Value::AssignTarget(CollectionBase* collection) {
    AssignUnlessEmpty(Handle<CollectionBase>(collection));
}

void Value::AssignTarget(SceneObject* object) {
    AssignUnlessEmpty(Handle<SceneObject>(object));
}

void Value::Read(Color& result) const {
    if (const auto* color = std::get_if<Color>(&_value)) {
        // Nothing, 0 and an empty text match no branch and leave `result` as it came, which from
        // `As` is white.
        result = *color;
    } else if (ToBool() && !(IsText() && ParseField(ToText(), result))) {
        ThrowMismatch("colour");
    }
}

void Value::Read(Vec2& result) const {
    if (!IsText() || !ParseField(ToText(), result)) {
        // A text that is no `Vec2` gets a second chance as a `Vec3`, and then as a plain number.
        result = Vec2(As<Vec3>());
    }
}

void Value::Read(Vec3& result) const {
    if (const auto* vector = std::get_if<Vec3>(&_value)) {
        result = *vector;
    } else if (!IsText() || !ParseField(ToText(), result)) {
        result = Vec3(static_cast<float>(ToReal()));
    }
}

void Value::Read(const Sprite*& result) const {
    if (const auto* sprite = std::get_if<const Sprite*>(&_value)) {
        result = *sprite;
    } else if (!IsNone() && !(IsText() && ParseField(ToText(), result))) {
        ThrowMismatch("picture");
    }
}

void Value::ThrowMismatch(std::string_view expected) const {
    // `ToText` itself throws through here for vectors and pictures, so it is called only for texts
    // and numbers, where it cannot.
    const std::string shown = IsText() || IsNumber() ? '"' + ToText() + '"' : "the value";
    throw std::invalid_argument(fmt::format("{} is no {}", shown, expected));
}

} // namespace quayvale::inline engine
