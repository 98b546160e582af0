/*
 * Holds what one segment's drone needs between calls: its model, its abilities and whether the
 * segment has started. Initialize has to come before Update, Model and the offer methods, which
 * all use the model that it creates.
 */
#pragma once

#include "cargo/drones/drone_abilities.h"
#include "cargo/drones/drone_inventory_configuration.h"
#include "cargo/drones/drone_model.h"

#include <map>

namespace quayvale::inline framework {
class IInjectionBinder;
}

namespace quayvale::cargo {

/// Runs the drone of one segment. The flight is its view's affair: this hears of every scan in the location, and pays
/// for those of its own targets.
class DroneController final : public IDroneController, public Injectable {
public:
    void Initialize(ICargoHolder& cargoHolder, state::DroneState& droneState, const DroneConfiguration& configuration,
                    state::IOfferFactory& offerFactory, std::function<bool()> additionalRequirements) override;
    void Update(float deltaTime) override;

    IDroneModel& Model() const override { return *_model; }
    bool IsUnlocked() const override { return _isUnlocked; }
    // Touches only the flag, so it may be called before Initialize.
    void SetUnlocked(bool unlocked) override { _isUnlocked = unlocked; }

    state::OfferList Offers() const override { return _model->Offers(); }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

private:
    void CreateAbilities();
    void OnScanCompleted(const CargoPtr& cargo);
    void RunAbility(const CargoPtr& cargo);

    Inject<IInjectionBinder> _binder{this};
    Inject<const IDroneInventoryConfiguration> _catalogue{this};
    Inject<state::ITransactionController> _transactions{this};
    Inject<DroneScanCompletedSignal> _scanCompleted{this};
    Inject<DroneScanRewardedSignal> _scanRewarded{this};
    Inject<DroneUnlockedSignal> _droneUnlocked{this};

    // Not owned. It has to stay alive for as long as Update is called.
    ICargoHolder* _cargoHolder = nullptr;
    // Optional because the factory it wraps arrives only with Initialize. It is declared before
    // the model so that it is destroyed after it.
    std::optional<state::OfferFactoryDecorator> _offerFactory;
    std::unique_ptr<DroneModel> _model;
    // One instance for each type, kept when the slot gets another drone, so an ability's count of
    // misses carries over.
    std::map<DroneSpecialAbilityType, std::shared_ptr<IDroneAbility>> _abilities;
    bool _isUnlocked = false;
    Event<> _offerCreated;
};

} // namespace quayvale::cargo
