#pragma once

#include <optional>
#include <string_view>

// Numbers as people and spreadsheets write them. Blanks around one are allowed, and one that does not fit is nothing.

namespace quayvale::inline framework {

/// Digits with an optional sign in front. For `int` and `std::int64_t`.
template <class Integer>
std::optional<Integer> ParsePlainInteger(std::string_view text);

/// Also "1,200.5", "2e3", "5-" and "(5)". For `float`, `double` and `int`, whose fraction must be zero.
template <class Number>
std::optional<Number> ParseStyledNumber(std::string_view text);

} // namespace quayvale::inline framework
