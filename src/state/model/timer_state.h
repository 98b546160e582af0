#pragma once

#include "engine/core/ticks.h"

namespace quayvale::state {

/// The two moments of a timer, in UTC. Both are 0 until it is set.
struct TimerState {
    Ticks StartTimeTicks = 0;
    Ticks ExpireTimeTicks = 0;
};

} // namespace quayvale::state
