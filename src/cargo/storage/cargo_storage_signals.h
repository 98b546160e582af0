#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::cargo {

/// The level of some storage has changed.
struct CargoStorageUpgradedSignal : Signal<> {};

} // namespace quayvale::cargo
