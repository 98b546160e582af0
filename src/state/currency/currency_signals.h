#pragma once

#include "framework/mvc/signal.h"
#include "state/model/currency.h"

namespace quayvale::state {

/// The code and the amount of a credit that was not 0.
struct CurrencyGainedSignal : SharedSignal<std::string, std::int64_t, CurrencySourceContext> {};
struct CurrencyDeductedSignal : SharedSignal<> {};
/// Follows every credit and every deduction: for what decides on the balances, which must see each of them.
struct CurrencyStateChangedSignal : SharedSignal<> {};
/// Follows a change made outside a run of them, and the end of a run that changed a balance (`CurrencyRun`): for what
/// only shows the balances.
struct CurrencySettledSignal : SharedSignal<> {};

} // namespace quayvale::state
