/*
 * Takes a special truck from its sale through its upgrades, and consumes the cargo it is given.
 * The constructor offers either the purchase or the next level, depending on the stored flag, and
 * Unlock moves from the first to the second. TryReceive announces a cargo and then holds it until
 * Update has counted off the consuming time and hands it on through FinishWithCargo.
 */
#include "playfield/special_slots/special_slot_model.h"

#include "engine/core/log.h"
#include "playfield/special_slots/special_slot_configuration.h"
#include "state/config/rows.h"
#include "state/model/entity_states.h"

namespace quayvale::playfield {

SpecialSlotModel::SpecialSlotModel(state::SpecialSlotState& slotState, const SpecialSlotConfiguration& configuration,
                                   state::IOfferFactory& offerFactory)
    : _state(slotState), _configuration(configuration), _offerFactory(offerFactory),
      _upgrades(slotState.LevelState, configuration.SpecialSlotLevelIndexCollection,
                configuration.SpecialSlotLevelUpCostSC, _offerFactory) {
    _offerFactory.AddMetaInformation("SpecialSlot");
    DescribeCard();
    if (_state.IsUnlocked) {
        _upgrades.OfferNextLevel();
    } else {
        // The offer calls back into this object by address, so the model must not be moved.
        _unlockOffer =
            _offerFactory.CreateOffer(configuration.SpecialSlotUnlockCurrency, {this, &SpecialSlotModel::Unlock});
        _unlockOffer->AddMetaInformation("Unlock");
    }
}

void SpecialSlotModel::Update(float deltaTime) {
    if (!_cargo) {
        return;
    }
    _consumingTime += deltaTime;
    // The duration is looked up each frame, so an upgrade also affects cargo already being
    // consumed. At 4 seconds and frames of 0.5, the eighth Update finishes it; time beyond the
    // duration is dropped.
    if (_consumingTime >= _upgrades.Current(_configuration.SpecialCargoConsumingDuration)) {
        _consumingTime = 0;
        // The exchange empties the truck before the event, so listeners already find it available.
        FinishWithCargo.Raise(std::exchange(_cargo, nullptr));
    }
}

void SpecialSlotModel::SetBoost(bool isBoosted, float gauge) {
    _isBoosted = isBoosted;
    _gauge = gauge;
}

bool SpecialSlotModel::IsUnlocked() const {
    return _state.IsUnlocked;
}

bool SpecialSlotModel::CanBeUpgraded() const {
    return _configuration.SpecialSlotCanBeUpgraded;
}

double SpecialSlotModel::SpecialCargoBonus() const {
    return _configuration.SpecialCargoBonus;
}

state::Currency SpecialSlotModel::SpecialCargoReward() const {
    const auto& rewards = _configuration.SpecialCargoReward;
    return rewards.empty() ? state::Currency::FallbackCurrency() : _upgrades.Current(rewards);
}

bool SpecialSlotModel::CanReceiveCargo(const cargo::CargoPtr& cargo, state::DragType dragType) const {
    return dragType != state::DragType::Automatic && IsAvailable() && cargo->IsSpecial();
}

bool SpecialSlotModel::TryReceive(const cargo::CargoPtr& cargo, state::DragType dragType) {
    if (!CanReceiveCargo(cargo, dragType)) {
        return false;
    }
    // Raised before the truck takes the cargo: the controller pays here, while Cargo() is still
    // empty and the transfer is not yet on the cargo's list.
    CargoReceived().Raise(cargo, dragType);
    cargo->AssignHolder(this);
    cargo->CargoTransfers().push_back(cargo::CargoTransferTypes::SpecialSpot);
    _cargo = cargo;
    return true;
}

cargo::CargoList SpecialSlotModel::Cargo() const {
    return _cargo ? cargo::CargoList{_cargo} : cargo::CargoList{};
}

void SpecialSlotModel::DescribeCard() {
    if (!_configuration.SpecialSlotLevelIndexCollection.HasLevels()) {
        Log::Error(
            "SpecialSlotUpgradableEntity: Unable to properly process SpecialSlotLevelIndexCollection as it's null.");
    }
    ReportShortColumn("SpecialCargoReward", _configuration.SpecialCargoReward.size());
    ReportShortColumn("SpecialCargoConsumingDuration", _configuration.SpecialCargoConsumingDuration.size());

    _upgrades.AddStat("Reward", _configuration.SpecialCargoReward);
    _upgrades.AddStat("DurationProcess", _configuration.SpecialCargoConsumingDuration);
}

// Rows are indexed from 0, so a MaxIndex of 4 needs five rows, and four are reported as out of
// range. The shortage is just logged, and the stats are added all the same.
void SpecialSlotModel::ReportShortColumn(std::string_view name, std::size_t rowCount) const {
    if (std::cmp_less_equal(rowCount, _upgrades.LevelModel().MaxIndex())) {
        Log::Error("SpecialSlotUpgradableEntity: Unable to properly process {} as it's {}.", name,
                   rowCount == 0 ? "null" : "current index out of range");
    }
}

// Needs the unlock offer, so it can run once, on a truck not yet bought. The flag, the cleared
// offer and the next level's offer are all in place before Unlocked is raised, so listeners see a
// truck that is fully bought.
void SpecialSlotModel::Unlock() {
    _state.IsUnlocked = true;
    std::exchange(_unlockOffer, nullptr)->SetIsActual(false);
    _upgrades.OfferNextLevel();
    Unlocked.Raise();
}

} // namespace quayvale::playfield
