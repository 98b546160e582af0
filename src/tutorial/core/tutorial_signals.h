#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::state {
enum class TutorialState;
}

namespace quayvale::tutorial {

/// Carries the new step. Only the first location hears it.
struct TutorialStateChangedSignal : Signal<state::TutorialState> {};

/// The player started the free profit booster that the tutorial offers.
struct TutorialBoosterActivatedSignal : Signal<> {};

} // namespace quayvale::tutorial
