#pragma once

#include "economy/upgrades/upgradable_entity.h"
#include "framework/mvc/signal.h"

#include <vector>

namespace quayvale::economy {

/// Opens the upgrade screen: the tapped entity, and its whole group in paging order.
struct EntityGroupInteractedSignal : Signal<IUpgradableEntity*, std::vector<IUpgradableEntity*>> {};

} // namespace quayvale::economy
