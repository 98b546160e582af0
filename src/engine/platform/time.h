#pragma once

#include "engine/core/ticks.h"

/// The running application's clocks. Game code reads time here and nowhere else.
namespace quayvale::inline engine::Time {

/// Seconds that this frame simulates: capped, so that a suspension is not played out as one long frame.
float Delta();
/// Seconds that really passed since the last frame.
float UnscaledDelta();
/// The sum of all frames' `Delta`.
float GameSeconds();
/// Real seconds since the application started, suspensions included.
float RealSeconds();
/// Counts from 0 and stays the same throughout a frame.
int FrameCount();

Ticks UtcNow();
Ticks LocalNow();

} // namespace quayvale::inline engine::Time
