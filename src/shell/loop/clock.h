#pragma once

#include "engine/core/ticks.h"

namespace quayvale::shell {

/// The time of day in UTC, for features that go by the calendar.
class IClock {
public:
    virtual ~IClock() = default;

    virtual engine::Ticks Ticks() const = 0;
    CalendarTime Now() const { return CalendarTime::Of(Ticks()); }
};

class SystemClock final : public IClock {
public:
    engine::Ticks Ticks() const override;
};

/// Stands still until it is set. A date that the calendar lacks sets it to the first moment of year 1.
class ExplicitClock final : public IClock {
public:
    explicit ExplicitClock(engine::Ticks ticks = 0) : _ticks(ticks) {}
    explicit ExplicitClock(const CalendarTime& now) : _ticks(now.ToTicks().value_or(0)) {}

    engine::Ticks Ticks() const override { return _ticks; }
    void SetTicks(engine::Ticks ticks) { _ticks = ticks; }

private:
    engine::Ticks _ticks;
};

/// Runs ahead of the system's clock, or behind it.
class OffsetClock final : public IClock {
public:
    engine::Ticks Ticks() const override;

    engine::Ticks TickOffset = 0;
};

} // namespace quayvale::shell
