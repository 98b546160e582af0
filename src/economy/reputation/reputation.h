#pragma once

#include "state/config/configuration.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quayvale::economy {

/// The columns of "Reputation_Config". A reward's row is its id, in saved profiles too, so rows never move: a row that
/// lacks a value is reported and kept as a reward that no company reaches. A location that lacks a value is mended.
struct IReputationConfiguration final : state::IConfigurationSingleton {
    void Describe(state::Columns& columns) override;

    std::vector<std::int64_t> ReputationForRewardValue;
    std::vector<std::string> ReputationForRewardCompany;
    std::vector<std::string> ReputationRewardType;
    std::vector<std::int64_t> ReputationRewardAmount;

    /// The reward types that every company has a row of, and that pay once, when all have reached theirs.
    std::vector<std::string> ReputationCompositeRewardType;

    // By location.
    std::vector<std::int64_t> LocationReputationMin;
    std::vector<std::int64_t> LocationReputationMax;
    std::vector<std::string> ReputationTypeForLocationCompletion;

    /// Every reward has a threshold, a company and a type.
    int RewardCount() const { return static_cast<int>(ReputationForRewardValue.size()); }
    bool HasReward(int id) const { return id >= 0 && id < RewardCount(); }

private:
    void DescribeRewards(state::Columns& columns);
    void DescribeLocations(state::Columns& columns);
};

/// The companies' reward milestones. Reputation itself is the balance of a company's currency.
/// A reward is locked, then achieved, and received once it is collected; "achieved" includes the received ones.
class IReputationController {
public:
    virtual ~IReputationController() = default;

    /// The reputation currency codes, by company index.
    virtual const std::vector<std::string>& CompanyCode() const = 0;
    /// The saved lists. They may hold ids that the sheet no longer has.
    virtual const std::vector<int>& AchievedUncollectedIds() const = 0;
    virtual const std::vector<int>& ReceivedRewardsIds() const = 0;

    /// Whether some train in the game pays reputation.
    virtual bool IsFeatureUnlocked() const = 0;
    /// The company with the highest balance; the earlier one on a tie.
    virtual std::string TopReputationCompanyCode() const = 0;

    /// In row order.
    virtual std::vector<int> GetAllPossibleRewardsForCompanyReputation(std::string_view company) const = 0;
    virtual int AchievedRewardsCount(std::string_view company) const = 0;
    virtual std::optional<int> LastAchievedRewardId(std::string_view company) const = 0;
    virtual std::optional<int> TryToGetFirstUnachievedRewardId(std::string_view company) const = 0;
    virtual int GetCompanyRank(std::string_view company) const = 0;
    virtual bool HasCollectableRewards(std::string_view company) const = 0;
    /// From the last achieved threshold to the next; 1 when none is left.
    virtual float GetProgressToNextReward(std::string_view company) const = 0;

    virtual bool IsRewardReceived(int id) const = 0;
    /// A composite type counts once every company has reached its row.
    virtual bool IsRewardReceived(std::string_view type) const = 0;
    virtual bool IsRewardComposite(int id) const = 0;
    /// Whether the threshold lies in the location's range, both bounds included.
    virtual bool IsRewardForLocation(int id, int locationIndex) const = 0;

    virtual void CollectReward(int id) = 0;
};

} // namespace quayvale::economy
