#pragma once

#include "economy/reputation/reputation.h"
#include "economy/reputation/reputation_signals.h"
#include "economy/rewards/reward_signals.h"
#include "shell/services/analytics/analytics.h"
#include "state/currency/currency_signals.h"

namespace quayvale::state {
class ICurrencyController;
class IGameState;
struct ReputationRewardsPersistentState;
} // namespace quayvale::state

namespace quayvale::shell {
class ILocationQuery;
} // namespace quayvale::shell

namespace quayvale::economy {

struct ICompanyConfigurationCollection;

/// Watches the companies' balances and moves their rewards on. All that it knows is in the two saved lists of ids,
/// which it reads afresh at every step: paying a bundle may earn reputation, and so come back here.
class ReputationController final : public IReputationController, public Injectable {
public:
    void PostConstruct() override;

    const std::vector<std::string>& CompanyCode() const override;
    const std::vector<int>& AchievedUncollectedIds() const override;
    const std::vector<int>& ReceivedRewardsIds() const override;
    bool IsFeatureUnlocked() const override;
    std::string TopReputationCompanyCode() const override;

    std::vector<int> GetAllPossibleRewardsForCompanyReputation(std::string_view company) const override;
    int AchievedRewardsCount(std::string_view company) const override;
    std::optional<int> LastAchievedRewardId(std::string_view company) const override;
    std::optional<int> TryToGetFirstUnachievedRewardId(std::string_view company) const override;
    int GetCompanyRank(std::string_view company) const override { return AchievedRewardsCount(company); }
    bool HasCollectableRewards(std::string_view company) const override;
    float GetProgressToNextReward(std::string_view company) const override;

    bool IsRewardReceived(int id) const override;
    bool IsRewardReceived(std::string_view type) const override;
    bool IsRewardComposite(int id) const override;
    bool IsRewardForLocation(int id, int locationIndex) const override;

    void CollectReward(int id) override;

private:
    void UpdateReputation();
    void UnlockReward(int id);
    void Pay(const RewardNotificationParameters& reward);

    state::ReputationRewardsPersistentState& Saved() const;
    std::int64_t Balance(std::string_view company) const;
    /// Whether the balance of the reward's company moved, by company, or it has none of theirs.
    bool HasMoved(int id, const std::vector<bool>& moved) const;
    /// The balance of the reward's company as `UpdateReputation` last read it.
    std::int64_t CheckedBalance(int id) const;
    bool IsAchieved(int id) const;
    /// `IsAchieved` of every reward of the sheet, by id.
    std::vector<bool> AchievedRewards() const;
    bool IsCompositeType(std::string_view type) const;
    bool IsAchievedByAllCompanies(std::string_view type) const;
    bool RequireRewards() const;
    bool RequireReward(int id) const;

    Inject<GiveRewardBundleSignal> _giveBundle{this};
    Inject<ShowRewardNotificationSignal> _showNotification{this};
    Inject<IReputationConfiguration> _sheet{this};
    Inject<ICompanyConfigurationCollection> _companies{this};
    Inject<state::ICurrencyController> _currencies{this};
    Inject<shell::IAnalyticsErrorConsumer> _errors{this};
    Inject<state::IGameState> _gameState{this};
    Inject<shell::ILocationQuery> _locations{this};
    Inject<state::CurrencyGainedSignal> _currencyGained{this};
    Inject<state::CurrencyDeductedSignal> _currencyDeducted{this};
    Inject<state::CurrencyStateChangedSignal> _currencyChanged{this};
    Inject<NewReputationRewardUnlockedSignal> _rewardUnlocked{this};
    Inject<ReputationRewardCollectedSignal> _rewardCollected{this};

    /// By company, as they were when the rewards were last looked through.
    std::vector<std::optional<std::int64_t>> _checkedBalances;
    /// By reward, its company's place among the companies, or their count for a company that none of them is.
    std::vector<std::size_t> _rewardCompanies;
    /// A company's balance may have changed since it was read: every change of a balance is a credit, which names
    /// its code, or a deduction, both told before the change is announced.
    bool _isUnread = true;
};

} // namespace quayvale::economy
