/*
 * Keeps a vehicle's level, delivery settings and upgrade offer in step. The configuration tables
 * are read at Row(), the current level index, so income, bonus and price follow the level. Taking
 * the offer runs Upgrade, which raises the level and then replaces the offer.
 * VehicleUpgradableEntity listens to the same level model and refills its two rows from the
 * tables.
 */
#include "playfield/vehicles/vehicle_model.h"

#include "state/model/entity_states.h"

namespace quayvale::playfield {

VehicleModel::VehicleModel(state::VehicleState& vehicleState, const VehicleConfiguration& configuration,
                           IVehicleSlotModel& slot, state::IOfferFactory& offerFactory, std::string_view offerName)
    : _configuration(configuration), _slot(slot),
      _levelModel(vehicleState.LevelState, configuration.LevelIndexCollection),
      _deliveryModel(vehicleState.DeliveryState, configuration), _offerFactory(offerFactory) {
    // The slot index counts from 0 and the name from 1: an offerName of Truck in slot 0 gives
    // Truck1.
    _offerFactory.AddMetaInformation(fmt::format("{}{}", offerName, vehicleState.SlotIndex + 1));
    // Set by hand, because OnLevelChanged runs only for later changes. FitHoldToLevel is pure
    // virtual and out of reach during this constructor, so the starting hold is not fitted here.
    _deliveryModel.SetActiveConfigurationIndex(Row());
    _levelModel.LevelChanged().Subscribe(this, &VehicleModel::OnLevelChanged);
    CreateNewOffer();
}

state::OfferList VehicleModel::Offers() const {
    return _upgradeOffer ? state::OfferList{_upgradeOffer} : state::OfferList{};
}

std::vector<state::Currency> VehicleModel::GetIdleCurrency(economy::UpgradedModels upgraded) const {
    return IdleIncomeAt(IsAmong(upgraded) ? _levelModel.NextIndex() : Row());
}

state::CurrencyModifier VehicleModel::VehicleBonus() const {
    return {_configuration.CargoValueBonus.at(Row()), state::ValueModifierContext::VehicleBonus};
}

std::vector<state::Currency> VehicleModel::IdleIncomeAt(int row) const {
    return {_configuration.IdleCurrency.at(row)};
}

void VehicleModel::OnLevelChanged() {
    _deliveryModel.SetActiveConfigurationIndex(Row());
    FitHoldToLevel();
    _idleValueChanged.Raise();
}

void VehicleModel::Upgrade() {
    _levelModel.IncreaseLevel();
    CreateNewOffer();
}

void VehicleModel::CreateNewOffer() {
    // The old offer is cleared and marked as no longer actual before the check for the top level.
    // At that level the pointer thus stays null and Offers() returns an empty list.
    if (const auto previous = std::exchange(_upgradeOffer, nullptr)) {
        previous->SetIsActual(false);
    }
    if (_levelModel.IsLevelMaxed()) {
        return;
    }
    _upgradeOffer = _offerFactory.CreateOffer(_configuration.LevelUpCostSC.at(Row()), {this, &VehicleModel::Upgrade});
    _upgradeOffer->AddMetaInformation(
        fmt::format("Upgrade.Major{}.Minor{}", _levelModel.MajorLevel(), _levelModel.MinorLevel()));
}

VehicleUpgradableEntity::VehicleUpgradableEntity(IVehicleModel& vehicle, const VehicleConfiguration& configuration,
                                                 std::string entityId, std::string capacityIconId)
    : _vehicle(vehicle), _configuration(configuration),
      _entityId(std::move(entityId)), _rows{{{.IconId = "Departure"}, {.IconId = std::move(capacityIconId)}}} {
    vehicle.LevelModel().LevelChanged().Subscribe(this, &VehicleUpgradableEntity::Refresh);
    Refresh();
}

void VehicleUpgradableEntity::Refresh() {
    auto& [departure, capacity] = _rows;
    LevelModel().Refresh(departure, [this](int row) { return _configuration.DeliveryDepartureDuration.at(row); });
    LevelModel().Refresh(capacity,
                         [this](int row) { return static_cast<float>(_configuration.CargoCapacity.at(row)); });
}

} // namespace quayvale::playfield
