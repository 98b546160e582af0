#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::shell {

/// Carries whether the internet is reachable now, which may be what it was before.
struct InternetReachabilityStatusChangedSignal : SharedSignal<bool> {};

} // namespace quayvale::shell
