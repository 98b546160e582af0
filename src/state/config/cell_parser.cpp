#include "state/config/cell_parser.h"

#include "framework/config/cell_numbers.h"

#include <fmt/format.h>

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

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    if constexpr (std::is_same_v<Number, std::int64_t>) {
        return ParsePlainInteger<Number>(text);
    } else {
        return ParseStyledNumber<Number>(text);
    }
}

template <class Number>
std::string OrderReport(std::string_view word, Order order, Number previous, Number current) {
    return fmt::format("{0} property should {1}, previous value is {2}, but current is {3}. Current value was changed "
                       "to {2}",
                       word, order == Order::Increasing ? "increase" : "decrease", previous, current);
}

} // namespace

template <class Number>
void CellParser::ParseNumber(std::string_view text, Number& value, const ColumnRules<Number>& rules,
                             const Number* previous) const {
    const std::optional<Number> read = ReadNumber<Number>(text);
    if (!read) {
        Fail(WordFor<Number>(), text, TypeName<Number>());
        value = std::numeric_limits<Number>::max();
        return;
    }

    value = rules.Clamp(*read);
    if (value != *read) {
        Send(fmt::format("{} value {} is out of ranges and it is clamped in ranges {}-{}", WordFor<Number>(), *read,
                         rules.min, rules.max));
    }
    if (previous != nullptr && rules.BreaksOrder(*previous, *read)) {
        Send(OrderReport(WordFor<Number>(), rules.order, *previous, *read));
        value = *previous;
    }
}

template void CellParser::ParseNumber(std::string_view, int&, const ColumnRules<int>&, const int*) const;
template void CellParser::ParseNumber(std::string_view, float&, const ColumnRules<float>&, const float*) const;
template void CellParser::ParseNumber(std::string_view, double&, const ColumnRules<double>&, const double*) const;
template void CellParser::ParseNumber(std::string_view, std::int64_t&, const ColumnRules<std::int64_t>&,
                                      const std::int64_t*) const;

bool CellParser::Parse(std::string_view text, Currency& value, const RulesFor<Currency>& rules,
                       const Currency* previous) const {
    if (!Currency::TryParse(text, value)) {
        return Fail("Currency", text, "Currency");
    }
    ClampAmount(value, rules);
    if (previous != nullptr && rules.BreaksOrder(previous->Value, value.Value)) {
        Send(OrderReport("Currency", rules.order, previous->Value, value.Value));
        value = *previous;
    }
    return true;
}

bool CellParser::Parse(std::string_view text, std::vector<Currency>& value, const RulesFor<Currency>& rules,
                       const std::vector<Currency>* /*previous*/) const {
    if (!Currency::TryParse(text, value)) {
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
    value = EqualsIgnoringCase(Trim(text), "True");
    return value || EqualsIgnoringCase(Trim(text), "False") || Fail("Bool", text, "bool");
}

bool CellParser::ParsePlain(std::string_view text, Ratio& value) const {
    return Ratio::TryParse(text, value) || Fail("Ratio", text, "Ratio");
}

bool CellParser::ParsePlain(std::string_view text, Color& value) const {
    const std::optional<Color> color = Color::Parse(text);
    value = color.value_or(value);
    return color || Fail("Color", text, "Color");
}

bool CellParser::ParsePlain(std::string_view text, ObjectiveType& value) const {
    const auto numbered = static_cast<ObjectiveType>(ParsePlainInteger<int>(text).value_or(0));
    value = ParseEnum<ObjectiveType>(Trim(text)).value_or(numbered);
    return true;
}

bool CellParser::ParsePlain(std::string_view /*text*/, std::vector<std::string>& /*value*/) const {
    Send("Unable to reflect type string[]. Type parsing is not specified.");
    return false;
}

int CellParser::RequireEnumNumber(std::string_view text, std::string_view type) const {
    const std::optional<int> number = ParsePlainInteger<int>(text);
    if (!number) {
        Fail("Enum", text, WithoutNamespaces(type));
        throw std::invalid_argument(fmt::format("{} has no value named \"{}\".", WithoutNamespaces(type), text));
    }
    return *number;
}

void CellParser::ClampAmount(Currency& value, const RulesFor<Currency>& rules) const {
    const std::int64_t clamped = rules.Clamp(value.Value);
    if (clamped != value.Value) {
        Send(fmt::format("Currency value {0}{1} is out of ranges and it is clamped in ranges {2}-{3}{1}", value.Value,
                         value.Code, rules.min, rules.max));
        value.Value = clamped;
    }
}

bool CellParser::Fail(std::string_view word, std::string_view text, std::string_view type) const {
    Send(fmt::format("Failed to parse {} value {} to Configuration property {}", word, text, type));
    return false;
}

} // namespace quayvale::state
