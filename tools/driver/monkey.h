#pragma once

#include "engine/core/random.h"

namespace quayvale::driver {

class Driver;

/// Taps, drags and presses keys at random, but never confirms the quit prompt.
void PlayMonkey(Driver& driver, Random& random, int actions);

} // namespace quayvale::driver
