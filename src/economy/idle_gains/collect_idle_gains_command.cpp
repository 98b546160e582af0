/*
 * Collects the idle gains and credits each currency among them. The signal's payload says whether
 * the collection is boosted, which affects both the collecting call and the event name.
 */
#include "economy/idle_gains/collect_idle_gains_command.h"

#include "economy/idle_gains/idle_gains.h"
#include "shell/services/analytics/analytics.h"
#include "state/currency/currency_controller.h"

namespace quayvale::economy {

void CollectIdleGainsCommand::Execute() {
    const bool boosted = Payload<bool>();
    const std::vector<state::Currency> gains = _idleGains->CollectIdleCurrency(boosted);
    // Counts one collection, however many currencies it holds.
    _analytics->ReceiveEvent(boosted ? "IdleGains_Collected_AdBoosted" : "IdleGains_Collected", "Count", 1);
    for (const state::Currency& gain : gains) {
        _transactions->AddCurrency(gain, state::CurrencySourceContext::IdleGains);
    }
}

} // namespace quayvale::economy
