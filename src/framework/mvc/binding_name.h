#pragma once

#include "engine/core/type_id.h"

#include <string>

namespace quayvale::inline framework {

/// Tells apart several bindings of one type: a text, a value of any enumeration, or nothing for the unnamed one.
class BindingName {
public:
    BindingName() = default;
    BindingName(const char* text) : _text(text) {}
    BindingName(std::string text) : _text(std::move(text)) {}

    template <class E>
    BindingName(E value) requires std::is_enum_v<E> : BindingName(TypeName<E>(), static_cast<long long>(value)) {}

    const std::string& Text() const { return _text; }
    auto operator<=>(const BindingName&) const = default;

private:
    BindingName(std::string_view enumeration, long long value);

    std::string _text;
};

} // namespace quayvale::inline framework
