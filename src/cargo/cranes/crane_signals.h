#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::cargo {

/// The first crane of a truck yard or harbor has been bought.
struct CraneUnlockedSignal : Signal<> {};

} // namespace quayvale::cargo
