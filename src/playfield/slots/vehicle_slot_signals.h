#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::playfield {

class IVehicleSlotModel;

/// A slot was opened, in the segment with this index. Slots that open together are announced more than once.
struct VehicleSlotUnlockedSignal : Signal<IVehicleSlotModel*, int> {};

/// The player tapped a bought slot.
struct VehicleSlotInteractedSignal : Signal<IVehicleSlotModel*> {};

} // namespace quayvale::playfield
