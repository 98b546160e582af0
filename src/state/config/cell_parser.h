#pragma once

#include "engine/core/color.h"
#include "engine/core/type_id.h"
#include "framework/common/ratio.h"
#include "framework/config/column_rules.h"
#include "state/config/objective_type.h"
#include "state/model/currency.h"

#include <fmt/format.h>

#include <functional>

namespace quayvale::state {

template <class T>
inline constexpr bool IsNumberCell = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// The rules for cells of a type. Limits on money are amounts, and other kinds of cell heed only `maxRows`.
template <class T>
using RulesFor = ColumnRules<std::conditional_t<IsNumberCell<T>, T, std::int64_t>>;

/// Turns the text of one cell into a value, and reports what it has to correct.
/// A `Parse` that answers false has made no value, and `Failure` says why; what stands in for the cell is the
/// caller's to choose. `previous` is the value of the row above, if there is one.
class CellParser {
public:
    using Report = std::function<void(const std::string&)>;

    explicit CellParser(Report report) : _report(std::move(report)) {}

    template <class Number>
    bool Parse(std::string_view text, Number& value, const RulesFor<Number>& rules,
               const Number* previous) const requires IsNumberCell<Number> {
        return ParseNumber(text, value, rules, previous);
    }

    /// An amount needs a code and digits: "x" would otherwise be a new currency, and "SC" the largest amount.
    bool Parse(std::string_view text, Currency& value, const RulesFor<Currency>& rules, const Currency* previous) const;
    bool Parse(std::string_view text, std::vector<Currency>& value, const RulesFor<Currency>& rules,
               const std::vector<Currency>* previous) const;

    template <class T>
    bool Parse(std::string_view text, T& value, const RulesFor<T>&, const T*) const requires(!IsNumberCell<T>) {
        return ParsePlain(text, value);
    }

    /// Brings a value that stands in for a cell within the rules, as a cell's value is, but without a report: the
    /// cell's own report says what was used. One below the values that mean something takes the least of them.
    template <class T>
    static void Fit(T& value, const RulesFor<T>& rules, const T* previous);

    /// Why the last `Parse` made no value.
    const std::string& Failure() const { return _failure; }

    void Send(const std::string& message) const { _report(message); }

private:
    template <class Number>
    bool ParseNumber(std::string_view text, Number& value, const ColumnRules<Number>& rules,
                     const Number* previous) const;

    bool ParsePlain(std::string_view text, std::string& value) const;
    bool ParsePlain(std::string_view text, bool& value) const;
    bool ParsePlain(std::string_view text, Ratio& value) const;
    bool ParsePlain(std::string_view text, Color& value) const;
    bool ParsePlain(std::string_view text, ObjectiveType& value) const;
    bool ParsePlain(std::string_view text, std::vector<std::string>& value) const;

    /// A name that the enumeration lacks throws: guessing at it would build a different game.
    template <NamedEnum E>
    bool ParsePlain(std::string_view text, E& value) const {
        const std::optional<E> named = ParseEnum<E>(Trim(text), LetterCase::Ignored);
        value = named ? *named : static_cast<E>(RequireEnumNumber(text, FullTypeName<E>()));
        return true;
    }

    int RequireEnumNumber(std::string_view text, std::string_view type) const;
    void ClampAmount(Currency& value, const RulesFor<Currency>& rules) const;
    bool Fail(std::string_view word, std::string_view text, std::string_view type) const;

    Report _report;
    mutable std::string _failure;
};

/// A value as a sheet would hold it, for reports.
std::string CellText(const std::string& value);
std::string CellText(bool value);
std::string CellText(const Ratio& value);
std::string CellText(const Color& value);
std::string CellText(const Currency& value);
std::string CellText(const std::vector<Currency>& value);
std::string CellText(const LevelState& value);
std::string CellText(const std::vector<std::string>& value);

template <class T>
void CellParser::Fit(T& value, const RulesFor<T>& rules, const T* previous) {
    if constexpr (IsNumberCell<T>) {
        if (value < rules.meaningfulMin && !rules.isMeaningfulMinExcluded) {
            value = rules.meaningfulMin;
        }
        value = rules.Clamp(value);
        if (previous != nullptr && rules.BreaksOrder(*previous, value)) {
            value = *previous;
        }
    } else if constexpr (std::is_same_v<T, Currency>) {
        value.Value = rules.Clamp(value.Value);
        if (previous != nullptr && rules.BreaksOrder(previous->Value, value.Value)) {
            value = *previous;
        }
    } else if constexpr (std::is_same_v<T, std::vector<Currency>>) {
        for (Currency& entry : value) {
            entry.Value = rules.Clamp(entry.Value);
        }
    }
}

template <class T>
std::string CellText(const T& value) requires IsNumberCell<T> || NamedEnum<T> {
    if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else {
        return fmt::format("{}", value);
    }
}

} // namespace quayvale::state
