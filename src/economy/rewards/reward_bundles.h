#pragma once

#include "engine/core/enum.h"
#include "state/config/configuration.h"

namespace quayvale::state {
class ILocalizationController;
class IPriceFormatter;
} // namespace quayvale::state

namespace quayvale::economy {

class IIdleGainsController;
class IReputationController;

/// How the notice words a row. A cell that names none of these is the key of the whole line.
BOOST_DEFINE_ENUM_CLASS(RewardMessageFormatType, None, RewardAmount, IdleTime, ValueAndIcon, LocaKey, Drone)
/// How a card labels a bundle. A cell that names none of these is the key of the label.
BOOST_DEFINE_ENUM_CLASS(RewardShortDescriptionFormatType, None, ValueOnly, IdleTime, LocaKey)

/// The columns of "Rewards_Config". A bundle is all the rows that share a bundle code. A row that lacks its code,
/// amount or bundle is reported and left out; one without a description is still paid.
struct IRewardsConfiguration final : state::IConfigurationSingleton {
    void Describe(state::Columns& columns) override;

    /// A currency or a drone. Anything else is only a picture.
    std::vector<std::string> RewardCode;
    /// For "SC", minutes of idle income.
    std::vector<float> RewardAmount;
    std::vector<std::string> RewardBundleCode;

    std::vector<std::optional<std::string>> RewardDescriptionLocaKey;
    std::vector<std::optional<std::string>> RewardDescriptionType;
    std::vector<std::optional<std::string>> RewardShortDescriptionType;

    /// The bundles from which the gift for watching videos is drawn.
    std::vector<std::string> AdIncentiveReward;
};

/// The rows that a bundle pays now. Its reputation rows wait until some train earns reputation.
std::vector<int> PayableRows(const IRewardsConfiguration& rewards, std::string_view bundle,
                             const IReputationController& reputation);

/// What a minute of an "SC" row is worth: the idle income, but something even before there is any.
std::int64_t RewardedCoinsPerMinute(const IIdleGainsController& idleGains);

/// Reads the name of a value, or any number.
template <NamedEnum Format>
std::optional<Format> ParseFormatType(std::string_view cell) {
    const std::optional<std::int64_t> number = ParseInteger(cell);
    return number ? static_cast<Format>(*number) : ParseEnum<Format>(cell);
}

/// A bundle as a card shows it, which is by its first row.
struct BundleFace {
    /// Selects the picture.
    std::string RewardCode;
    std::string Label;
};

bool HasBundle(const IRewardsConfiguration& rewards, std::string_view bundle);

/// A bundle that has no rows is shown as five gems.
BundleFace FaceOfBundle(const IRewardsConfiguration& rewards, std::string_view bundle,
                        const state::ILocalizationController& localization, const state::IPriceFormatter& prices);

} // namespace quayvale::economy
