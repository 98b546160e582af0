/*
 * Keeps the crates of one storage and derives its capacity, look and offer from the current level.
 * Receiving and removing both change the list first and raise their event afterwards, so that
 * listeners see the new state.
 */
#include "cargo/storage/cargo_storage_model.h"

#include "cargo/storage/cargo_storage_configuration.h"
#include "state/config/rows.h"
#include "state/model/entity_states.h"

#include <fmt/format.h>

namespace quayvale::cargo {

using state::RowOrLast;

CargoStorageModel::CargoStorageModel(state::CargoStorageState& storageState,
                                     const CargoStorageConfiguration& configuration, state::IOfferFactory& offerFactory)
    : _state(storageState), _configuration(configuration), _offerFactory(offerFactory),
      _upgrades(storageState.LevelState, configuration.PlatformIndexCollection, configuration.PlatformUpdateCost,
                _offerFactory) {
    // The label counts from 1, so index 0 gives "CargoStorage1". It is added before the first
    // offer is requested below.
    _offerFactory.AddMetaInformation(fmt::format("CargoStorage{}", _state.Index + 1));
    _upgrades.AddStat("Capacity", configuration.CargoCapacity);
    _upgrades.OfferNextLevel();
}

const std::string& CargoStorageModel::AcceptedCargoType() const {
    return RowOrLast(_configuration.ReceiverCargoTypes, _state.Index);
}

int CargoStorageModel::PlatformLevelVariant() const {
    return _upgrades.Current(_configuration.PlatformLevelVariant);
}

int CargoStorageModel::Capacity() const {
    return _upgrades.Current(_configuration.CargoCapacity);
}

bool CargoStorageModel::TryReceiveCargo(const CargoPtr& cargo) {
    if (!CanReceiveCargo()) {
        return false;
    }
    cargo->CargoTransfers().push_back(CargoTransferTypes::CargoStorage);
    // The holder must be set before the event is raised: the view that listens counts a slot as
    // filled only if its crate's holder is this model.
    cargo->AssignHolder(this);
    _cargo.push_back(cargo);
    _cargoReceived.Raise(cargo);
    return true;
}

bool CargoStorageModel::TryRemoveCargo(state::DragType /*dragType*/, const CargoPtr& cargo) {
    // The argument may be a reference to an element of this very list, which erasing shifts about.
    // The copy keeps the compared value fixed and the crate alive until the erase is done.
    std::erase(_cargo, CargoPtr(cargo));
    ModelRemovedCargo.Raise();
    return true;
}

} // namespace quayvale::cargo
