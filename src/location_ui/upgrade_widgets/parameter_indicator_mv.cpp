/*
 * Turns a stat's level into the texts and colours of one row. Initialize takes the binding, which
 * supplies the name, the kind of number and a value for each level, and has to come before a level
 * is set. UpdateState then stores the level, and Redraw writes the value and the gain. A change of
 * language writes the name and the numbers again from the same stored level.
 */
#include "location_ui/upgrade_widgets/parameter_indicator_mv.h"

#include "engine/assets/registry.h"
#include "engine/binding/binding_function.h"
#include "engine/core/log.h"
#include "state/localization/localized_text.h"

namespace quayvale::location_ui {

namespace {

using Kind = economy::ParameterBinding::Type;

const ComponentType<ParameterIndicatorMV> parameterIndicatorType;

constexpr Color32 IdleCashColor{190, 133, 217};
constexpr Color32 PlainColor{143, 143, 143};
constexpr Color ValueShade{0.3f, 0.3f, 0.3f, 0.3f};
constexpr int MinutesPerHour = 60;

/// "2:05", hours and minutes, the minutes rounded.
std::string HoursAndMinutes(double value) {
    auto hours = Saturate<std::int64_t>(value);
    auto minutes = Saturate<int>(std::nearbyint(static_cast<float>(value - std::trunc(value)) * MinutesPerHour));
    // Rounding can give 60 minutes, which are carried over: 1.995 hours are 1 hour and 59.7
    // minutes, rounded to 60, and so become "2:00".
    hours += minutes / MinutesPerHour;
    minutes %= MinutesPerHour;
    return FormatText("{0}:{1:D2}", {hours, minutes}, ShownNumbers::Culture());
}

} // namespace

void ParameterIndicatorMV::Initialize(economy::ParameterBinding binding) {
    _binding = std::move(binding);
    RefreshName();
    _localization->LanguageChanged().Subscribe(this, &ParameterIndicatorMV::RefreshName);
    TypeColor = (_binding.FormatType == Kind::IdleCash ? IdleCashColor : PlainColor).ToColor();
    TypeValueColor = TypeColor() - ValueShade;
    AnnounceNotMaxed();
}

void ParameterIndicatorMV::UpdateState(int level, bool isMaxed) {
    // Set before the level, because Redraw reads it to decide whether there is a next level to ask
    // the binding about.
    IsMaxed = isMaxed;
    SetLevel(level);
    Locked = _binding.GetLocked && _binding.GetLocked();
}

void ParameterIndicatorMV::ResetState() {
    // With no level stored, the next UpdateState redraws even if the new entity is at the same
    // level as the last.
    _level = NoLevel;
    AnnounceNotMaxed();
    Locked = false;
}

void ParameterIndicatorMV::SetLevel(int level) {
    if (std::exchange(_level, level) != level) {
        Redraw();
    }
}

void ParameterIndicatorMV::Redraw() {
    const double value = _binding.GetValue(_level);
    ValueString = FormatString(value, false);
    if (!IsMaxed) {
        // The gain is a difference of two whole values: with 120 at this level and 150 at the
        // next, an integer stat shows "+30".
        DeltaString = FormatString(_binding.GetValue(_level + 1) - value, true);
    }
}

std::string ParameterIndicatorMV::FormatString(double value, bool isDelta) const {
    // A negative number brings its own sign, and zero gets none.
    return (isDelta && value > 0 ? "+" : "") + ValueText(value);
}

std::string ParameterIndicatorMV::ValueText(double value) const {
    const NumberCulture& numbers = ShownNumbers::Culture();
    // The units are the sheet's, each written against its number as the language writes it: "2,50 Sek.", "2:00時間".
    const auto withUnit = [&](const FormatArgument& amount, const std::string& unit) {
        return state::WithUnit(_localization->Language(), numbers, amount, unit);
    };
    const auto text = [&](std::string_view key) { return _localization->GetText(key); };
    const auto counted = [&](std::string_view key, double amount) {
        std::string unit;
        const std::string form = std::string(key) + std::string(state::PluralSuffix(_localization->Language(), amount));
        return _localization->TryGet(form, unit) ? unit : text(key);
    };
    switch (_binding.FormatType) {
    case Kind::Integer: return FormatText("{0:N0}", {value}, numbers);
    case Kind::Seconds: return withUnit(FormatText("{0:F2}", {value}, numbers), text("Unit_Seconds"));
    case Kind::Hours: return withUnit(HoursAndMinutes(value), text("UI_Hours_Short"));
    case Kind::IdleCash:
    case Kind::Cash: return withUnit(FormatText("{0:N0}", {value}, numbers), counted("Unit_SC", value));
    case Kind::CashPerSecond:
        return withUnit(FormatText("{0:N0}", {value}, numbers), counted("Unit_SC", value) + "/" + text("Unit_Seconds"));
    case Kind::Float: return FormatText("{0:N1}", {value}, numbers);
    case Kind::CargoMin:
        return withUnit(FormatText("{0:N0}", {value}, numbers),
                        counted("Unit_Cargo", value) + "/" + text("UI_Minutes_Short"));
    // The P0 format multiplies by 100, so a stat of 25 is passed as 0.25 and written as 25
    // percent.
    case Kind::Percents: return FormatNumber(value / 100, "P0", numbers);
    }
    Log::Error("ParameterIndicatorMV: a stat of an unknown kind {} cannot be written.",
               static_cast<int>(_binding.FormatType));
    return {};
}

void ParameterIndicatorMV::RefreshName() {
    ParameterName = _localization->GetText(_binding.NameKey);
    // The units are the language's too.
    if (_level != NoLevel) {
        Redraw();
    }
}

void ParameterIndicatorMV::AnnounceNotMaxed() {
    // Passing through true makes the final false a change even where it was false already, so that
    // whatever reacts to changes hears of it.
    IsMaxed = true;
    IsMaxed = false;
}

} // namespace quayvale::location_ui
