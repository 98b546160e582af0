#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::cargo {

struct OpenMarkedCargoChanceBoosterMenuSignal : Signal<> {};
struct OpenMarkedCargoValueMultiplierMenuSignal : Signal<> {};

// The player has watched the video of the one menu or the other.
struct SpecialCargoBoosterAdsSuccessfulSignal : Signal<> {};
struct SpecialCargoMultiplierAdsSuccessfulSignal : Signal<> {};

} // namespace quayvale::cargo
