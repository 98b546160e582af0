#pragma once

#include "playfield/segments/segment.h"
#include "state/model/enumerations.h"

namespace quayvale::location_ui {

/// How many of the purchases and levels of one kind of thing the player has, and how many there are.
struct Tally {
    state::SegmentObjectType kind{};
    int current = 0;
    int total = 0;
};

/// One for each kind of thing that the segment sells; none for a teaser.
std::vector<Tally> TalliesOf(const playfield::ISegment& segment);

} // namespace quayvale::location_ui
