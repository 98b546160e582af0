#pragma once

#include "cargo/core/cargo_fwd.h"

namespace quayvale::playfield {

/// Somewhere that a segment hands its finished cargo on to.
class ICargoHandler {
public:
    virtual ~ICargoHandler() = default;

    /// It would not only take this cargo but is short of it.
    virtual bool IsRequiringThisCargo(const cargo::CargoPtr& cargo) const = 0;
    virtual bool CanReceiveCargo(const cargo::CargoPtr& cargo) const = 0;
    virtual bool TryReceiveCargo(const cargo::CargoPtr& cargo) = 0;
};

} // namespace quayvale::playfield
