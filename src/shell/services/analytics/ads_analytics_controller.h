#pragma once

#include "shell/services/ads/ads_signals.h"

namespace quayvale::state {
class IGameState;
} // namespace quayvale::state

namespace quayvale::shell {

class IAnalyticsErrorConsumer;
class IAnalyticsEventReceiver;
class IInternetReachabilityVerifier;

/// Reports every rewarded video, the milestones that eager watchers reach, and the time without a video on offer.
/// Failed and cancelled videos count towards the milestones too.
class AdsAnalyticsController final : public Injectable {
public:
    void PostConstruct() override;
    void Update(float deltaTime);

private:
    void OnVideoStarted(RVContext placement);
    void OnVideoWatched(RVResult result, RVContext placement);
    void ProcessWatchGroup();
    void Report(std::string_view eventName, int count = 1);

    Inject<IAnalyticsEventReceiver> _analytics{this};
    Inject<IAnalyticsErrorConsumer> _errors{this};
    Inject<RewardedVideoWatchStartedSignal> _watchStarted{this};
    Inject<RewardedVideoWatchedSignal> _watched{this};
    Inject<state::IGameState> _gameState{this};
    Inject<IAdsProvider> _adsProvider{this};
    Inject<IInternetReachabilityVerifier> _reachability{this};
    float _adsUnAvailableTimer = 0;
};

} // namespace quayvale::shell
