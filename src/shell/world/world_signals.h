#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::shell {

struct StartSessionSignal : Signal<> {};
struct EnableWorldMapSignal : Signal<> {};
struct DisableWorldMapSignal : Signal<> {};
/// A location has just become open: the first of its segments but a teaser was unlocked. Carries its index.
struct LocationOpenedSignal : SharedSignal<int> {};

} // namespace quayvale::shell
