#pragma once

#include <string>

namespace quayvale::driver {

class Driver;

/// The game and the driver's measures as one line of JSON.
std::string StatusLine(Driver& driver);
/// The process's resident memory.
long ResidentKilobytes();

} // namespace quayvale::driver
