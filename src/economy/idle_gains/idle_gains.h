#pragma once

#include "economy/idle_gains/idle_gains_provider.h"

#include <cstdint>
#include <vector>

namespace quayvale::state {
struct BoostedSpan;
} // namespace quayvale::state

namespace quayvale::economy {

/// The idle income of the whole game, and what it has earned that the player has not collected yet.
class IIdleGainsController {
public:
    virtual ~IIdleGainsController() = default;

    virtual std::vector<state::Currency> AccumulatedGains() const = 0;
    /// The income per minute.
    virtual std::vector<state::Currency> IdleGains() const = 0;
    /// The soft currency among `IdleGains`; 0 if there is none.
    virtual std::int64_t SoftCurrencyPerMinute() const = 0;
    virtual std::int64_t MinimumValueToSpawnPopup() const = 0;
    /// The soft-currency income per minute as it would be after an upgrade of each of these models.
    virtual state::Currency GetUpgradedIdleCurrency(UpgradedModels upgraded) const = 0;

    /// Hands out the uncollected gains and leaves none behind. Crediting them is up to the caller.
    virtual std::vector<state::Currency> CollectIdleCurrency(bool boosted) = 0;
    /// Adds an absence to the uncollected gains, and answers the seconds of it that counted.
    virtual std::int64_t AddIdleGainsForPeriodOfTime(std::int64_t seconds,
                                                     std::span<const state::BoostedSpan> boostedSpans) = 0;
};

} // namespace quayvale::economy
