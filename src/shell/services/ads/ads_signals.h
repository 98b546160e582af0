#pragma once

#include "framework/mvc/signal.h"
#include "shell/services/ads/ads_provider.h"

namespace quayvale::shell {

struct RewardedVideoWatchStartedSignal : SharedSignal<RVContext> {};
struct RewardedVideoWatchedSignal : SharedSignal<RVResult, RVContext> {};
/// Shows a video whose result nobody waits for.
struct InitiateRewardedVideoSignal : Signal<RVContext> {};

} // namespace quayvale::shell
