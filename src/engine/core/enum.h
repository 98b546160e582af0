#pragma once

#include "engine/core/text.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <span>
#include <string>
#include <vector>

// Names for enumerations. Declare one with BOOST_DEFINE_ENUM_CLASS(Colour, Red, Green), or, when it has explicit
// values, follow it with BOOST_DESCRIBE_ENUM(Colour, Red, Green).

namespace quayvale::inline engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

template <NamedEnum E>
std::span<const std::pair<E, std::string_view>> Enumerators() {
    static const auto table = [] {
        std::vector<std::pair<E, std::string_view>> entries;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
            [&](auto enumerator) { entries.emplace_back(enumerator.value, enumerator.name); });
        return entries;
    }();
    return table;
}

/// The first name of this value, or its number if it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& [candidate, name] : Enumerators<E>()) {
        if (candidate == value) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

enum class LetterCase { Exact, Ignored };

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
    for (const auto& [value, name] : Enumerators<E>()) {
        if (letterCase == LetterCase::Exact ? name == text : EqualsIgnoringCase(name, text)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace quayvale::inline engine
