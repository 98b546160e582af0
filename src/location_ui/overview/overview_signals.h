/*
 * Declares the signal, without arguments, that opens the location overview menu.
 */
#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::location_ui {

struct OpenLocationOverviewMenuSignal : Signal<> {};

} // namespace quayvale::location_ui
