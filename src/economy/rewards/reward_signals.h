#pragma once

#include "engine/core/enum.h"
#include "engine/core/ticks.h"
#include "framework/mvc/signal.h"

#include <optional>
#include <string>

namespace quayvale::economy {

BOOST_DEFINE_ENUM_CLASS(RewardSource, None, ReputationWithCompany, AdIncentive, AllCompanies, HcSponsor, Objective)

struct RewardNotificationParameters {
    std::string BundleId;
    RewardSource Source = RewardSource::None;
    /// For `ReputationWithCompany`.
    std::optional<int> CompanyIndex = std::nullopt;
};

/// Carries the bundle's code. Paying and announcing a bundle are asked for separately.
struct GiveRewardBundleSignal : SharedSignal<std::string> {};
struct ShowRewardNotificationSignal : SharedSignal<RewardNotificationParameters> {};
/// Pays what the game's idle income earns in this time.
struct GetSoftCurrencyByIdleTimeRewardSignal : Signal<Ticks> {};

} // namespace quayvale::economy
