#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::inline framework {

/// The names of what every context binds: itself as `MVCSSContext`, and its object as `SceneObject`.
enum class ContextKeys { CONTEXT, CONTEXT_VIEW };

struct ContextStartSignal : Signal<> {};
struct ContextEnableSignal : Signal<> {};
struct ContextDisableSignal : Signal<> {};

} // namespace quayvale::inline framework
