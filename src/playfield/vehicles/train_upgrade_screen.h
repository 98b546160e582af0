#pragma once

#include "shell/gui/screens.h"

namespace quayvale::inline engine {
class Button;
class Sprite;
} // namespace quayvale::inline engine

namespace quayvale::shell {
class IUISoundPlayer;
} // namespace quayvale::shell

namespace quayvale::location_ui {
class ParameterIndicatorMV;
} // namespace quayvale::location_ui

namespace quayvale::state {
class ILocalizationController;
} // namespace quayvale::state

namespace quayvale::playfield {

class ITrainVehicleModel;

/// Whoever opens the screen fills this and then raises `UpdateStatsIndicator`.
struct TrainVehicleUpgradeContext final : BindingContext {
    ITrainVehicleModel* VehicleModel = nullptr;

    Property<std::int64_t> FirstUpgradePrice{this, "FirstUpgradePrice"};
    Property<std::int64_t> SecondUpgradePrice{this, "SecondUpgradePrice"};
    Property<const Sprite*> FirstUpgradeSprite{this, "FirstUpgradeSprite"};
    Property<const Sprite*> SecondUpgradeSprite{this, "SecondUpgradeSprite"};
    Property<bool> IsTwoCurrencies{this, "IsTwoCurrencies"};

    Property<bool> LevelMaxed{this, "LevelMaxed"};
    Property<int> MajorLevel{this, "MajorLevel"};
    Property<int> MinorLevel{this, "MinorLevel"};
    Property<std::string> MajorLevelString{this, "MajorLevelString"};
    Property<std::string> MinorLevelString{this, "MinorLevelString"};
    Property<float> LevelProgressNormalized{this, "LevelProgressNormalized"};

    Property<int> CurrentCargoCapacity{this, "CurrentCargoCapacity"};
    Property<int> NextCargoCapacity{this, "NextCargoCapacity"};
    Property<float> CurrentDepartureTime{this, "CurrentDepartureTime"};
    Property<float> NextDepartureTime{this, "NextDepartureTime"};
    Property<float> CurrentIdleGains{this, "CurrentIdleGains"};
    Property<float> NextIdleGains{this, "NextIdleGains"};

    Event<> UpdateStatsIndicator;
    Event<> CloseSelected;
    Event<> UpdateOnceSelected;
    Event<std::string> UpdateMaxAction;
    Operation Close{this, "Close", CloseSelected};
    Operation UpdateOnce{this, "UpdateOnce", UpdateOnceSelected};
    Operation UpdateMax{this, "UpdateMax", &TrainVehicleUpgradeContext::SelectMax};

private:
    void SelectMax(const std::string& value) { UpdateMaxAction.Raise(value); }
};

/// A screen of one train's figures, now and after its next upgrade. The game itself upgrades trains on the general
/// upgrade screen and ships no template for this one.
class TrainUpgradeScreenMV final : public shell::MenuMV {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ContextPtr& context) override;

    Event<> WindowClosed;
    Operation OnExitClick{this, "OnExitClick", &TrainUpgradeScreenMV::Exit};

private:
    void Exit();
    void ShowStats();
    bool CanUpgrade() const;
    /// A time as the language writes it, with the sheet's unit: "-1.5 s", "-1,5 Sek.".
    std::string Seconds(float seconds) const;

    Inject<shell::IUISoundPlayer> _sounds{this};
    Inject<state::ILocalizationController> _localization{this};

    Handle<location_ui::ParameterIndicatorMV> _departureRow;
    Handle<location_ui::ParameterIndicatorMV> _capacityRow;
    Handle<location_ui::ParameterIndicatorMV> _idleRow;
    Handle<Button> _upgradeButton;
    std::shared_ptr<TrainVehicleUpgradeContext> _train;
};

} // namespace quayvale::playfield
