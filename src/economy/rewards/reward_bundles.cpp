/*
 * Reads the sheet of rewards and answers questions about its bundles, a bundle being the rows that
 * share one bundle code. `Describe` leaves out rows that lack a code, an amount or a bundle, so
 * the other functions can use one row number for the kept lists. They tell which rows of a bundle
 * can be paid now, how it looks on a card, and what rate of coins to reward for idle gains.
 */
#include "economy/rewards/reward_bundles.h"

#include "economy/idle_gains/idle_gains.h"
#include "economy/reputation/reputation.h"
#include "engine/core/math.h"
#include "state/config/columns.h"
#include "state/config/rows.h"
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
    // An empty cell counts as `ValueOnly`, and a cell that names no known format is taken as a
    // localization key whose text becomes the label.
    const std::string cell = state::CellAt(rewards.RewardShortDescriptionType, row).value_or("ValueOnly");
    const auto type = ParseFormatType<RewardShortDescriptionFormatType>(cell);
    if (!type) {
        return localization.GetText(cell);
    }
    const float amount = rewards.RewardAmount[row];
    if (type != RewardShortDescriptionFormatType::IdleTime) {
        return prices.Format(Saturate<std::int64_t>(amount));
    }
    // The amount is in minutes, so 90 becomes 01:30. It is widened to double first, since a float
    // may round a large count of ticks.
    const DurationParts time = DurationParts::Of(Saturate<Ticks>(static_cast<double>(amount) * TicksPerMinute));
    return state::FormatLocalized(localization, "Reputation_System_SC_Reward",
                                  {fmt::format("{:02}:{:02}", time.hours, time.minutes)});
}

} // namespace

void IRewardsConfiguration::Describe(state::Columns& columns) {
    // Read as optionals first, so that a gap keeps its place and the columns stay in step until
    // the loop has judged the whole row.
    std::vector<std::optional<std::string>> codes;
    std::vector<std::optional<float>> amounts;
    std::vector<std::optional<std::string>> bundles;
    std::vector<std::optional<std::string>> keys;
    std::vector<std::optional<std::string>> types;
    std::vector<std::optional<std::string>> shortTypes;
    columns("RewardCode", codes);
    columns("RewardAmount", amounts, {.clampMin = 0, .clampMax = LargestAmount, .meaningfulMin = 0});
    columns("RewardBundleCode", bundles);
    columns("RewardDescriptionLocaKey", keys);
    columns("RewardDescriptionType", types);
    columns("RewardShortDescriptionType", shortTypes);
    columns("AdIncentiveReward", AdIncentiveReward);

    for (int row = 0; row < state::RowCount(codes, amounts, bundles, keys, types, shortTypes); ++row) {
        const std::optional<std::string> code = state::CellAt(codes, row);
        const std::optional<float> amount = state::CellAt(amounts, row);
        const std::optional<std::string> bundle = state::CellAt(bundles, row);
        if (!code || !amount || !bundle) {
            columns.ReportCell(!code     ? "RewardCode"
                               : !amount ? "RewardAmount"
                                         : "RewardBundleCode",
                               row, "the reward of that row is left out of its bundle");
            continue;
        }
        RewardCode.push_back(*code);
        RewardAmount.push_back(*amount);
        RewardBundleCode.push_back(*bundle);
        // These cells are added even when empty, since skipping one would shift the lists against
        // each other. Positions count kept rows: if the second of three is left out, index 1 is
        // the sheet's third row.
        RewardDescriptionLocaKey.push_back(state::CellAt(keys, row));
        RewardDescriptionType.push_back(state::CellAt(types, row));
        RewardShortDescriptionType.push_back(state::CellAt(shortTypes, row));
    }
}

// A row that pays a company's reputation counts only while the feature is unlocked. Until then a
// bundle of coins and reputation yields just its coins, and one of reputation alone yields an
// empty list, as an unknown bundle does.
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
    // Gains of 3 a minute count as 10, while gains of 25 stay 25.
    return std::max(MinimumIdleGain, idleGains.SoftCurrencyPerMinute());
}

bool HasBundle(const IRewardsConfiguration& rewards, std::string_view bundle) {
    return std::ranges::count(rewards.RewardBundleCode, bundle) > 0;
}

// The bundle's first row speaks for the whole of it, so the order of the rows decides the code and
// label shown. An unknown bundle gets the hard currency's code and an amount of 5.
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
