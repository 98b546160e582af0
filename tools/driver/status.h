#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace quayvale::driver {

class Driver;
struct Measures;

/// The game and these measures of the driver's, as `status` prints them.
nlohmann::ordered_json Status(const Measures& measures);
/// As one line of JSON. It takes the driver's measures, so frame times count from one line to the next.
std::string StatusLine(Driver& driver);
/// The process's resident memory.
long ResidentKilobytes();

} // namespace quayvale::driver
