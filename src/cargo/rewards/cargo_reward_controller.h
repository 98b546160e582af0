#pragma once

#include "cargo/rewards/cargo_rewards.h"
#include "cargo/rewards/reward_signals.h"

#include <deque>

namespace quayvale::cargo {

/// Shows a location's payments in the order they were made, each once its cargo has reached its new place.
class CargoRewardController final : public ICargoRewardController, public Injectable {
public:
    static constexpr int FrameCountDelay = 3;

    void PostConstruct() override;
    void Update() override;

private:
    struct RewardData {
        CargoPtr CargoModel;
        state::Currency Reward;
        state::CurrencySourceContext Source;
        int TimeOfReward = 0;
    };

    void HandleCargoToQueue(const CargoPtr& cargo, const state::Currency& reward, state::CurrencySourceContext source);

    Inject<CargoRewardedSignal> _rewarded{this};
    Inject<ShowCargoRewardSignal> _showReward{this};

    std::deque<RewardData> _queue;
};

} // namespace quayvale::cargo
