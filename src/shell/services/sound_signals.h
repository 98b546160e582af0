#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::shell {

/// Whether effects are on, and whether music is.
struct SoundStateChangedSignal : SharedSignal<bool, bool> {};

} // namespace quayvale::shell
