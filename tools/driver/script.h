#pragma once

#include <functional>
#include <iosfwd>

namespace quayvale::driver {

class Driver;

/// Quits the game, moves the clock on by the seconds given, and starts it again; answers the new game's driver.
using Relaunch = std::function<Driver&(double secondsAway)>;

/// Carries out one command a line, until the script ends or the game quits; docs/driver.md lists them. Without a
/// relaunch, `restart` fails. Throws a `DriverError` that names the line of a command that is unknown or fails.
void RunScript(Driver& driver, std::istream& script, std::ostream& output, const Relaunch& relaunch = {});

} // namespace quayvale::driver
