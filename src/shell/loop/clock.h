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

} // namespace quayvale::shell
