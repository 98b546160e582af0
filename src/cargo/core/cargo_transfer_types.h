#pragma once

#include "engine/core/enum.h"

namespace quayvale::cargo {

/// The stations that a piece of cargo can pass. Each notes itself on the cargo that it takes.
BOOST_DEFINE_ENUM_CLASS(CargoTransferTypes, CargoReceiverConveyor, CargoStorage, ProducingPlatform,
                        CargoTransferConveyor, CargoProviderConveyor, TrainReceiver, SpecialSpot)

} // namespace quayvale::cargo
