#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::cargo {

/// Gives every truck yard and harbor its own row of receiver conveyors.
class CargoReceiverComposition final : public Composition {
public:
    void Compose() override;
};

/// Gives every truck yard and harbor its own hand-over tube.
class CargoTransferComposition final : public Composition {
public:
    void Compose() override;
};

/// Gives every train station its own belt.
class CargoProviderConveyorComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::cargo
