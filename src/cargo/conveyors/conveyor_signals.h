#pragma once

#include "cargo/core/cargo_fwd.h"
#include "framework/mvc/signal.h"

namespace quayvale::cargo {

class ICargoProviderConveyorModel;

/// The level of some receiver conveyor has changed.
struct ConveyorUpgradedSignal : Signal<> {};
/// This cargo has moved on from its gate of this belt, so the gate is free again.
struct AppearedEmptyCargoNodeSignal : Signal<ICargoProviderConveyorModel*, CargoPtr> {};

} // namespace quayvale::cargo
