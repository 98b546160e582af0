#pragma once

#include "cargo/core/cargo_fwd.h"
#include "cargo/core/cargo_transfer_types.h"
#include "framework/mvc/signal.h"

namespace quayvale::cargo {

struct CargoCreatedSignal : Signal<CargoPtr> {};
/// The cargo has been given another type.
struct CargoColorChangedSignal : Signal<CargoPtr> {};
/// Special cargo has become ordinary.
struct CargoIsSpecialChangedSignal : Signal<CargoPtr> {};

/// Moves cargo from its holder to a receiver, if both agree. Every move by hand or by crane goes through here.
struct AttemptCargoTransferSignal : Signal<CargoPtr, ICargoReceiver*, state::DragType> {};
/// The receiver may be none, when a drop target had nothing to offer.
struct CargoReceiveFailedSignal : Signal<CargoPtr, ICargoReceiver*> {};
struct CargoReceiveSucceedSignal : Signal<CargoPtr, ICargoReceiver*> {};
/// A delivery in any location: the cargo's type, the last station it entered, and who moved it.
struct CargoReceivedSuccessfullySignal : SharedSignal<std::string, CargoTransferTypes, state::DragType> {};

} // namespace quayvale::cargo
