/*
 * Packs a C++ value into one variant and unpacks it as the type a caller names. The converting
 * constructor hands its argument to `Assign`, which picks the alternative at compile time; `As`
 * makes the opposite choice, going to a `To...` method or to a `Read` overload. What finds no
 * alternative, and a null pointer, stays `std::monostate`, which `IsNone` reports.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

#include <memory>
#include <string>
#include <variant>

namespace quayvale::inline engine {

class BindingContext;
class CollectionBase;
class SceneObject;
class Sprite;

/// What travels from a context to a widget: nothing, or a value of one of the types that templates understand.
/// Enumerations travel as numbers, and a type that templates cannot show becomes nothing.
class Value {
public:
    Value() = default;

    // Implicit, so a plain value can be passed or returned where a `Value` is expected.
    template <class T>
    Value(const T& value) {
        Assign(value);
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }
    // A flag counts as whole, so `true` equals 1 and converts to 1.
    bool IsWhole() const {
        return std::holds_alternative<std::int64_t>(_value) || std::holds_alternative<bool>(_value);
    }
    bool IsNumber() const;

    /// False for nothing, zero, an empty text and an empty collection.
    bool ToBool() const;
    std::int64_t ToInteger() const;
    double ToReal() const;
    std::string ToText() const;
    FormatArgument ToFormatArgument() const;
    std::shared_ptr<BindingContext> ToContext() const;
    CollectionBase* ToCollection() const;
    SceneObject* ToObject() const;

    /// A text is read as it would be in a template. Throws `std::invalid_argument` if the value is no `T`.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (std::is_same_v<T, bool>) {
            // Tested before the integral branch, since `bool` is integral too: there the text
            // "abc" would throw, while here it is true.
            return ToBool();
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(ToInteger());
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(ToReal());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ToText();
        } else {
            // Starts from a default because `Read` may leave it alone: nothing read as a picture
            // gives null. `T` must have a `Read` overload.
            T result{};
            Read(result);
            return result;
        }
    }

    /// Numbers are equal by value, whatever their type.
    bool operator==(const Value& other) const;

private:
    // The first branch that fits wins, so their order matters. A filled optional goes through the
    // constructor again: one holding the `int` 5 ends up as the 64-bit integer 5.
    template <class T>
    void Assign(const T& value) {
        // `bool` is kept out so that it reaches its own alternative and shows as "true" instead of
        // 1.
        if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
            _value = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            // Covers literals and views as well as strings, and copies the characters, so the
            // value does not depend on the source's lifetime.
            _value = std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, Vec2>) {
            // There is no alternative for `Vec2`; it travels as a `Vec3` with 0 for the last part.
            _value = Vec3(value, 0);
        } else if constexpr (std::is_convertible_v<T, std::shared_ptr<BindingContext>>) {
            AssignUnlessEmpty(std::shared_ptr<BindingContext>(value));
        } else if constexpr (std::is_convertible_v<T, const Sprite*>) {
            AssignUnlessEmpty(static_cast<const Sprite*>(value));
        } else if constexpr (requires { AssignTarget(value.get()); }) {
            AssignTarget(value.get());
        } else if constexpr (requires { AssignTarget(value.Get()); }) {
            AssignTarget(value.Get());
        } else if constexpr (requires { AssignTarget(value); }) {
            AssignTarget(value);
        } else if constexpr (requires { value.has_value(); }) {
            *this = value ? Value(*value) : Value();
        } else if constexpr (boost::mp11::mp_contains<Storage, T>::value) {
            _value = value;
        }
    }

    template <class Pointer>
    void AssignUnlessEmpty(Pointer pointer) {
        // A null pointer leaves the `std::monostate` of a new value in place, so it reads as
        // nothing and is false.
        if (pointer) {
            _value = std::move(pointer);
        }
    }

    void AssignTarget(CollectionBase* collection);
    void AssignTarget(SceneObject* object);
    void Read(Color& result) const;
    void Read(Vec2& result) const;
    void Read(Vec3& result) const;
    void Read(const Sprite*& result) const;
    [[noreturn]] void ThrowMismatch(std::string_view expected) const;

    using Storage =
        std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Color, Vec3, const Sprite*,
                     std::shared_ptr<BindingContext>, Handle<CollectionBase>, Handle<SceneObject>>;

    // Shares ownership of a context, but holds a picture by bare pointer, so the picture must
    // outlive the value.
    Storage _value;
};

} // namespace quayvale::inline engine
