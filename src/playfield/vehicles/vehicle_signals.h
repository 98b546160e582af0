#pragma once

#include "cargo/core/cargo_fwd.h"
#include "framework/mvc/signal.h"
#include "state/model/currency.h"

namespace quayvale::playfield {

class IInboundVehicleModel;
class ITrainVehicleModel;
class IVehicleModel;

/// A truck or ship was created, in the segment with this index. Yards and harbors count their indices apart.
struct VehicleModelCreatedSignal : Signal<IVehicleModel*, int> {};
struct InboundVehicleModelCreatedSignal : Signal<IInboundVehicleModel*, int> {};

/// The level of a truck or ship changed. The number is its place in its segment.
struct VehicleUpgradedSignal : Signal<IInboundVehicleModel*, int> {};

/// A train was created, in the station with this index.
struct TrainVehicleModelCreatedSignal : Signal<ITrainVehicleModel*, int> {};

/// A train that earns reputation took a piece of cargo.
struct TrainVehicleModelReceivedCargoSignal : Signal<ITrainVehicleModel*, cargo::CargoPtr, state::DragType> {};

/// Pays a departing train, once for each departure.
struct RewardTrainVehicleSignal : Signal<ITrainVehicleModel*> {};

/// A train was paid, with this much reputation, which may be 0.
struct TrainRewardedSignal : Signal<ITrainVehicleModel*, state::Currency> {};

} // namespace quayvale::playfield
