#pragma once

#include <iosfwd>

namespace quayvale::driver {

class Driver;

/// Carries out one command a line, until the script ends or the game quits; docs/driver.md lists them.
/// Throws a `DriverError` that names the line of a command that is unknown or fails.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

} // namespace quayvale::driver
