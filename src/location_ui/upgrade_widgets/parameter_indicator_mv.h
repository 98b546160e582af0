#pragma once

#include "economy/upgrades/parameter_binding.h"
#include "framework/canvas/canvas_mv.h"
#include "state/localization/localization.h"

namespace quayvale::location_ui {

/// One line of a priced stat row: the stat's name, its value at this level, and what the next level adds.
/// At the last level the gain keeps the text it had.
class ParameterIndicatorMV final : public CanvasMV {
public:
    using CanvasMV::Initialize;
    void Initialize(economy::ParameterBinding binding);
    void UpdateState(int level, bool isMaxed);
    /// Forgets the level, for a row that is about to show another entity.
    void ResetState();

    int Level() const { return _level; }
    void SetLevel(int level);
    void OnLevelChanged() { Redraw(); }
    void Redraw();
    std::string FormatString(double value, bool isDelta) const;

    Property<bool> IsMaxed{this, "IsMaxed"};
    Property<std::string> ParameterName{this, "ParameterName"};
    Property<std::string> ValueString{this, "ValueString"};
    Property<std::string> DeltaString{this, "DeltaString"};
    Property<bool> Locked{this, "Locked"};
    Property<Color> TypeColor{this, "TypeColor"};
    Property<Color> TypeValueColor{this, "TypeValueColor"};

private:
    static constexpr int NoLevel = -1;

    void RefreshName();
    void AnnounceNotMaxed();
    /// The value as its kind writes it, with the units of the language shown.
    std::string ValueText(double value) const;

    Inject<state::ILocalizationController> _localization{this};
    economy::ParameterBinding _binding;
    int _level = NoLevel;
};

} // namespace quayvale::location_ui
