/*
 * Formats and parses numbers, cases text by language, and cuts or filters strings. A number given
 * a format passes through three stages: it becomes decimal digits, a picture or letter code
 * rounds, pads and groups them in an invariant form, and only then are the culture's marks put in.
 * Text with placeholders sends its arguments along the same path. Parsing answers bad input with
 * an empty optional, whereas a malformed format throws. Words and pieces are views into the
 * caller's text, which must outlive them.
 */
#include "engine/core/text.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quayvale::inline engine {
namespace {

// ASCII blanks only: a no-break space stays part of its word.
constexpr std::string_view Blanks = " \t\r\n\v\f";
constexpr int MaxPrecision = 99;

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // `from_chars` takes no plus sign, so one is dropped. "+-5" keeps its plus and is therefore
    // refused, rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12a", an empty text and a value out of range all give
    // nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class Real>
std::string ShortestText(Real value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero compares equal to zero, so it loses its sign here.
    return value == 0 ? "0" : fmt::format("{}", value);
}

/// A number as decimal digits. Rounding these, not the binary value, makes 2.675 round up as people expect.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;

    template <class Number>
    static Decimal Of(Number value) {
        // Large enough for every finite double in fixed notation: the largest has 309 digits, and
        // the smallest ones run to some 330 characters.
        std::array<char, 400> buffer;
        char* end = nullptr;
        if constexpr (std::is_integral_v<Number>) {
            end = std::to_chars(buffer.begin(), buffer.end(), value).ptr;
        } else {
            // Without a precision this writes the fewest digits that read back as the same value,
            // so 2.675 gives "2" and "675". NaN and infinity have no such digits and must be dealt
            // with by the caller.
            end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr;
        }
        const bool negative = buffer[0] == '-';
        const auto pieces = Split(std::string_view(buffer.data() + (negative ? 1 : 0), end), '.');
        return {negative, std::string(pieces[0]), std::string(pieces.size() > 1 ? pieces[1] : "")};
    }

    void MultiplyByHundred() {
        // The two zeros make sure there are two digits to move. 0.075 turns from "0" and "075"
        // into "007" and "500", and the last step leaves "7".
        fraction += "00";
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    }

    void Round(std::size_t decimals) {
        // Only the first dropped digit decides, and the sign plays no part, so halves round away
        // from zero.
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        std::string digits = whole + fraction;
        // The carry runs leftwards through the nines. For 9.995 to two decimals, "999" becomes
        // "000" with a carry left over, which is put in front as a new digit: "10" and "00".
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        whole = (carry ? "1" : "") + digits.substr(0, whole.size());
        fraction = digits.substr(digits.size() - decimals);
    }

    // The `min` keeps the unsigned difference from wrapping when there are already enough digits.
    void PadTo(std::size_t digits) { whole.insert(0, digits - std::min(digits, whole.size()), '0'); }

    void GroupThousands() {
        // Works from the right, so a comma put in does not shift the places still to come:
        // "1234567", "1234,567", "1,234,567".
        for (std::size_t position = whole.size(); position > 3;) {
            position -= 3;
            whole.insert(position, 1, ',');
        }
    }

    std::string Text() const {
        const std::string digits = fraction.empty() ? whole : whole + '.' + fraction;
        // What rounds to nothing drops its minus: -0.001 to two decimals reads "0.00".
        const bool isZero = digits.find_first_of("123456789") == std::string::npos;
        return negative && !isZero ? '-' + digits : digits;
    }
};

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw FormatException(fmt::format("The format \"{}\" is malformed or lacks an argument.", format));
}

std::string FormatByPicture(Decimal number, std::string_view picture) {
    // In a picture, the places after the point set the most decimals, and the zeros among them the
    // fewest. With "#,##0.0#", 1234.5 is rounded to "50", loses one zero and reads "1,234.5".
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));

    number.Round(fraction.size());
    const auto keptDecimals = static_cast<std::size_t>(std::ranges::count(fraction, '0'));
    while (number.fraction.size() > keptDecimals && number.fraction.ends_with('0')) {
        number.fraction.pop_back();
    }
    // Padding comes before grouping so that added zeros are grouped too: 12 in "0,000" reads
    // "0,012".
    number.PadTo(static_cast<std::size_t>(std::ranges::count(whole, '0')));
    if (Contains(whole, ",")) {
        number.GroupThousands();
    }
    return number.Text();
}

std::string FormatDecimal(Decimal number, std::string_view format) {
    // An empty format counts as a picture as well, so `front()` below always has a character.
    if (format.find_first_not_of("0#.,") == std::string_view::npos) {
        return FormatByPicture(std::move(number), format);
    }
    const char kind = Upper(format.front());
    const std::int64_t usualPrecision = kind == 'D' ? 0 : 2;
    // What follows the letter must be a number; anything else becomes -1 and is refused below.
    const std::int64_t precision = format.size() == 1 ? usualPrecision : ParseInteger(format.substr(1)).value_or(-1);
    if (precision < 0 || precision > MaxPrecision || !Contains("DFNP", std::string_view(&kind, 1))) {
        ThrowBadFormat(format);
    }

    if (kind == 'P') {
        // Has to come before rounding: 0.1256 as "P0" is 12.56 and then "13%", but would be "0%"
        // the other way round.
        number.MultiplyByHundred();
    }
    number.Round(kind == 'D' ? 0 : static_cast<std::size_t>(precision));
    // For D the precision is a least number of digits, not of decimals: 42 as "D4" reads "0042".
    if (kind == 'D') {
        number.PadTo(static_cast<std::size_t>(precision));
    } else if (kind != 'F') {
        number.GroupThousands();
    }
    return kind == 'P' ? number.Text() + '%' : number.Text();
}

/// Regroups the whole part of an invariant number, "1,234,567.5", as "12,34,567.5".
std::string InTwosAboveThousands(std::string_view invariant) {
    const std::size_t end = std::min(invariant.find('.'), invariant.size());
    const std::size_t start = invariant.starts_with('-') ? 1 : 0;
    std::string digits;
    std::ranges::copy_if(invariant.substr(start, end - start), std::back_inserter(digits),
                         [](char letter) { return letter != ','; });
    constexpr std::size_t Thousands = 3;
    constexpr std::size_t Above = 2;
    // The first comma goes before the last three digits, the others two further left each:
    // "1234567" is cut at 4, then at 2.
    for (std::size_t position = digits.size() > Thousands ? digits.size() - Thousands : 0; position > 0;) {
        digits.insert(position, 1, ',');
        position = position > Above ? position - Above : 0;
    }
    return std::string(invariant.substr(0, start)) + digits + std::string(invariant.substr(end));
}

/// An invariant number, of digits, a minus sign, "." and "," and a last "%", as the culture writes it.
std::string InCulture(std::string_view invariant, const NumberCulture& culture) {
    const bool isPercent = invariant.ends_with('%');
    invariant.remove_suffix(isPercent ? 1 : 0);
    // A comma shows that the format asked for groups and the number is long enough to have them.
    const std::string regrouped = culture.groupsInTwosAboveThousands && Contains(invariant, ",")
                                      ? InTwosAboveThousands(invariant)
                                      : std::string(invariant);
    std::string result;
    // Goes letter by letter because the marks may trade places. Two replacements in a row would
    // turn the "." of "1.234,5" back into a comma.
    for (const char letter : regrouped) {
        if (letter == '.') {
            result += culture.decimalMark;
        } else if (letter == ',') {
            result += culture.groupMark;
        } else {
            result += letter;
        }
    }
    if (!isPercent) {
        return result;
    }
    // The minus stays in front of everything: with "%" as the part before, "-12%" becomes "-%12".
    const std::size_t sign = result.starts_with('-') ? 1 : 0;
    return result.insert(sign, culture.percentBefore) + std::string(culture.percentAfter);
}

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

/// The character at the start of the text and its length in bytes, or nothing where the text is no UTF-8 there.
std::optional<std::pair<char32_t, std::size_t>> FirstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return std::pair{char32_t{lead}, std::size_t{1}};
    }
    // The lead byte gives the length. A continuation byte, 0x80 to 0xBF, cannot begin a character
    // and counts as 0.
    const std::size_t length = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
    if (length == 0 || text.size() < length) {
        return std::nullopt;
    }
    // Keeps the payload bits of the lead byte; each byte after it adds six. E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((static_cast<unsigned char>(next) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = code << 6 | (static_cast<unsigned char>(next) & 0x3F);
    }
    // Refuses a code written in more bytes than it needs, such as C0 80 for 0, along with
    // surrogates and codes past the end of Unicode.
    constexpr std::array<char32_t, 5> shortestOfLength{0, 0, 0x80, 0x800, 0x10000};
    if (code < shortestOfLength.at(length) || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
        return std::nullopt;
    }
    return std::pair{code, length};
}

// Takes over a string allocated by GLib, which must be released with `g_free`.
std::string Adopt(char* text) {
    std::string copy = text;
    g_free(text);
    return copy;
}

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// A word such as "s", "m/s" or "км/ч." that stands after a number, and so is read as the symbol of its measure.
bool IsMeasureAfterNumber(std::string_view before, std::string_view word, std::span<const std::string> symbols) {
    if (before.empty() || !IsDigit(before.back())) {
        return false;
    }
    // Punctuation at the end is ignored, so "s," still matches "s". A word of nothing else becomes
    // empty, as `npos` + 1 is 0.
    word = word.substr(0, word.find_last_not_of(".,;:!?)") + 1);
    const auto isSymbol = [symbols](std::string_view part) { return std::ranges::count(symbols, part) > 0; };
    return !word.empty() && std::ranges::all_of(Split(word, '/'), isSymbol);
}

/// The library's full mappings (such as "ß" to "SS") follow the process's locale only where they meet an "i": a Turkic
/// locale makes it "İ", and a Lithuanian one drops a dot above that follows it. So an "i" is cased here, by the
/// language given, and the library never sees one. A dot above is kept in every language, Lithuanian's own rules
/// being the only ones to drop it.
std::string WordInCapitals(std::string_view word, bool turkic) {
    std::string result;
    // Cutting at an "i" never splits a character, since an ASCII byte does not occur inside a
    // longer one. "title" goes through as "t", "i" and "tle".
    for (std::size_t letter = word.find('i'); !word.empty(); letter = word.find('i')) {
        const std::string_view part = word.substr(0, letter);
        result += Adopt(g_utf8_strup(part.data(), static_cast<gssize>(part.size())));
        // This must end the loop: `npos` + 1 is 0, so nothing would be removed below and the same
        // rest would come round again.
        if (letter == std::string_view::npos) {
            break;
        }
        result += turkic ? "\u0130" : "I";
        word.remove_prefix(letter + 1);
    }
    return result;
}

// Surrogates, 0xFFFE, 0xFFFF and control characters other than tab and newline are out, the
// carriage return among them. No upper bound is needed, as `FirstCharacter` yields nothing above
// 0x10FFFF.
bool IsXmlCharacter(char32_t code) {
    return code == '\t' || code == '\n' || (code >= 0x20 && code < 0xD800) || (code >= 0xE000 && code < 0xFFFE) ||
           code >= 0x10000;
}

} // namespace

std::string ToUpperAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

// Folds ASCII letters only, so "É" and "é" differ.
bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::string ToUpperInLanguage(std::string_view text, std::string_view languageTag,
                              std::span<const std::string> measureSymbols) {
    // "tr-TR" and "tr_TR" both count as "tr".
    const std::string_view primary = languageTag.substr(0, languageTag.find_first_of("-_"));
    const bool turkic = EqualsIgnoringCase(primary, "tr") || EqualsIgnoringCase(primary, "az");
    // The casing below needs valid UTF-8. The views `word` and `before` point into this copy, so
    // it must not change during the loop.
    const std::string valid = Adopt(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    std::string result;
    std::string_view before;
    for (std::size_t at = 0; at < valid.size();) {
        // Each round copies a run of blanks as it stands and then one word. With "km" as a symbol,
        // "5 km left" becomes "5 km LEFT". Blanks at the end leave an empty word, which adds
        // nothing.
        const std::size_t wordStart = std::min(valid.find_first_not_of(Blanks, at), valid.size());
        const std::size_t wordEnd = std::min(valid.find_first_of(Blanks, wordStart), valid.size());
        const std::string_view word = std::string_view(valid).substr(wordStart, wordEnd - wordStart);
        result.append(valid, at, wordStart - at);
        result += IsMeasureAfterNumber(before, word, measureSymbols) ? std::string(word) : WordInCapitals(word, turkic);
        before = word;
        at = wordEnd;
    }
    return result;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // For text of blanks only, `npos` + 1 is 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is added even when empty, so there is always a first piece, and callers take it
    // without asking: "a," gives "a" and "", and empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view word = NextWord(text); !word.empty(); word = NextWord(text)) {
        words.push_back(word);
    }
    return words;
}

// Moves `text` past the word it returns, so that repeated calls walk through it. An empty word
// means that nothing but blanks was left.
std::string_view NextWord(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(Blanks));
    text.remove_prefix(word.size());
    return word;
}

std::string XmlText(std::string_view text) {
    // Plain ASCII is returned as it is. Bytes of longer characters fail this test whether `char`
    // is signed or not.
    if (std::ranges::all_of(text,
                            [](char byte) { return (byte >= ' ' && byte < 0x7F) || byte == '\t' || byte == '\n'; })) {
        return std::string(text);
    }
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const std::optional<std::pair<char32_t, std::size_t>> character = FirstCharacter(text);
        if (!character) {
            kept += ReplacementCharacter;
            // Skips a single byte, so that a sound character right after a broken one is still
            // found.
            text.remove_prefix(1);
            continue;
        }
        if (IsXmlCharacter(character->first)) {
            kept += text.substr(0, character->second);
        }
        text.remove_prefix(character->second);
    }
    return kept;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at the front for ever, so it replaces nothing. What was put
    // in is not searched again, which lets `to` contain `from`.
    for (std::size_t found = text.find(from); !from.empty() && found != std::string_view::npos;
         found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    // The parser also accepts words such as "inf" and "nan"; these are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ToShortestText(float value) {
    return ShortestText(value);
}

std::string ToShortestText(double value) {
    return ShortestText(value);
}

std::string FormatArgument::ToText(std::string_view numberFormat, const NumberCulture& culture) const {
    // Strings ignore format and culture, and whole numbers without a format stay plain digits. NaN
    // and infinity are written before the decimal stage, which could not take them.
    const auto toText = [numberFormat, &culture]<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_integral_v<T>) {
            return numberFormat.empty() ? std::to_string(value)
                                        : InCulture(FormatDecimal(Decimal::Of(value), numberFormat), culture);
        } else if (!std::isfinite(value)) {
            return ShortestText(value);
        } else {
            return InCulture(
                numberFormat.empty() ? ShortestText(value) : FormatDecimal(Decimal::Of(value), numberFormat), culture);
        }
    };
    return std::visit(toText, _value);
}

std::string FormatNumber(const FormatArgument& number, std::string_view format, const NumberCulture& culture) {
    return number.ToText(format, culture);
}

std::string FormatMultiplier(const FormatArgument& factor, const NumberCulture& culture) {
    return "\u00D7" + factor.ToText({}, culture);
}

std::string FormatText(std::string_view format, std::span<const FormatArgument> arguments,
                       const NumberCulture& culture) {
    std::string result;
    for (std::size_t position = 0; position < format.size(); ++position) {
        const char letter = format[position];
        const bool isBrace = letter == '{' || letter == '}';
        // A doubled brace stands for one, so "{{" writes "{" and its second half is skipped.
        if (!isBrace || (position + 1 < format.size() && format[position + 1] == letter)) {
            result += letter;
            position += isBrace ? 1 : 0;
            continue;
        }

        const std::size_t end = format.find('}', position);
        // A closing brace with no opening one, or an opening one that is never closed.
        if (letter == '}' || end == std::string_view::npos) {
            ThrowBadFormat(format);
        }
        // "{0:N2}" gives "0" and "N2". The index must be a number within the arguments; an empty
        // one is refused like any other.
        const auto placeholder = Split(format.substr(position + 1, end - position - 1), ':');
        const std::int64_t index = ParseInteger(placeholder[0]).value_or(-1);
        if (index < 0 || index >= std::ssize(arguments)) {
            ThrowBadFormat(format);
        }
        // The argument's text goes straight to the result and is not scanned again, so braces in
        // it are harmless.
        result +=
            arguments[static_cast<std::size_t>(index)].ToText(placeholder.size() > 1 ? placeholder[1] : "", culture);
        // The loop's own increment then steps over the closing brace.
        position = end;
    }
    return result;
}

std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments,
                       const NumberCulture& culture) {
    return FormatText(format, std::span(arguments.begin(), arguments.size()), culture);
}

} // namespace quayvale::inline engine
