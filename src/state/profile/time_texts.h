#pragma once

#include "engine/core/ticks.h"

#include <string>

// How the profile writes moments and durations: the same in every locale.

namespace quayvale::state {

/// "12/31/2026 23:59:59 +00:00".
std::string FormatTimestamp(Ticks utc);
/// The moment in UTC, whatever offset the text has. Also reads the forms that devices write in their own cultures:
/// "31.12.2026 23:59:59 +00:00", "2026-12-31 ...", "12/31/2026 11:59:59 PM +00:00".
std::optional<Ticks> ParseTimestamp(std::string_view text);

/// "02:03:04", or with days and a fraction "1.02:03:04.5000000".
std::string FormatTimeSpan(Ticks duration);
/// Also reads "2:03" as hours and minutes, and "2" as days.
std::optional<Ticks> ParseTimeSpan(std::string_view text);

} // namespace quayvale::state
