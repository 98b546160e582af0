#pragma once

#include "cargo/core/cargo_fwd.h"
#include "framework/mvc/signal.h"
#include "state/model/currency.h"

namespace quayvale::state {
enum class CurrencySourceContext;
} // namespace quayvale::state

namespace quayvale::cargo {

/// Pays the whole value of the cargo; its manual bonuses only in the context of a manual transfer.
struct RewardCargoSignal : Signal<CargoPtr, state::CurrencySourceContext> {};
/// Pays only the cargo's manual bonuses.
struct RewardCargoManualOnlySignal : Signal<CargoPtr, state::CurrencySourceContext> {};
/// An amount has been credited for this cargo, boosters included.
struct CargoRewardedSignal : Signal<CargoPtr, state::Currency, state::CurrencySourceContext> {};
/// The same, a few frames later, when the cargo's view has reached its new place. It may be gone by then.
struct ShowCargoRewardSignal : Signal<CargoPtr, state::Currency, state::CurrencySourceContext> {};

/// A producing platform has been given a crate.
struct CargoDroppedOnProducingPlatformSignal : Signal<> {};
/// A producing platform has begun to fill a container.
struct CrateAssembledSignal : Signal<> {};

} // namespace quayvale::cargo
