#pragma once

#include <cstdint>
#include <optional>

namespace quayvale::inline engine {

/// A duration in units of 100 ns, or a moment as the duration since 0001-01-01 00:00.
using Ticks = std::int64_t;

inline constexpr Ticks TicksPerMillisecond = 10'000;
inline constexpr Ticks TicksPerSecond = 1000 * TicksPerMillisecond;
inline constexpr Ticks TicksPerMinute = 60 * TicksPerSecond;
inline constexpr Ticks TicksPerHour = 60 * TicksPerMinute;
inline constexpr Ticks TicksPerDay = 24 * TicksPerHour;
inline constexpr Ticks UnixEpochTicks = 719'162 * TicksPerDay;

/// Saturates.
Ticks SecondsToTicks(double seconds);
double TicksToSeconds(Ticks ticks);

/// A duration as a clock shows it. Every part of a negative duration is negative.
struct DurationParts {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    static DurationParts Of(Ticks duration);
};

/// A moment as a calendar shows it, in the years 1 to 9999.
struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// A moment outside the calendar counts as its nearest end.
    static CalendarTime Of(Ticks moment);

    /// Nothing if there is no such date or time of day.
    std::optional<Ticks> ToTicks() const;
};

} // namespace quayvale::inline engine
