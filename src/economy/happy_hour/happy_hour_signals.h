#pragma once

#include "economy/happy_hour/happy_hour.h"
#include "framework/mvc/signal.h"

namespace quayvale::economy {

/// Not raised for a window that is already open at start-up.
struct HappyHourStartedSignal : SharedSignal<HappyHourData> {};
struct HappyHourFinishedSignal : SharedSignal<HappyHourData> {};

} // namespace quayvale::economy
