/*
 * Converts between ticks, seconds and the parts of a clock or calendar. A moment is split as a
 * duration into whole days, which chrono turns into a date, and a time of day. The way back checks
 * the parts, then adds them up from day 0, which is 0001-01-01.
 */
#include "engine/core/ticks.h"

#include "engine/core/math.h"

#include <chrono>

namespace quayvale::inline engine {
namespace {

constexpr std::chrono::sys_days FirstDay = std::chrono::year{1} / 1 / 1;
constexpr std::chrono::sys_days EndOfCalendar = std::chrono::year{10000} / 1 / 1;
// The last tick of 9999-12-31, one before the midnight that ends the calendar.
constexpr Ticks LastMoment = (EndOfCalendar - FirstDay).count() * TicksPerDay - 1;

bool IsWithin(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

Ticks SecondsToTicks(double seconds) {
    return Saturate<Ticks>(seconds * TicksPerSecond);
}

double TicksToSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / TicksPerSecond;
}

DurationParts DurationParts::Of(Ticks duration) {
    // Division cuts towards zero and a remainder keeps the sign, so -90 seconds gives -1 minute
    // and -30 seconds.
    return {static_cast<int>(duration / TicksPerDay), static_cast<int>(duration / TicksPerHour % 24),
            static_cast<int>(duration / TicksPerMinute % 60), static_cast<int>(duration / TicksPerSecond % 60)};
}

CalendarTime CalendarTime::Of(Ticks moment) {
    const DurationParts parts = DurationParts::Of(Clamp<Ticks>(moment, 0, LastMoment));
    const std::chrono::year_month_day date = FirstDay + std::chrono::days(parts.days);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            parts.hours,
            parts.minutes,
            parts.seconds};
}

std::optional<Ticks> CalendarTime::ToTicks() const {
    const std::chrono::year_month_day date = std::chrono::year{year} / month / day;
    // The plain integers are checked because chrono's types are narrower, and a month of 257 could
    // wrap to 1. ok() then refuses days such as 30 February.
    const bool isDate = IsWithin(year, 1, 9999) && IsWithin(month, 1, 12) && IsWithin(day, 1, 31) && date.ok();
    if (!isDate || !IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) {
        return std::nullopt;
    }
    const Ticks days = (std::chrono::sys_days(date) - FirstDay).count();
    return days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond;
}

} // namespace quayvale::inline engine
