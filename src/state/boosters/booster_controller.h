#pragma once

#include "state/model/feature_states.h"

namespace quayvale::shell {
class ITimerModel;
}

namespace quayvale::state {

/// A booster that the player owns, with the timer that starts and ends it.
struct BoosterModel {
    std::shared_ptr<BoosterState> State;
    std::shared_ptr<shell::ITimerModel> Timer;
};

/// How long one multiplier held while the player was away. The duration may be 0 or negative.
struct BoostedSpan {
    double Multiplier = 1;
    Ticks Duration = 0;

    bool operator==(const BoostedSpan&) const = default;
};

/// The player's timed multipliers. Boosters of one kind run end to end, never together.
class IBoosterController {
public:
    virtual ~IBoosterController() = default;

    /// Those that have been started, including the ones queued behind another of their kind.
    virtual const std::vector<BoosterModel>& ActiveBoosterModels() const = 0;
    virtual const std::vector<BoosterModel>& InactiveBoosterModels() const = 0;

    /// Only what cargo earns is boosted.
    virtual Currency BoostValue(const Currency& currency, CurrencySourceContext source) const = 0;
    virtual float BoostValue(float value, BoosterType type) const = 0;
    /// The boosted parts of the time from `startTicks` until now, one for each multiplier.
    virtual std::vector<BoostedSpan> CalculateBoostedIdleTime(BoosterType type, Ticks startTicks) const = 0;
    virtual bool GetBoostActive(BoosterType type) const = 0;
    /// When the last started booster of the kind ends; now if there is none.
    virtual Ticks LastBoosterExpireTime(BoosterType type) const = 0;
};

/// The first started booster of this kind, queued ones included, or nothing.
inline const BoosterState* FirstActiveBooster(const IBoosterController& boosters, BoosterType type) {
    for (const BoosterModel& booster : boosters.ActiveBoosterModels()) {
        if (booster.State->BoosterType == type) {
            return booster.State.get();
        }
    }
    return nullptr;
}

} // namespace quayvale::state
