#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::shell {

struct StartSessionSignal : Signal<> {};
struct EnableWorldMapSignal : Signal<> {};
struct DisableWorldMapSignal : Signal<> {};

} // namespace quayvale::shell
