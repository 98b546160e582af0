#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::economy {

struct IdleGainsValueChangedSignal : SharedSignal<> {};
struct OpenIdleGainsPopupSignal : SharedSignal<> {};
/// Carries whether a video doubled the gains.
struct CollectIdleGainsSignal : Signal<bool> {};

} // namespace quayvale::economy
