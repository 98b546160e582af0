/*
 * Reads a long test's numbers from the environment, with a fallback for each, and writes moments
 * as ISO 8601 text.
 */
#include "game/long_runs.h"

#include "engine/core/text.h"

#include <fmt/format.h>

namespace quayvale::test {

int SizeFromEnvironment(const char* name, int usual) {
    const char* given = std::getenv(name);
    // An unset variable and text that ParseInteger gives no value for both end in the usual size.
    return given != nullptr ? static_cast<int>(ParseInteger(given).value_or(usual)) : usual;
}

std::uint64_t Seed() {
    return static_cast<std::uint64_t>(SizeFromEnvironment("QUAYVALE_SAFETY_SEED", 1));
}

std::string IsoMoment(Ticks moment) {
    const CalendarTime time = CalendarTime::Of(moment);
    // Zeros pad each field to a fixed width, so month 3 becomes 03.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

} // namespace quayvale::test
