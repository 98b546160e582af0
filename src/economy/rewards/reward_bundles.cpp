#include "economy/rewards/reward_bundles.h"

#include "economy/idle_gains/idle_gains.h"
#include "economy/reputation/reputation.h"
#include "economy/sheet_checks.h"
#include "engine/core/math.h"
#include "state/config/columns.h"
#include "state/localization/localization.h"
#include "state/localization/localized_text.h"
#include "state/offers/price_formatter.h"

namespace quayvale::economy {

namespace {

constexpr float LargestAmount = 6000;
constexpr std::int64_t MinimumIdleGain = 10;
constexpr int DefaultRewardValue = 5;

const state::ConfigurationType<IRewardsConfiguration> rewardsSheet("Rewards_Config");

std::string ShortLabel(const IRewardsConfiguration& rewards, int row,
                       const state::ILocalizationController& localization, const state::IPriceFormatter& prices) {
    const std::string cell = CellAt(rewards.RewardShortDescriptionType, row).value_or("ValueOnly");
    const auto type = ParseFormatType<RewardShortDescriptionFormatType>(cell);
    if (!type) {
        return localization.GetText(cell);
    }
    const float amount = rewards.RewardAmount[row];
    if (type != RewardShortDescriptionFormatType::IdleTime) {
        return prices.Format(Saturate<std::int64_t>(amount));
    }
    const DurationParts time = DurationParts::Of(Saturate<Ticks>(static_cast<double>(amount) * TicksPerMinute));
    return state::FormatLocalized(localization, "Reputation_System_SC_Reward",
                                  {fmt::format("{:02}:{:02}", time.hours, time.minutes)});
}

} // namespace

void IRewardsConfiguration::Describe(state::Columns& columns) {
    columns("RewardCode", RewardCode);
    columns("RewardAmount", RewardAmount, {.min = 0, .max = LargestAmount});
    columns("RewardBundleCode", RewardBundleCode);
    columns("RewardDescriptionLocaKey", RewardDescriptionLocaKey);
    columns("RewardDescriptionType", RewardDescriptionType);
    columns("RewardShortDescriptionType", RewardShortDescriptionType);
    columns("AdIncentiveReward", AdIncentiveReward);

    KeepCompleteRows(FileName, RewardCode, RewardAmount, RewardBundleCode);
    if (std::min({RewardDescriptionLocaKey.size(), RewardDescriptionType.size(), RewardShortDescriptionType.size()}) <
        RewardCode.size()) {
        Log::Error("{}: Some rows have no description. They are still paid.", FileName);
    }
}

std::vector<int> PayableRows(const IRewardsConfiguration& rewards, std::string_view bundle,
                             const IReputationController& reputation) {
    std::vector<int> rows;
    for (int row = 0; row < std::ssize(rewards.RewardBundleCode); ++row) {
        const bool isReputation = std::ranges::count(reputation.CompanyCode(), rewards.RewardCode[row]) > 0;
        if (rewards.RewardBundleCode[row] == bundle && (!isReputation || reputation.IsFeatureUnlocked())) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::int64_t RewardedCoinsPerMinute(const IIdleGainsController& idleGains) {
    return std::max(MinimumIdleGain, idleGains.SoftCurrencyPerMinute());
}

bool HasBundle(const IRewardsConfiguration& rewards, std::string_view bundle) {
    return std::ranges::count(rewards.RewardBundleCode, bundle) > 0;
}

BundleFace FaceOfBundle(const IRewardsConfiguration& rewards, std::string_view bundle,
                        const state::ILocalizationController& localization, const state::IPriceFormatter& prices) {
    const auto headline = std::ranges::find(rewards.RewardBundleCode, bundle);
    if (headline == rewards.RewardBundleCode.end()) {
        return {std::string(state::HardCurrencyCode), prices.Format(DefaultRewardValue)};
    }
    const int row = static_cast<int>(headline - rewards.RewardBundleCode.begin());
    return {rewards.RewardCode[row], ShortLabel(rewards, row, localization, prices)};
}

} // namespace quayvale::economy
