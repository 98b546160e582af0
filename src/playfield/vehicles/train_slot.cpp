/*
 * Implements a wagon that holds one piece of cargo from the moment it is accepted until the slot
 * is cleared. TryReceive repeats the acceptance test itself, so callers need not ask first.
 */
#include "playfield/vehicles/train_slot.h"

#include "state/boosters/booster_controller.h"

namespace quayvale::playfield {

TrainSlot::TrainSlot(int index, std::string acceptedColor, state::IBoosterController& boosterController)
    : _index(index), _acceptedColor(std::move(acceptedColor)), _boosterController(boosterController) {}

void TrainSlot::ClearSlot() {
    // The slot is emptied before the cargo is destroyed, so code that reacts to the destruction
    // already finds the wagon free. Clearing an empty wagon does nothing.
    if (const cargo::CargoPtr cargo = std::exchange(_cargo, nullptr)) {
        cargo->Destroy();
    }
}

bool TrainSlot::CanReceiveCargo(const cargo::CargoPtr& cargo, state::DragType /*dragType*/) const {
    return IsEmpty() && cargo->HasPassed(cargo::CargoTransferTypes::CargoProviderConveyor) &&
           (cargo->CargoType() == _acceptedColor ||
            state::FirstActiveBooster(_boosterController, state::BoosterType::RainbowBooster) != nullptr);
}

bool TrainSlot::TryReceive(const cargo::CargoPtr& cargo, state::DragType dragType) {
    if (!CanReceiveCargo(cargo, dragType)) {
        return false;
    }
    _cargo = cargo;
    cargo->CargoTransfers().push_back(cargo::CargoTransferTypes::TrainReceiver);
    cargo->AssignHolder(this);
    // Raised last, so listeners find the cargo stored, marked as received by a train and assigned
    // to this wagon.
    CargoReceived().Raise(cargo, dragType);
    return true;
}

cargo::CargoList TrainSlot::Cargo() const {
    return _cargo ? cargo::CargoList{_cargo} : cargo::CargoList{};
}

bool TrainSlot::CanReleaseCargo(state::DragType dragType) const {
    return dragType == state::DragType::Automatic;
}

cargo::CargoList TrainSlot::GetReleasebleCargo(state::DragType dragType) const {
    return CanReleaseCargo(dragType) ? Cargo() : cargo::CargoList{};
}

} // namespace quayvale::playfield
