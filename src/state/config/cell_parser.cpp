/*
 * Reads the text of single cells into typed values, and writes values back as sheet text for
 * reports. Numbers and money are read, brought within their limits and then compared with the row
 * above; a correction is reported, but the cell still counts as read. A cell that gives no value
 * stores the reason and answers false, and the caller fetches that reason afterwards. An
 * enumeration other than `ObjectiveType` is stricter: a text that is neither a name nor a number
 * is reported and then throws.
 */
#include "state/config/cell_parser.h"

#include "framework/config/cell_numbers.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace quayvale::state {

namespace {

template <class Number>
constexpr std::string_view WordFor() {
    if constexpr (std::is_integral_v<Number>) {
        return sizeof(Number) == sizeof(int) ? "Int" : "Long";
    } else {
        return sizeof(Number) == sizeof(float) ? "Float" : "Double";
    }
}

// 64-bit columns take plain integers only, while the other number types go through the styled
// reader.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    if constexpr (std::is_same_v<Number, std::int64_t>) {
        return ParsePlainInteger<Number>(text);
    } else {
        return ParseStyledNumber<Number>(text);
    }
}

// The previous value appears twice in the message, because it is also the value that replaces the
// current one.
template <class Number>
std::string OrderReport(std::string_view word, Order order, Number previous, Number current) {
    return fmt::format("{0} property should {1}, previous value is {2}, but current is {3}. Current value was changed "
                       "to {2}",
                       word, order == Order::Increasing ? "increase" : "decrease", previous, current);
}

/// Whether the amount of a cell that reads as a currency has digits, and few enough for 64 bits.
bool HasAmount(std::string_view text) {
    // Digits are gathered wherever they stand, so "SC1500" gives "1500". "SC" gives no digits and
    // a run of twenty is too long for 64 bits, and both are refused.
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits),
                         [](char character) { return character >= '0' && character <= '9'; });
    return ParsePlainInteger<std::int64_t>(digits).has_value();
}

bool HasCode(const Currency& value) {
    return !value.Code.empty();
}

/// What the values that mean something run through, as a report says it: "0 or more", "above 0 and below 180".
template <class Number>
std::string MeaningText(const ColumnRules<Number>& rules) {
    std::vector<std::string> bounds;
    // A bound at the very limit of the type says nothing and is left out. `lowest` matters here:
    // for float and double, `min` is the smallest positive number.
    if (rules.meaningfulMin != std::numeric_limits<Number>::lowest()) {
        bounds.push_back(rules.isMeaningfulMinExcluded ? fmt::format("above {}", rules.meaningfulMin)
                                                       : fmt::format("{} or more", rules.meaningfulMin));
    }
    if (rules.meaningfulMax != std::numeric_limits<Number>::max()) {
        bounds.push_back(rules.isMeaningfulMaxExcluded ? fmt::format("below {}", rules.meaningfulMax)
                                                       : fmt::format("{} or less", rules.meaningfulMax));
    }
    return fmt::format("{}", fmt::join(bounds, " and "));
}

} // namespace

template <class Number>
bool CellParser::ParseNumber(std::string_view text, Number& value, const ColumnRules<Number>& rules,
                             const Number* previous) const {
    const std::optional<Number> read = ReadNumber<Number>(text);
    if (!read) {
        return Fail(WordFor<Number>(), text, TypeName<Number>());
    }
    // Meaning is checked before clamping, as clamping could otherwise turn a meaningless number
    // into an acceptable one. `value` is still untouched on both false returns.
    if (!rules.Means(*read)) {
        _failure = fmt::format("{} value {} means nothing here, where values are {}", WordFor<Number>(), *read,
                               MeaningText(rules));
        return false;
    }

    value = rules.Clamp(*read);
    if (value != *read) {
        Send(fmt::format("{} value {} is out of ranges and it is clamped in ranges {}-{}", WordFor<Number>(), *read,
                         rules.clampMin, rules.clampMax));
    }
    // The order is judged on the number as read, not as clamped. In an increasing column, 30 below
    // a 50 is reported and becomes 50. One cell can cause both reports.
    if (previous != nullptr && rules.BreaksOrder(*previous, *read)) {
        Send(OrderReport(WordFor<Number>(), rules.order, *previous, *read));
        value = *previous;
    }
    return true;
}

// `ParseNumber` is defined in this unit but called from a template in the header, so each number
// type in use needs its line here; without it the program does not link.
template bool CellParser::ParseNumber(std::string_view, int&, const ColumnRules<int>&, const int*) const;
template bool CellParser::ParseNumber(std::string_view, float&, const ColumnRules<float>&, const float*) const;
template bool CellParser::ParseNumber(std::string_view, double&, const ColumnRules<double>&, const double*) const;
template bool CellParser::ParseNumber(std::string_view, std::int64_t&, const ColumnRules<std::int64_t>&,
                                      const std::int64_t*) const;

bool CellParser::Parse(std::string_view text, Currency& value, const RulesFor<Currency>& rules,
                       const Currency* previous) const {
    if (!HasAmount(text) || !Currency::TryParse(text, value) || !HasCode(value)) {
        return Fail("Currency", text, "Currency");
    }
    ClampAmount(value, rules);
    // Only amounts are compared, and here after clamping. The whole previous value is taken over,
    // code included: in an increasing column, HC50 below SC100 becomes SC100.
    if (previous != nullptr && rules.BreaksOrder(previous->Value, value.Value)) {
        Send(OrderReport("Currency", rules.order, previous->Value, value.Value));
        value = *previous;
    }
    return true;
}

bool CellParser::Parse(std::string_view text, std::vector<Currency>& value, const RulesFor<Currency>& rules,
                       const std::vector<Currency>* /*previous*/) const {
    // Each piece is checked on its own, so one without digits fails the whole cell: "SC100;HC"
    // gives no list, not a shorter one. Lists are not compared with the row above.
    const std::vector<std::string_view> pieces = Split(text, ';');
    if (!std::ranges::all_of(pieces, HasAmount) || !Currency::TryParse(text, value) ||
        !std::ranges::all_of(value, HasCode)) {
        return Fail("Currency", text, "Currency[]");
    }
    for (Currency& entry : value) {
        ClampAmount(entry, rules);
    }
    return true;
}

bool CellParser::ParsePlain(std::string_view text, std::string& value) const {
    // A code or an id may be saved in the profile, which cannot hold everything that a sheet can.
    value = XmlText(text);
    return true;
}

bool CellParser::ParsePlain(std::string_view text, bool& value) const {
    // Anything but "True" sets false first, and the next line then tells a real "False" from a
    // text such as "1", which fails.
    value = EqualsIgnoringCase(Trim(text), "True");
    return value || EqualsIgnoringCase(Trim(text), "False") || Fail("Bool", text, "bool");
}

bool CellParser::ParsePlain(std::string_view text, Ratio& value) const {
    return Ratio::TryParse(text, value) || Fail("Ratio", text, "Ratio");
}

bool CellParser::ParsePlain(std::string_view text, Color& value) const {
    const std::optional<Color> color = Color::Parse(text);
    // A text that is no colour leaves `value` as it was.
    value = color.value_or(value);
    return color || Fail("Color", text, "Color");
}

// Being no template, this overload is chosen before the one for enumerations, so an unknown name
// does not throw. The name is tried first, then the number, and what is neither becomes 0.
bool CellParser::ParsePlain(std::string_view text, ObjectiveType& value) const {
    const auto numbered = static_cast<ObjectiveType>(ParsePlainInteger<int>(text).value_or(0));
    value = ParseEnum<ObjectiveType>(Trim(text)).value_or(numbered);
    return true;
}

// Cells of this type always fail, and the reason replaces the usual wording.
bool CellParser::ParsePlain(std::string_view /*text*/, std::vector<std::string>& /*value*/) const {
    _failure = "Unable to reflect type string[]. Type parsing is not specified.";
    return false;
}

int CellParser::RequireEnumNumber(std::string_view text, std::string_view type) const {
    const std::optional<int> number = ParsePlainInteger<int>(text);
    if (!number) {
        Fail("Enum", text, WithoutNamespaces(type));
        // Sent here because the throw skips the caller's usual look at `Failure`.
        Send(_failure);
        throw std::invalid_argument(fmt::format("{} has no value named \"{}\".", WithoutNamespaces(type), text));
    }
    // The number is not checked against the enumeration's names, so "12" passes even if no member
    // has that value.
    return *number;
}

// With limits of 0 and 300, 500 becomes 300 and is reported; an amount within them is left alone
// without a report. The code never changes.
void CellParser::ClampAmount(Currency& value, const RulesFor<Currency>& rules) const {
    const std::int64_t clamped = rules.Clamp(value.Value);
    if (clamped != value.Value) {
        Send(fmt::format("Currency value {0}{1} is out of ranges and it is clamped in ranges {2}-{3}{1}", value.Value,
                         value.Code, rules.clampMin, rules.clampMax));
        value.Value = clamped;
    }
}

// Always answers false, so that callers can return it directly or end an "or" chain with it. A
// later success does not clear the text, which therefore has a meaning only straight after a
// false.
bool CellParser::Fail(std::string_view word, std::string_view text, std::string_view type) const {
    _failure = fmt::format("Failed to parse {} value {} to Configuration property {}", word, text, type);
    return false;
}

std::string CellText(const std::string& value) {
    return value;
}

// Needed apart from the number template, which excludes bool; the words are the ones that the
// parser accepts.
std::string CellText(bool value) {
    return value ? "True" : "False";
}

std::string CellText(const Ratio& value) {
    return fmt::format("{}:{}", value.FirstValue, value.SecondValue);
}

std::string CellText(const Color& value) {
    return "#" + value.ToHex();
}

std::string CellText(const Currency& value) {
    return fmt::format("{}{}", value.Code, value.Value);
}

std::string CellText(const std::vector<Currency>& value) {
    std::vector<std::string> entries;
    // The lambda picks the overload, since the bare name `CellText` stands for several functions
    // and cannot be passed.
    std::ranges::transform(value, std::back_inserter(entries), [](const Currency& entry) { return CellText(entry); });
    return fmt::format("{}", fmt::join(entries, ";"));
}

std::string CellText(const std::vector<std::string>& value) {
    return fmt::format("{}", fmt::join(value, ";"));
}

// Major level first, the order in which level columns are read: "3:2" is major 3, minor 2.
std::string CellText(const LevelState& value) {
    return fmt::format("{}:{}", value.MajorLevel, value.MinorLevel);
}

} // namespace quayvale::state
