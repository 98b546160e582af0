#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Text helpers. All text is UTF-8 and nothing here looks at the process's locale: a player's language is given.

namespace quayvale::inline engine {

/// Changes only the letters from A to Z, for codes, verbs and paths, which must read the same in every language.
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
/// Of ASCII letters.
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
/// A text that a player reads, in capitals by the rules of the language with this tag, such as "tr" or "pt-BR": Turkish
/// "i" becomes "İ" and "ı" becomes "I", German "ß" becomes "SS", and letters without a capital stay as they are. A word
/// after a number that is one of `measureSymbols`, or several of them between slashes, keeps its case, as in "4 s" or
/// "18 m/s", where capitals would name other units; a stop or a comma after it is no part of it.
std::string ToUpperInLanguage(std::string_view text, std::string_view languageTag,
                              std::span<const std::string> measureSymbols = {});
bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);

/// Keeps empty pieces: "a,,b" has three.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> SplitWords(std::string_view text);
/// Takes the first word off the front of the text, with the blanks around it, for a walk over the words that makes no
/// list of them; empty once no word is left.
std::string_view NextWord(std::string_view& text);

/// The text as XML 1.0 can hold it, which a reader would otherwise refuse whole: without control characters, carriage
/// returns (a reader would make line feeds of them) and the two non-characters U+FFFE and U+FFFF, and with the
/// replacement character for each byte that is no UTF-8. A text that is to be saved passes through this as it comes
/// in, so that what is saved is what is held.
std::string XmlText(std::string_view text);

/// What was inserted is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a plain decimal number, or nothing.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

/// The shortest text that reads back as the same number: "2", "0.5", "7.9".
std::string ToShortestText(float value);
std::string ToShortestText(double value);

class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a culture writes a number: the mark between whole and fraction, the one between groups of digits, and where its
/// percent sign stands. Saves and sheets use the invariant form, which is also English's.
struct NumberCulture {
    std::string_view decimalMark = ".";
    std::string_view groupMark = ",";
    /// Stands before the digits, after a minus sign, as Turkish writes "%50".
    std::string_view percentBefore;
    std::string_view percentAfter = "%";
    /// Groups of two above the first thousand, as Hindi writes "12,34,567".
    bool groupsInTwosAboveThousands = false;
};

inline constexpr NumberCulture InvariantNumbers{};

/// A value for a placeholder of `FormatText`.
class FormatArgument {
public:
    FormatArgument(std::integral auto value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(std::string value) : _value(std::move(value)) {}
    FormatArgument(std::string_view value) : _value(std::string(value)) {}
    FormatArgument(const char* value) : _value(std::string(value)) {}

    std::string ToText(std::string_view numberFormat = {}, const NumberCulture& culture = InvariantNumbers) const;

private:
    std::variant<std::int64_t, float, double, std::string> _value;
};

/// Formats are "D2" (padded digits), "F1" (decimals), "N0" (decimals and groups of thousands), "P0" (percent), a
/// picture such as "0.0" or "00", and empty for the shortest text. Halves round away from zero. A whole number without
/// a format is written as plain digits in every culture.
std::string FormatNumber(const FormatArgument& number, std::string_view format,
                         const NumberCulture& culture = InvariantNumbers);

/// A factor as every screen writes it, the sign before the shortest number: "×2", and "×1,5" in a culture with a
/// decimal comma.
std::string FormatMultiplier(const FormatArgument& factor, const NumberCulture& culture = InvariantNumbers);

/// Fills the "{0}" and "{1:D2}" placeholders of a text that comes from data, such as a translation.
/// Throws `FormatException` for a malformed placeholder or one without an argument.
/// Its numbers are written the culture's way.
std::string FormatText(std::string_view format, std::span<const FormatArgument> arguments,
                       const NumberCulture& culture = InvariantNumbers);
std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments,
                       const NumberCulture& culture = InvariantNumbers);

} // namespace quayvale::inline engine
