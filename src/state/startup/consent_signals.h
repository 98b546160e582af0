#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::state {

/// Asks whether to reverse the answer about personalised ads, which restarts the game.
struct ShowGDPRResetPopupSignal : SharedSignal<> {};

} // namespace quayvale::state
