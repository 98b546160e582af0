#pragma once

#include "engine/core/ticks.h"
#include "framework/mvc/signal.h"
#include "state/model/enumerations.h"

namespace quayvale::state {

/// Gives the player a booster with this multiplier and duration, which waits to be activated.
struct AddBoosterSignal : SharedSignal<double, Ticks, BoosterType> {};
/// Starts a waiting booster with this multiplier, or queues it behind the others of its kind.
struct ActivateBoosterSignal : SharedSignal<double, BoosterType> {};
struct BoosterActivatedSignal : SharedSignal<BoosterType> {};
struct BoosterDeativatedSignal : SharedSignal<BoosterType> {};
struct BoostersStateChangedSignal : SharedSignal<> {};

} // namespace quayvale::state
