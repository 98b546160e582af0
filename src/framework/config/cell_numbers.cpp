/*
 * Turns the text of a cell into a number in two steps: the outer functions strip blanks, signs and
 * thousands commas, then `ParseWhole` converts what is left. The styled parser for `int` goes
 * through the one for `double`.
 */
#include "framework/config/cell_numbers.h"

#include "engine/core/math.h"
#include "engine/core/text.h"

#include <charconv>

namespace quayvale::inline framework {

namespace {

constexpr std::string_view Digits = "0123456789";

bool IsSign(char character) {
    return character == '+' || character == '-';
}

// Accepts a text only if the conversion uses it up, so "12a" fails although 12 could be read.
// `from_chars` takes a leading minus but no plus, which is why the callers deal with the plus.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// Removes the sign, wherever it stands, and answers whether it was a negative one.
bool TakeSign(std::string_view& text) {
    // A lone "-" stays as it is and fails later for want of a digit.
    if (text.size() < 2) {
        return false;
    }
    if (text.front() == '(' && text.back() == ')') {
        text = text.substr(1, text.size() - 2);
        return true;
    }
    const bool isLeading = IsSign(text.front());
    // One sign is taken at most: "5-" becomes "5" and negative, but "-5-" becomes "5-", which
    // `ParseWhole` refuses.
    const char sign = isLeading ? text.front() : text.back();
    if (IsSign(sign)) {
        text = text.substr(isLeading ? 1 : 0, text.size() - 1);
    }
    return sign == '-';
}

} // namespace

template <class Integer>
std::optional<Integer> ParsePlainInteger(std::string_view text) {
    text = Trim(text);
    // The plus goes only if a digit follows, so "+-5" is refused and not read as -5.
    if (text.starts_with('+') && text.find_first_of(Digits) == 1) {
        text.remove_prefix(1);
    }
    return ParseWhole<Integer>(text);
}

template <class Number>
std::optional<Number> ParseStyledNumber(std::string_view text) {
    if constexpr (std::is_integral_v<Number>) {
        const std::optional<double> real = ParseStyledNumber<double>(text);
        // No `int` equals 1.5 or 1e30, so this one comparison refuses both fractions and values
        // out of range.
        if (!real || Saturate<Number>(*real) != *real) {
            return std::nullopt;
        }
        return Saturate<Number>(*real);
    } else {
        text = Trim(text);
        const bool isNegative = TakeSign(text);
        // Refuses a second sign, as in "--5" or "(-5)", and also "inf" and "nan", which
        // `from_chars` would accept.
        if (text.find_first_of(Digits) != 0 && !text.starts_with('.')) {
            return std::nullopt;
        }
        // Commas are dropped only before the fraction or exponent: "1,200.5" becomes "1200.5",
        // while "1.2,5" keeps its comma and fails. Their spacing is not checked, so "1,2" is 12.
        const std::string_view whole = text.substr(0, text.find_first_of(".eE"));
        const auto value = ParseWhole<Number>(ReplaceAll(whole, ",", "").append(text.substr(whole.size())));
        return value && isNegative ? -*value : value;
    }
}

// The template bodies are visible only in this file, so a further number type needs a line here to
// link.
template std::optional<int> ParsePlainInteger(std::string_view);
template std::optional<std::int64_t> ParsePlainInteger(std::string_view);
template std::optional<int> ParseStyledNumber(std::string_view);
template std::optional<float> ParseStyledNumber(std::string_view);
template std::optional<double> ParseStyledNumber(std::string_view);

} // namespace quayvale::inline framework
