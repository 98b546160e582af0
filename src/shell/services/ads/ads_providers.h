#pragma once

#include "engine/services/services.h"
#include "framework/mvc/instance_provider.h"
#include "shell/services/ads/ads_provider.h"
#include "shell/services/ads/ads_signals.h"

namespace quayvale::shell {

/// What both providers share: the video that is pending, and how its start and end are announced.
class AdsProviderBase : public IAdsProvider, public Injectable {
public:
    void Initialize() override;
    void ShowRV(RVContext placement, RVCallback onResult) override;

protected:
    /// Ends the pending video. The callback may ask for the next one.
    void Finish(RVResult result);
    void ForgetPlacement() { _placement = RVContext::None; }

private:
    Inject<RewardedVideoWatchStartedSignal> _watchStarted{this};
    Inject<RewardedVideoWatchedSignal> _watched{this};
    Inject<InitiateRewardedVideoSignal> _initiate{this};
    RVCallback _onResult;
    RVContext _placement = RVContext::None;
};

/// Shows the videos of the ads service. A video that is closed early has failed; none is ever cancelled.
class AdMediationAdapter final : public AdsProviderBase {
public:
    bool IdleGainsBlockActive() const override;
    void Initialize() override;
    bool GetRVAvailable() const override;
    void ShowRV(RVContext placement, RVCallback onResult) override;
    void Update(float /*deltaTime*/) override {}

private:
    void OnVideoEvent(RewardedVideoEvent event);

    Inject<IInstanceProvider> _instances{this};
    std::optional<int> _lastAdActivityFrame;
};

/// Fakes a video of three seconds, in the editor.
class PlaceholderAdsController final : public AdsProviderBase {
public:
    bool IdleGainsBlockActive() const override { return false; }
    bool GetRVAvailable() const override { return true; }
    void ShowRV(RVContext placement, RVCallback onResult) override;
    void Update(float deltaTime) override;
    /// The end is announced without its placement.
    void Cancel();

private:
    static constexpr float VideoSeconds = 3;

    void Stop(RVResult result);

    float _watchTime = VideoSeconds;
    bool _active = false;
};

} // namespace quayvale::shell
