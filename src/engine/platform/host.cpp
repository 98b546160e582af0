/*
 * Moves the virtual clocks: `Advance(-5)` takes 5 ticks off `utcNow` and leaves `uptime` alone.
 */
#include "engine/platform/host.h"

#include <algorithm>

namespace quayvale::inline engine {

void VirtualHost::Advance(Ticks duration) {
    utcNow = SaturatingAdd(utcNow, duration);
    uptime = SaturatingAdd(uptime, std::max<Ticks>(duration, 0));
}

} // namespace quayvale::inline engine
