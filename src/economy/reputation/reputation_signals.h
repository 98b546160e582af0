#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::economy {

/// Both carry the reward's id.
struct NewReputationRewardUnlockedSignal : SharedSignal<int> {};
struct ReputationRewardCollectedSignal : SharedSignal<int> {};

struct OpenReputationScreenSignal : Signal<> {};
struct OpenReputationDescriptionPopupSignal : SharedSignal<> {};

} // namespace quayvale::economy
