#pragma once

#include "framework/mvc/signal.h"
#include "state/model/currency.h"

namespace quayvale::state {

/// The code and the amount of a credit that was not 0.
struct CurrencyGainedSignal : SharedSignal<std::string, std::int64_t, CurrencySourceContext> {};
struct CurrencyDeductedSignal : SharedSignal<> {};
/// Follows every credit and every deduction.
struct CurrencyStateChangedSignal : SharedSignal<> {};

} // namespace quayvale::state
