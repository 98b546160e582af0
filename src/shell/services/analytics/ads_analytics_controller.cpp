/*
 * Turns the course of rewarded videos into counted analytics events. Two signal listeners, set up
 * in `PostConstruct`, report starts and results, and `Update` adds up the time without a video.
 * The number of videos watched is kept in the profile, while the timer lives only in this object.
 */
#include "shell/services/analytics/ads_analytics_controller.h"

#include "engine/core/math.h"
#include "engine/platform/time.h"
#include "shell/services/analytics/analytics.h"
#include "shell/services/reachability/reachability.h"
#include "state/model/game_state.h"

namespace quayvale::shell {

namespace {

// A milestone is met only by the exact count: the seventh video reports nothing.
constexpr std::array MilestoneCounts{6, 10};
constexpr std::array MilestoneHours{24, 12, 6};
constexpr int SecondsToReportUnAvailableAd = 5;

} // namespace

void AdsAnalyticsController::PostConstruct() {
    _watchStarted->AddListener(this, &AdsAnalyticsController::OnVideoStarted);
    _watched->AddListener(this, &AdsAnalyticsController::OnVideoWatched);
}

void AdsAnalyticsController::Update(float deltaTime) {
    // Time offline is not counted, but what the timer holds is kept.
    if (!_reachability->IsInternetReachable()) {
        return;
    }
    if (!_adsProvider->GetRVAvailable()) {
        _adsUnAvailableTimer += deltaTime;
    }
    if (_adsUnAvailableTimer >= SecondsToReportUnAvailableAd) {
        // The remainder is kept, so spells without a video add up: steps of 2 seconds bring the
        // timer to 6, which reports 5 and leaves 1. One call reports at most once, and a larger
        // rest waits for the next.
        _adsUnAvailableTimer -= SecondsToReportUnAvailableAd;
        Report("ads_rv_unAvailable", SecondsToReportUnAvailableAd);
    }
}

void AdsAnalyticsController::OnVideoStarted(RVContext placement) {
    Report(fmt::format("ads_rv_{}_started", EnumName(placement)));
    Report("ads_rv_Total_started");
}

void AdsAnalyticsController::OnVideoWatched(RVResult result, RVContext placement) {
    Report(fmt::format("ads_rv_{}_{}", EnumName(placement), EnumName(result)));
    // `SocialAnalyticsAdapter` looks for `ads_rv_Total_Success` by its text, so renaming the
    // result or the pattern changes what it sends.
    Report(fmt::format("ads_rv_Total_{}", EnumName(result)));
    // A failure in the milestones becomes an error report and does not reach the code that
    // dispatched the signal.
    try {
        ProcessWatchGroup();
    } catch (const std::exception& exception) {
        _errors->LogError(fmt::format(
            "AdsAnalyticsController: Exception encountered while trying to ProcessWatchGroup. {}", exception.what()));
    }
}

void AdsAnalyticsController::ProcessWatchGroup() {
    state::IGameState& profile = *_gameState;
    int& watched = profile.AdsStatisticsState.RewardVideosWatched;
    // Adding 1.0 makes the sum a double, so the largest `int` does not overflow before `Saturate`
    // brings it back into range.
    watched = Saturate<int>(watched + 1.0);
    if (std::ranges::find(MilestoneCounts, watched) == MilestoneCounts.end()) {
        return;
    }
    const Ticks profileAge = SaturatingSubtract(Time::UtcNow(), profile.MetaInformationState.CreationTimestamp);
    // The limits are not exclusive: a sixth video at a profile age of 10 hours reports `6_in_24h`
    // and `6_in_12h`, but not `6_in_6h`.
    for (const int hours : MilestoneHours) {
        if (profileAge <= hours * TicksPerHour) {
            Report(fmt::format("ads_rv_watched_{}_in_{}h", watched, hours));
        }
    }
}

void AdsAnalyticsController::Report(std::string_view eventName, int count) {
    _analytics->ReceiveEvent(eventName, "Count", count);
}

} // namespace quayvale::shell
