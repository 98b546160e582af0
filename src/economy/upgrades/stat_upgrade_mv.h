#pragma once

#include "economy/upgrades/parameter_binding.h"
#include "framework/canvas/canvas_mv.h"

namespace quayvale::state {
class ILocalizationController;
class IPriceFormatter;
} // namespace quayvale::state

namespace quayvale::location_ui {
class ParameterIndicatorMV;
} // namespace quayvale::location_ui

namespace quayvale::economy {

/// A row for one stat that is upgraded by itself: name, level, price and a button. Its screen tells it once how to get
/// the figures for a level, and then keeps reporting the level.
class StatUpgradeMV final : public CanvasMV {
public:
    /// Both functions take the level index.
    struct MainBinding {
        std::string NameKey;
        std::function<double(int)> GetPrice;
        std::function<bool(int)> CanAfford;
    };

    void Describe(Fields& fields) override;

    using CanvasMV::Initialize;
    /// Takes one parameter for each indicator of the template.
    void Initialize(MainBinding binding, const std::vector<ParameterBinding>& parameters);
    /// A maxed stat keeps its last price, and counts as affordable.
    void UpdateState(int level, bool isMaxed);
    /// Forgets the level, for a row that is about to show another entity.
    void ResetState();
    void RedrawParameters();
    void SetButtonVisible(bool visible) { _button->SetActive(visible); }

    /// Whether level index 0 is shown as 1.
    bool IsIncreaseDisplayingLevelValue = true;

    Property<std::string> StatName{this, "StatName"};
    Property<std::string> LevelString{this, "LevelString"};
    Property<std::string> PriceString{this, "PriceString"};
    Property<bool> IsMaxed{this, "IsMaxed"};
    Property<bool> CanAffordPrice{this, "CanAffordPrice"};
    Property<bool> CanAffordPriceAndNotMaxedOut{this, "CanAffordPriceAndNotMaxedOut"};
    Property<Color> AffordabilityColor{this, "AffordabilityColor", Color::Clear()};

    Event<> OnClicked;
    Operation OnButtonClick{this, "OnButtonClick", OnClicked};

private:
    /// Its name and level, in the language shown.
    void RefreshName();
    void SetAffordable(bool affordable);

    Inject<state::ILocalizationController> _localization{this};
    Inject<state::IPriceFormatter> _prices{this};
    std::vector<Handle<location_ui::ParameterIndicatorMV>> _indicators;
    Handle<SceneObject> _button;
    std::optional<MainBinding> _binding;
    std::optional<int> _level;
};

} // namespace quayvale::economy
