/*
 * Pays reward bundles through two commands bound to signals. The bundle command sends each payable
 * row to a currency, to the drone inventory or, for soft currency, to the idle time signal, whose
 * command turns the time into coins at the current idle rate.
 */
#include "economy/rewards/rewards_composition.h"

#include "cargo/drones/drone_inventory.h"
#include "economy/rewards/reward_bundles.h"
#include "economy/rewards/reward_signals.h"
#include "engine/core/math.h"
#include "state/currency/currency_controller.h"

namespace quayvale::economy {

namespace {

constexpr double MillisecondsPerMinute = 60'000;
constexpr auto Source = state::CurrencySourceContext::ReputationReward;

class GetSoftCurrencyByIdleTimeRewardCommand final : public Command {
public:
    void Execute() override {
        const state::Currency perMinute(state::SoftCurrencyCode, RewardedCoinsPerMinute(*_idleGains));
        // The cast keeps fractions of a minute: a payload of 30 seconds gives 0.5 and so half the
        // rate.
        _transactions->AddCurrency(perMinute * (static_cast<double>(Payload<Ticks>()) / TicksPerMinute), Source);
    }

private:
    Inject<IIdleGainsController> _idleGains{this};
    Inject<state::ITransactionController> _transactions{this};
};

/// Pays the rows of a bundle in their order. A credit may reach a milestone, whose bundle is then paid in between.
class GiveRewardBundleCommand final : public Command {
public:
    void Execute() override {
        // The rows are chosen once, before the first credit, so reputation rows that a credit
        // makes payable are not added to this run.
        for (const int row : PayableRows(*_rewards, Payload<std::string>(), *_reputation)) {
            Give(_rewards->RewardCode[row], _rewards->RewardAmount[row]);
        }
    }

private:
    void Give(const std::string& code, float amount) {
        // Soft currency is tested first because its amount is minutes, not coins: 1.5 becomes
        // 90,000 milliseconds, then ticks.
        if (code == state::SoftCurrencyCode) {
            _giveIdleTime->Dispatch(Saturate<Ticks>(std::round(amount * MillisecondsPerMinute)) * TicksPerMillisecond);
        } else if (_currencies->GetCurrencyConfig(code) != nullptr) {
            _currencies->AddCurrency({code, Saturate<std::int64_t>(amount)}, Source);
        } else if (std::ranges::count(_drones->DroneIdsInConfig(), code) > 0) {
            // Drones are added one at a time; an amount of zero or less adds none.
            for (int given = 0; given < Saturate<int>(amount); ++given) {
                _drones->AddDrone(code);
            }
        }
    }

    Inject<state::ICurrencyController> _currencies{this};
    Inject<cargo::IDroneInventoryController> _drones{this};
    Inject<IRewardsConfiguration> _rewards{this};
    Inject<GetSoftCurrencyByIdleTimeRewardSignal> _giveIdleTime{this};
    Inject<IReputationController> _reputation{this};
};

} // namespace

void RewardsComposition::Compose() {
    BindCommand<GetSoftCurrencyByIdleTimeRewardSignal>().To<GetSoftCurrencyByIdleTimeRewardCommand>();
    BindCommand<GiveRewardBundleSignal>().To<GiveRewardBundleCommand>();
}

} // namespace quayvale::economy
