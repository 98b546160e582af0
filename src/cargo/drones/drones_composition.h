#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::cargo {

/// For the world: the one stock of drones that all locations share.
class DroneInventoryComposition final : public Composition {
public:
    void Compose() override;
};

/// Gives each segment its drone, and the location the screen on which drones are assigned.
class DronesComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::cargo
