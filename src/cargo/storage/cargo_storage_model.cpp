#include "cargo/storage/cargo_storage_model.h"

#include "cargo/storage/cargo_storage_configuration.h"
#include "state/config/rows.h"
#include "state/model/entity_states.h"

#include <fmt/format.h>

namespace quayvale::cargo {

using state::RowOrLast;

CargoStorageUpgradableEntity::CargoStorageUpgradableEntity(CargoStorageModel& model,
                                                           const CargoStorageConfiguration& configuration)
    : _model(model), _configuration(configuration) {
    model.LevelModel().LevelChanged().Subscribe(this, &CargoStorageUpgradableEntity::RefreshRow);
    RefreshRow();
}

std::shared_ptr<state::IOffer> CargoStorageUpgradableEntity::UpgradeOffer() const {
    return _model.CurrentOffer();
}

const playfield::EntityLevelModel& CargoStorageUpgradableEntity::LevelModel() const {
    return _model.LevelModel();
}

void CargoStorageUpgradableEntity::RefreshRow() {
    LevelModel().Refresh(
        _capacityRow, [this](int level) { return static_cast<float>(RowOrLast(_configuration.CargoCapacity, level)); });
}

CargoStorageModel::CargoStorageModel(state::CargoStorageState& storageState,
                                     const CargoStorageConfiguration& configuration, state::IOfferFactory& offerFactory)
    : _state(storageState), _configuration(configuration),
      _levelModel(storageState.LevelState, configuration.PlatformIndexCollection),
      _upgradableData(*this, configuration), _offerFactory(offerFactory) {
    _offerFactory.AddMetaInformation(fmt::format("CargoStorage{}", _state.Index + 1));
    CreateNewOffer();
}

const std::string& CargoStorageModel::AcceptedCargoType() const {
    return RowOrLast(_configuration.ReceiverCargoTypes, _state.Index);
}

int CargoStorageModel::PlatformLevelVariant() const {
    return RowOrLast(_configuration.PlatformLevelVariant, _levelModel.CurrentIndex());
}

int CargoStorageModel::Capacity() const {
    return RowOrLast(_configuration.CargoCapacity, _levelModel.CurrentIndex());
}

bool CargoStorageModel::TryReceiveCargo(const CargoPtr& cargo) {
    if (!CanReceiveCargo()) {
        return false;
    }
    cargo->CargoTransfers().push_back(CargoTransferTypes::CargoStorage);
    cargo->AssignHolder(this);
    _cargo.push_back(cargo);
    _cargoReceived.Raise(cargo);
    return true;
}

bool CargoStorageModel::TryRemoveCargo(state::DragType /*dragType*/, const CargoPtr& cargo) {
    std::erase(_cargo, CargoPtr(cargo));
    ModelRemovedCargo.Raise();
    return true;
}

void CargoStorageModel::CreateNewOffer() {
    if (const auto replaced = std::exchange(_offer, nullptr)) {
        replaced->SetIsActual(false);
    }
    if (_levelModel.IsLevelMaxed()) {
        return;
    }
    _offer = _offerFactory.CreateOffer(RowOrLast(_configuration.PlatformUpdateCost, _levelModel.CurrentIndex()),
                                       {this, &CargoStorageModel::Upgrade});
    _offer->AddMetaInformation(
        fmt::format("Upgrade.Major{}.Minor{}", _levelModel.MajorLevel(), _levelModel.MinorLevel()));
}

void CargoStorageModel::Upgrade() {
    _levelModel.IncreaseLevel();
    CreateNewOffer();
}

} // namespace quayvale::cargo
