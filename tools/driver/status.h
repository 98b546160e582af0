#pragma once

#include <string>

namespace quayvale::driver {

class Driver;

/// The game and the driver's measures as one line of JSON.
std::string StatusLine(Driver& driver);

} // namespace quayvale::driver
