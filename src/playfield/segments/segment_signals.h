#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::playfield {

class ISegment;

/// The row was arranged: at the start, and after a segment was unlocked, started or completed, or a reputation reward
/// was collected.
struct SegmentsArrangedSignal : Signal<> {};

/// The player asks to unlock this segment.
struct UnlockSegmentSignal : Signal<ISegment*> {};

} // namespace quayvale::playfield
