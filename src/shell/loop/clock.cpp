/*
 * Reads the platform's UTC time afresh at each call.
 */
#include "shell/loop/clock.h"

#include "engine/platform/time.h"

namespace quayvale::shell {

Ticks SystemClock::Ticks() const {
    return Time::UtcNow();
}

} // namespace quayvale::shell
