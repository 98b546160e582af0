#pragma once

#include "cargo/rewards/reward_signals.h"
#include "framework/mvc/command.h"

namespace quayvale::state {
class ITransactionController;
} // namespace quayvale::state

namespace quayvale::cargo {

class ICargoModel;

/// The road by which delivered cargo becomes money. Each amount is credited through the boosters and then announced.
/// The cargo keeps its values.
class CargoPaymentCommand : public Command {
public:
    void Execute() final;

private:
    virtual std::vector<state::Currency> AmountsDue(const ICargoModel& cargo,
                                                    state::CurrencySourceContext source) const = 0;

    Inject<state::ITransactionController> _transactions{this};
    Inject<CargoRewardedSignal> _rewarded{this};
};

/// Pays a cargo's whole value, one sum for each currency.
class RewardCargoCommand final : public CargoPaymentCommand {
private:
    std::vector<state::Currency> AmountsDue(const ICargoModel& cargo,
                                            state::CurrencySourceContext source) const override;
};

/// Pays a cargo's manual bonuses, each by itself.
class RewardCargoManualOnlyCommand final : public CargoPaymentCommand {
private:
    std::vector<state::Currency> AmountsDue(const ICargoModel& cargo,
                                            state::CurrencySourceContext source) const override;
};

} // namespace quayvale::cargo
