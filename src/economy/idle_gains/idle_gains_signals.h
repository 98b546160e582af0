#pragma once

#include "engine/core/enum.h"
#include "engine/core/ticks.h"
#include "framework/mvc/signal.h"

#include <cstdint>

namespace quayvale::economy {

/// How an absence was noticed: from the last save at start-up, or from a jump of the clock between two frames.
BOOST_DEFINE_ENUM_CLASS(IdleTimeSource, ApplicationDisabled, ApplicationSuspended)

struct IdleTimeParameters {
    std::int64_t DurationInSeconds = 0;
    IdleTimeSource Source = IdleTimeSource::ApplicationDisabled;
    Ticks RealtimeStartTicks = 0;
};

struct CalculateApplicationInactivityTimeSignal : SharedSignal<> {};
struct IdleTimeCalculatedSignal : SharedSignal<IdleTimeParameters> {
    using Parameters = IdleTimeParameters;
};
struct IdleGainsValueChangedSignal : SharedSignal<> {};
struct OpenIdleGainsPopupSignal : SharedSignal<> {};
/// Carries whether a video doubled the gains.
struct CollectIdleGainsSignal : Signal<bool> {};

} // namespace quayvale::economy
