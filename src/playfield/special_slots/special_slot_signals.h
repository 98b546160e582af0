#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::playfield {

class ISpecialSlotModel;

struct SpecialSlotUnlockedSignal : Signal<ISpecialSlotModel*> {};
struct SpecialSlotBoostStartedSignal : Signal<ISpecialSlotModel*> {};
struct SpecialSlotBoostEndedSignal : Signal<ISpecialSlotModel*> {};
/// A special cargo has been delivered and paid for.
struct SpecialCargoDroppedSignal : Signal<ISpecialSlotModel*> {};

} // namespace quayvale::playfield
