#pragma once

namespace quayvale::driver {

class Driver;

/// Skips what is left of the tutorial, opens every location and segment, and buys all that they sell up to this level,
/// as the upgrade screen counts it. Unlike a player, it is given the money and the reputation that this takes.
void BuildEverything(Driver& driver, int level);

} // namespace quayvale::driver
