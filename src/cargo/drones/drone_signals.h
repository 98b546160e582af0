#pragma once

#include "cargo/core/cargo_fwd.h"
#include "framework/mvc/signal.h"
#include "state/model/currency.h"
#include "state/model/drone_state.h"

namespace quayvale::cargo {

class IDroneModel;

struct DroneUnlockedSignal : SharedSignal<state::DroneIdentity> {};
/// A drone has joined the stock.
struct DroneInventoryStateChangedSignal : SharedSignal<> {};
/// Fuses every pair that is free or in this slot.
struct DroneAutoFuseSignal : SharedSignal<IDroneModel*> {};
/// Puts a drone into a slot, taking it from any other.
struct AssignDroneSignal : SharedSignal<IDroneModel*, state::DroneIdentity> {};

/// The player has tapped the base of a bought drone.
struct DroneInteractedSignal : Signal<IDroneModel*> {};
struct DroneScanCompletedSignal : Signal<CargoPtr> {};
struct DroneScanRewardedSignal : Signal<CargoPtr, state::Currency, state::CurrencySourceContext> {};

} // namespace quayvale::cargo
