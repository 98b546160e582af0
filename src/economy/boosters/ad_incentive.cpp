/*
 * Counts successfully watched videos in a context shared with the menu and, when the player picks
 * the reward there, gives one random bundle. Both paths are connected in PostConstruct: the video
 * signal raises the count, and the context's RewardSelected event leads to the gift, which sets it
 * back to zero.
 */
#include "economy/boosters/ad_incentive.h"

#include "economy/boosters/booster_compositions.h"
#include "economy/rewards/reward_bundles.h"
#include "economy/rewards/reward_signals.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "shell/gui/gui_signals.h"
#include "shell/services/ads/ads_signals.h"
#include "shell/services/analytics/analytics.h"

namespace quayvale::economy {

namespace {

/// Counts every video of the game, but each location gives its own gift and so starts its own count again.
class AdIncentiveController final : public IAdIncentiveController, public Injectable {
public:
    void PostConstruct() override {
        _context->RewardSelected.Subscribe(this, &AdIncentiveController::Gift);
        _videoWatched->AddListener(this, &AdIncentiveController::OnRewardVideoWatched);
    }

    const std::shared_ptr<AdIncentiveContext>& Context() const override { return _context; }
    const std::shared_ptr<BindingContext>& ParentContext() const override { return _parentContext; }
    void SetParentContext(std::shared_ptr<BindingContext> context) override { _parentContext = std::move(context); }

private:
    void OnRewardVideoWatched(shell::RVResult result, shell::RVContext /*placement*/) {
        // A video that did not succeed leaves the count as it is; it does not break the row.
        if (result == shell::RVResult::Success) {
            _context->AdsViewsInARow = _context->AdsViewsInARow() + 1;
        }
    }

    void Gift() {
        const std::vector<std::string>& bundles = _rewards->AdIncentiveReward;
        if (bundles.empty()) {
            Log::Error("AdIncentiveController: There is no bundle to give.");
            // Leaving here keeps the count and the menu as they were, and it also keeps the draw
            // below from indexing an empty list.
            return;
        }
        // The draw is over list entries, so a bundle that is listed twice has two places in it.
        const std::string& bundle = bundles[Random::Shared().Range(0, static_cast<int>(bundles.size()))];
        _giveBundle->Dispatch(bundle);
        _showNotification->Dispatch({bundle, RewardSource::AdIncentive});
        _analytics->ReceiveEvent("ads_incentive_received", bundle, 1);
        // The parent context tells which menu to close, so it has to be set through
        // SetParentContext before a reward is picked.
        _closeMenu->Dispatch(_parentContext);
        // Only a completed gift reaches this reset, and the next video then counts as 1.
        _context->AdsViewsInARow = 0;
    }

    Inject<IRewardsConfiguration> _rewards{this};
    Inject<GiveRewardBundleSignal> _giveBundle{this};
    Inject<ShowRewardNotificationSignal> _showNotification{this};
    Inject<shell::RewardedVideoWatchedSignal> _videoWatched{this};
    Inject<shell::IAnalyticsEventReceiver> _analytics{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    std::shared_ptr<AdIncentiveContext> _context = std::make_shared<AdIncentiveContext>();
    std::shared_ptr<BindingContext> _parentContext;
};

} // namespace

void AdIncentiveComposition::Compose() {
    // Created at launch because listening starts in PostConstruct: if it were made on first use,
    // videos watched before that would not count. As a singleton it keeps one count for everyone
    // who asks for it.
    Bind<IAdIncentiveController>().To<AdIncentiveController>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::economy
