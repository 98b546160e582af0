#pragma once

#include "playfield/segments/segment_layout_instruction.h"

namespace quayvale::state {
struct PlayfieldState;
} // namespace quayvale::state

namespace quayvale::playfield {

/// Makes a profile and a layout agree, whichever of them has changed since the last save. A bought segment that the
/// layout has no place for gets one, after the last of its kind; a locked one leaves the profile. The saved states end
/// up grouped by kind.
void MergeWithLayout(state::PlayfieldState& playfield, LayoutInstructions& layout);

} // namespace quayvale::playfield
