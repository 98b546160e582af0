#pragma once

#include "engine/core/ticks.h"
#include "framework/mvc/signal.h"

namespace quayvale::shell {

enum class IdleTimeSource {
    /// The game was closed.
    ApplicationDisabled,
    /// The wall clock jumped between two frames.
    ApplicationSuspended,
};

/// A period in which the player was away.
struct IdleTimeParameters {
    std::int64_t DurationInSeconds = 0;
    IdleTimeSource Source = IdleTimeSource::ApplicationDisabled;
    Ticks RealtimeStartTicks = 0;
};

struct IdleTimeCalculatedSignal : SharedSignal<IdleTimeParameters> {
    using Parameters = IdleTimeParameters;
};

/// Asks, once at the end of the start-up, for how long the game was closed.
struct CalculateApplicationInactivityTimeSignal : SharedSignal<> {};

} // namespace quayvale::shell
