#include "shell/loop/clock.h"

#include "engine/core/math.h"
#include "engine/platform/time.h"

namespace quayvale::shell {

Ticks SystemClock::Ticks() const {
    return Time::UtcNow();
}

Ticks OffsetClock::Ticks() const {
    return SaturatingAdd(Time::UtcNow(), TickOffset);
}

} // namespace quayvale::shell
