/*
 * Runs a rewarded video from request to result. `ShowRV` stores the callback and the placement and
 * announces the start, and `Finish` hands out the result, first to the callback and then by
 * signal. The adapter reaches `Finish` through events of the video service, the placeholder
 * through a timer that `Update` counts down or through `Cancel`.
 */
#include "shell/services/ads/ads_providers.h"

#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "state/model/enumerations.h"
#include "state/model/game_state.h"

namespace quayvale::shell {

namespace {

constexpr int IdleGainBlockFramesDuration = 60;

IRewardedVideoService& Videos() {
    return *Services::Current().rewardedVideo;
}

} // namespace

void AdsProviderBase::Initialize() {
    // `ShowRV` is virtual, so the signal starts the video in the derived provider.
    _initiate->AddListener(this, [this](RVContext placement) { ShowRV(placement, {}); });
}

void AdsProviderBase::ShowRV(RVContext placement, RVCallback onResult) {
    // Both fields are set before the signal goes out, so a listener finds the request complete. A
    // callback still pending is dropped uncalled.
    _onResult = std::move(onResult);
    _placement = placement;
    _watchStarted->Dispatch(placement);
}

void AdsProviderBase::Finish(RVResult result) {
    // Both fields are emptied before the callback runs, since it may call `ShowRV` and fill them
    // again. If a `DoubleIdle` callback asks for `Investor`, the signal below still names
    // `DoubleIdle` and the new request stays pending.
    const RVContext placement = std::exchange(_placement, RVContext::None);
    std::exchange(_onResult, {})(result);
    _watched->Dispatch(result, placement);
}

bool AdMediationAdapter::IdleGainsBlockActive() const {
    // Activity in frame 100 blocks up to and including frame 160. Before the first activity there
    // is no frame to count from, and nothing is blocked.
    return _lastAdActivityFrame && Time::FrameCount() - *_lastAdActivityFrame <= IdleGainBlockFramesDuration;
}

void AdMediationAdapter::Initialize() {
    Videos().Happened.Subscribe(this, &AdMediationAdapter::OnVideoEvent);
    // The provider exists before the profile is loaded, so it cannot have it injected.
    const bool hasConsent = _instances->GetInstance<state::IGameState>().GDPRState == state::GDPRState::Accepted;
    Videos().Initialize({.applicationKey = Application::Current().Settings().GetString("ads.application_key"),
                         .consent = hasConsent,
                         .underAgeOfConsent = hasConsent ? "true" : "false"});
    AdsProviderBase::Initialize();
}

bool AdMediationAdapter::GetRVAvailable() const {
    return Videos().IsAvailable();
}

void AdMediationAdapter::ShowRV(RVContext placement, RVCallback onResult) {
    _lastAdActivityFrame = Time::FrameCount();
    AdsProviderBase::ShowRV(placement, std::move(onResult));
    // Comes last, so that an event raised during the call finds the callback and the placement in
    // place.
    Videos().Show(EnumName(placement));
}

void AdMediationAdapter::OnVideoEvent(RewardedVideoEvent event) {
    switch (event) {
    case RewardedVideoEvent::Rewarded: Finish(RVResult::Success); break;
    case RewardedVideoEvent::Failed: Finish(RVResult::Failed); break;
    default: _lastAdActivityFrame = Time::FrameCount();
    }
}

void PlaceholderAdsController::ShowRV(RVContext placement, RVCallback onResult) {
    // Set before the start is announced: a listener that cancels at once clears it again, and
    // setting it afterwards would undo that.
    _active = true;
    AdsProviderBase::ShowRV(placement, std::move(onResult));
}

void PlaceholderAdsController::Update(float deltaTime) {
    if (!_active) {
        return;
    }
    _watchTime -= deltaTime;
    if (_watchTime <= 0) {
        Stop(RVResult::Success);
    }
}

void PlaceholderAdsController::Cancel() {
    // `Finish` reads the placement, so it has to be forgotten before `Stop`.
    ForgetPlacement();
    Stop(RVResult::Canceled);
}

void PlaceholderAdsController::Stop(RVResult result) {
    // The timer is reset before `Finish`, whose callback may start the next video; resetting it
    // afterwards would stop that one.
    _active = false;
    _watchTime = VideoSeconds;
    Finish(result);
}

} // namespace quayvale::shell
