/*
 * Shows a train's departure time, capacity and idle multiplier beside the change its next upgrade
 * brings. Initialize accepts a context and subscribes to it, and ShowStats then rewrites all rows
 * whenever the context asks or the language changes. ShowStats and CanUpgrade use the stored
 * context unchecked, so one must have been accepted before they run.
 */
#include "playfield/vehicles/train_upgrade_screen.h"

#include "engine/assets/registry.h"
#include "engine/binding/binding_function.h"
#include "engine/ui/button.h"
#include "location_ui/upgrade_widgets/parameter_indicator_mv.h"
#include "playfield/vehicles/train_vehicle.h"
#include "shell/services/sound.h"
#include "state/localization/localized_text.h"
#include "state/offers/offer.h"

namespace quayvale::playfield {
namespace {

const ComponentType<TrainUpgradeScreenMV> trainUpgradeScreenType;

constexpr Color Blue{0, 0, 1};
constexpr Color Red{1, 0, 0};
constexpr Color Violet{0.5f, 0, 1};
constexpr float Paleness = 0.4f;

} // namespace

void TrainUpgradeScreenMV::Describe(Fields& fields) {
    MenuMV::Describe(fields);
    fields("departureRow", _departureRow);
    fields("capacityRow", _capacityRow);
    fields("idleRow", _idleRow);
    fields("upgradeButton", _upgradeButton);
}

void TrainUpgradeScreenMV::Initialize(const ContextPtr& context) {
    const auto train = std::dynamic_pointer_cast<TrainVehicleUpgradeContext>(context);
    // A context of another type casts to null and is ignored. The same context given again is
    // ignored too, or its events would be subscribed twice.
    if (!train || train == _train) {
        return;
    }
    MenuMV::Initialize(context);
    _train = train;
    train->CloseSelected.Subscribe(this, &TrainUpgradeScreenMV::InvokeClosed);
    train->UpdateStatsIndicator.Subscribe(this, &TrainUpgradeScreenMV::ShowStats);
    _localization->LanguageChanged().Subscribe(this, &TrainUpgradeScreenMV::ShowStats);
}

void TrainUpgradeScreenMV::Exit() {
    _sounds->PlayCloseMenu();
    WindowClosed.Raise();
}

std::string TrainUpgradeScreenMV::Seconds(float seconds) const {
    return state::WithUnit(*_localization, FormatNumber(seconds, "F1", ShownNumbers::Culture()),
                           _localization->GetText("Unit_Seconds"));
}

void TrainUpgradeScreenMV::ShowStats() {
    const TrainVehicleUpgradeContext& train = *_train;
    const auto name = [&](std::string_view key) { return _localization->GetText(key); };
    const auto show = [&](const auto& row, Color hue, std::string name, std::string value, std::string delta) {
        // A row that is not bound is skipped, and the others are still filled.
        if (row) {
            // Mixes 40% white into the hue, so blue (0, 0, 1) becomes (0.4, 0.4, 1).
            row->TypeColor = Lerp(hue, Color::White(), Paleness);
            row->TypeValueColor = row->TypeColor();
            row->ParameterName = std::move(name);
            row->IsMaxed = train.LevelMaxed();
            row->ValueString = std::move(value);
            row->DeltaString = std::move(delta);
        }
    };
    // The difference carries its own sign: from 10 to 8.5 seconds it is -1.5. The other two rows
    // put a plus in front, so 4 to 6 wagons shows "+2".
    show(_departureRow, Blue, name("Stat_Departure"), Seconds(train.CurrentDepartureTime()),
         Seconds(train.NextDepartureTime() - train.CurrentDepartureTime()));
    show(_capacityRow, Red, name("Stat_Capacity"), std::to_string(train.CurrentCargoCapacity()),
         "+" + std::to_string(train.NextCargoCapacity() - train.CurrentCargoCapacity()));
    const NumberCulture& numbers = ShownNumbers::Culture();
    show(_idleRow, Violet, name("Stat_Multiplier"), FormatNumber(train.CurrentIdleGains(), {}, numbers),
         "+" + FormatNumber(train.NextIdleGains() - train.CurrentIdleGains(), {}, numbers));
    if (_upgradeButton) {
        _upgradeButton->SetInteractable(CanUpgrade());
    }
}

bool TrainUpgradeScreenMV::CanUpgrade() const {
    // Without a model or an offer there is no price to fail, so only the maximum level disables
    // the button.
    const auto offer = _train->VehicleModel != nullptr ? _train->VehicleModel->UpgradeOffer() : nullptr;
    return !_train->LevelMaxed() && (!offer || offer->IsAffordable());
}

} // namespace quayvale::playfield
