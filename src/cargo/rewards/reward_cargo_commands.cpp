/*
 * Turns a signal's cargo and source into credited currency. Execute is the shared course, and the
 * subclasses decide through AmountsDue which sums are paid.
 */
#include "cargo/rewards/reward_cargo_commands.h"

#include "cargo/core/cargo.h"
#include "state/currency/currency_controller.h"

namespace quayvale::cargo {

using state::Currency;
using state::CurrencySourceContext;

void CargoPaymentCommand::Execute() {
    const CargoPtr& cargo = Payload<CargoPtr>();
    const auto source = Payload<CurrencySourceContext>();
    for (const Currency& amount : AmountsDue(*cargo, source)) {
        // A bonus whose column the sheet lacks has no currency.
        if (!amount.Code.empty()) {
            // The credit is made before the announcement, and listeners get the amount that
            // AddCurrency returned, not the one asked for.
            _rewarded->Dispatch(cargo, _transactions->AddCurrency(amount, source), source);
        }
    }
}

std::vector<Currency> RewardCargoCommand::AmountsDue(const ICargoModel& cargo, CurrencySourceContext source) const {
    return cargo.GetReward(source == CurrencySourceContext::CargoTransferManual);
}

// The source plays no part in the choice. Two bonuses in the same currency stay two entries, and
// so are credited and announced separately.
std::vector<Currency> RewardCargoManualOnlyCommand::AmountsDue(const ICargoModel& cargo,
                                                               CurrencySourceContext /*source*/) const {
    std::vector<Currency> bonuses;
    for (const auto& [amount, context] : cargo.GetAllValues()) {
        if (context == state::ValueModifierContext::ManualDragBonus) {
            bonuses.push_back(amount);
        }
    }
    return bonuses;
}

} // namespace quayvale::cargo
