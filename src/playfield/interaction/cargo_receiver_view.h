#pragma once

#include "cargo/core/cargo_fwd.h"
#include "engine/core/math.h"

namespace quayvale::playfield {

/// A place where cargo is put down, by the player or by a crane. The player's finger finds it through a collider on
/// its own object, and cranes through the view registry.
class ICargoReceiverView {
public:
    virtual ~ICargoReceiverView() = default;

    /// The part of the model that would take this cargo. It is also asked after a refusal, to say who refused.
    virtual cargo::ICargoReceiver* GetReceiver(const cargo::CargoView& cargoView, state::DragType dragType) = 0;
    virtual bool CanReceiveCargo(const cargo::CargoView& cargoView, state::DragType dragType) = 0;
    /// Where in the world this cargo is put down.
    virtual Vec3 GetPosition(const cargo::CargoPtr& cargo) = 0;
};

} // namespace quayvale::playfield
