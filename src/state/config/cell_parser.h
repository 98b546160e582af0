#pragma once

#include "engine/core/color.h"
#include "engine/core/type_id.h"
#include "framework/common/ratio.h"
#include "framework/config/column_rules.h"
#include "state/config/objective_type.h"
#include "state/model/currency.h"

#include <functional>

namespace quayvale::state {

template <class T>
inline constexpr bool IsNumberCell = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// The rules for cells of a type. Limits on money are amounts, and other kinds of cell heed only `maxRows`.
template <class T>
using RulesFor = ColumnRules<std::conditional_t<IsNumberCell<T>, T, std::int64_t>>;

/// Turns the text of one cell into a value, and reports what it cannot read or has to correct.
/// A `Parse` that answers false has made no value. `previous` is the value of the row above, if there is one.
class CellParser {
public:
    using Report = std::function<void(const std::string&)>;

    explicit CellParser(Report report) : _report(std::move(report)) {}

    /// An unreadable number becomes the largest one, so that a mistyped price is not free.
    template <class Number>
    bool Parse(std::string_view text, Number& value, const RulesFor<Number>& rules,
               const Number* previous) const requires IsNumberCell<Number> {
        ParseNumber(text, value, rules, previous);
        return true;
    }

    bool Parse(std::string_view text, Currency& value, const RulesFor<Currency>& rules, const Currency* previous) const;
    bool Parse(std::string_view text, std::vector<Currency>& value, const RulesFor<Currency>& rules,
               const std::vector<Currency>* previous) const;

    template <class T>
    bool Parse(std::string_view text, T& value, const RulesFor<T>&, const T*) const requires(!IsNumberCell<T>) {
        return ParsePlain(text, value);
    }

    void Send(const std::string& message) const { _report(message); }

private:
    template <class Number>
    void ParseNumber(std::string_view text, Number& value, const ColumnRules<Number>& rules,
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
};

} // namespace quayvale::state
