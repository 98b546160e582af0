#pragma once

#include "economy/boosters/ad_incentive.h"
#include "shell/gui/screens.h"

namespace quayvale::shell {
class IAdsProvider;
class IAnalyticsEventReceiver;
class IInternetReachabilityVerifier;
} // namespace quayvale::shell

namespace quayvale::economy {

/// What was earned while the player was away. There is no way to close it but to collect.
struct IdleGainsContext final : BindingContext {
    Property<std::shared_ptr<AdIncentiveContext>> AdIncentive{this, "AdIncentive"};
    Property<std::string> IdleGainsString{this, "IdleGainsString"};
    Property<const Sprite*> IdleGainsSprite{this, "IdleGainsSprite"};
    Property<bool> IsIdleReputationEnabled{this, "IsIdleReputationEnabled"};
    Property<std::string> IdleCAReputationString{this, "IdleCAReputationString"};
    Property<std::string> IdleCBReputationString{this, "IdleCBReputationString"};
    Property<std::string> IdleCCReputationString{this, "IdleCCReputationString"};
    Property<std::string> IdleCDReputationString{this, "IdleCDReputationString"};

    Event<> CollectWithBoostSelected;
    Event<> CollectSelected;
    Operation CollectWithBoost{this, "CollectWithBoost", CollectWithBoostSelected};
    Operation Collect{this, "Collect", CollectSelected};
};

/// The screen that welcomes the player back. The offer to double comes first, and the plain button a moment later.
class IdleGainsScreenMV final : public shell::MenuMV {
public:
    void Initialize(const ContextPtr& context) override;
    void ModelUpdate(float deltaTime) override;

    Property<bool> AdsAvailable{this, "AdsAvailable"};
    Property<bool> IsCloseButtonShown{this, "IsCloseButtonShown"};

private:
    void OnEnabled() override;

    Inject<shell::IAdsProvider> _ads{this};
    Inject<shell::IAnalyticsEventReceiver> _analytics{this};
    Inject<shell::IInternetReachabilityVerifier> _reachability{this};
    float _secondsShown = 0;
    /// Set while the screen, opened without a video, waits for its first.
    std::optional<float> _waitingForVideoSince;
};

} // namespace quayvale::economy
