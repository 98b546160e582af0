#include "location_ui/upgrade_widgets/parameter_indicator_mv.h"

#include "engine/assets/registry.h"
#include "engine/binding/binding_function.h"
#include "engine/core/log.h"

namespace quayvale::location_ui {

namespace {

using Kind = economy::ParameterBinding::Type;

const ComponentType<ParameterIndicatorMV> parameterIndicatorType;

constexpr Color32 IdleCashColor{190, 133, 217};
constexpr Color32 PlainColor{143, 143, 143};
constexpr Color ValueShade{0.3f, 0.3f, 0.3f, 0.3f};
constexpr int MinutesPerHour = 60;

std::string HoursText(double value) {
    auto hours = Saturate<std::int64_t>(value);
    auto minutes = Saturate<int>(std::nearbyint(static_cast<float>(value - std::trunc(value)) * MinutesPerHour));
    hours += minutes / MinutesPerHour;
    minutes %= MinutesPerHour;
    return FormatText("{0}:{1:D2} h", {hours, minutes}, ShownNumbers::Culture());
}

std::string ValueText(double value, Kind kind) {
    switch (kind) {
    case Kind::Integer: return FormatText("{0:N0}", {value}, ShownNumbers::Culture());
    case Kind::Seconds: return FormatText("{0:F2} sec", {value}, ShownNumbers::Culture());
    case Kind::Hours: return HoursText(value);
    case Kind::IdleCash:
    case Kind::Cash: return FormatText("${0:N0}", {value}, ShownNumbers::Culture());
    case Kind::CashPerSecond: return FormatText("${0:N0}/Sec", {value}, ShownNumbers::Culture());
    case Kind::Float: return FormatText("{0:N1}", {value}, ShownNumbers::Culture());
    case Kind::CargoMin: return FormatText("{0:N0}/Min", {value}, ShownNumbers::Culture());
    case Kind::Percents: return FormatNumber(value / 100, "P0", ShownNumbers::Culture());
    }
    Log::Error("ParameterIndicatorMV: Unexpected ParameterBinding.CargoType, Can't format.");
    return {};
}

} // namespace

void ParameterIndicatorMV::Initialize(economy::ParameterBinding binding) {
    _binding = std::move(binding);
    RefreshName();
    if (_localization) {
        _localization->LanguageChanged().Subscribe(this, &ParameterIndicatorMV::RefreshName);
    }
    TypeColor = (_binding.FormatType == Kind::IdleCash ? IdleCashColor : PlainColor).ToColor();
    TypeValueColor = TypeColor() - ValueShade;
    AnnounceNotMaxed();
}

void ParameterIndicatorMV::UpdateState(int level, bool isMaxed) {
    IsMaxed = isMaxed;
    SetLevel(level);
    Locked = _binding.GetLocked && _binding.GetLocked();
}

void ParameterIndicatorMV::ResetState() {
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
        DeltaString = FormatString(_binding.GetValue(_level + 1) - value, true);
    }
}

std::string ParameterIndicatorMV::FormatString(double value, bool isDelta) const {
    return (isDelta && value > 0 ? "+" : "") + ValueText(value, _binding.FormatType);
}

void ParameterIndicatorMV::RefreshName() {
    ParameterName = _localization ? _localization->GetText(_binding.NameKey) : "";
}

void ParameterIndicatorMV::AnnounceNotMaxed() {
    IsMaxed = true;
    IsMaxed = false;
}

} // namespace quayvale::location_ui
