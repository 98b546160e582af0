#pragma once

#include "cargo/core/cargo.h"

namespace quayvale::state {
class IBoosterController;
} // namespace quayvale::state

namespace quayvale::playfield {

/// One wagon, for one piece of cargo. It takes only what has come over a station's belt and is of its company's type,
/// or of any type while a rainbow booster runs. Drones may inspect its cargo, but nothing can take it off again.
class TrainSlot final : public cargo::ICargoHolder, public cargo::ICargoReceiver {
public:
    TrainSlot(int index, std::string acceptedColor, state::IBoosterController& boosterController);

    int Index() const { return _index; }
    const std::string& AcceptedColor() const { return _acceptedColor; }
    bool IsEmpty() const { return !_cargo; }
    /// Empty for an empty wagon.
    const cargo::CargoPtr& Load() const { return _cargo; }
    /// Destroys the cargo.
    void ClearSlot();

    bool CanReceiveCargo(const cargo::CargoPtr& cargo, state::DragType dragType) const override;
    bool TryReceive(const cargo::CargoPtr& cargo, state::DragType dragType) override;

    int Capacity() const override { return 1; }
    cargo::CargoList Cargo() const override;
    bool CanReleaseCargo(state::DragType dragType) const override;
    bool TryRemoveCargo(state::DragType /*dragType*/, const cargo::CargoPtr& /*cargo*/) override { return false; }
    cargo::CargoList GetReleasebleCargo(state::DragType dragType) const override;

private:
    int _index;
    std::string _acceptedColor;
    state::IBoosterController& _boosterController;
    cargo::CargoPtr _cargo;
};

} // namespace quayvale::playfield
