/*
 * Drives the timing of the idle gains screen and provides the text function for its duration. On
 * enabling, the screen notes whether a video is ready, and each update looks again, reports the
 * first one to arrive after a wait, and reveals the close button after a delay.
 */
#include "economy/idle_gains/idle_gains_screen.h"

#include "engine/assets/registry.h"
#include "engine/binding/binding_function.h"
#include "engine/platform/time.h"
#include "shell/services/ads/ads_provider.h"
#include "shell/services/analytics/analytics.h"
#include "shell/services/reachability/reachability.h"

namespace quayvale::economy {

namespace {

constexpr float SecondsToCloseButton = 2;

const ComponentType<IdleGainsScreenMV> idleGainsScreenType;

/// `idleDuration(seconds)` gives hours and minutes, "01:30". Whole days are dropped.
Value IdleCashDurationFormatter(const BindingCall& call) {
    // 5400 seconds give "01:30". 95400 seconds are one day, 2 hours and 30 minutes, and give
    // "02:30".
    const DurationParts duration = DurationParts::Of(SecondsToTicks(call[0].ToReal()));
    return FormatText("{0:D2}:{1:D2}", {duration.hours, duration.minutes});
}

const BindingFunction idleDurationFunction("idleDuration", &IdleCashDurationFormatter);

} // namespace

void IdleGainsScreenMV::Initialize(const ContextPtr& /*context*/) {
    IsCloseButtonShown = false;
    // The delay starts over with each initialization, so a reused screen does not show the button
    // at once.
    _secondsShown = 0;
}

void IdleGainsScreenMV::OnEnabled() {
    MenuMV::OnEnabled();
    AdsAvailable = _ads->GetRVAvailable();
    _waitingForVideoSince = AdsAvailable() ? std::nullopt : std::optional(Time::RealSeconds());
    if (AdsAvailable()) {
        _analytics->ReceiveEvent("IdleGainsCollection_AdsAvailable_OnStart", "Count", 1);
    } else if (_reachability->IsInternetReachable()) {
        _analytics->ReceiveEvent("IdleGainsCollection_AdsNotAvail_OnStart", "Count", 1);
    }
}

void IdleGainsScreenMV::ModelUpdate(float deltaTime) {
    AdsAvailable = _ads->GetRVAvailable();
    if (_waitingForVideoSince && AdsAvailable()) {
        const int waited = Saturate<int>(Time::RealSeconds() - *_waitingForVideoSince);
        _analytics->ReceiveEvent("IdleGainsCollection_AdsBecomeAvailable", "timeToLoad", waited);
        // Cleared so that the wait is reported once per opening, even if availability changes
        // again.
        _waitingForVideoSince.reset();
    }
    _secondsShown += deltaTime;
    IsCloseButtonShown = _secondsShown > SecondsToCloseButton;
}

} // namespace quayvale::economy
