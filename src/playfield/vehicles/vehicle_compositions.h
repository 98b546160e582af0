#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::playfield {

/// Gives every truck yard and harbor its own vehicles, with their views.
class VehicleComposition final : public Composition {
public:
    void Compose() override;
};

/// Gives every station its own trains, with their views, and pays their departures.
class TrainVehicleComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::playfield
