#pragma once

#include <span>
#include <vector>

namespace quayvale::playfield {
class ISegment;
class ITrainSegment;
} // namespace quayvale::playfield

namespace quayvale::cargo {

std::vector<playfield::ITrainSegment*> UnlockedStations(std::span<playfield::ISegment* const> segmentGroup);

/// No belt of these stations has room, which is also so if there are no stations.
bool AreAllJammed(std::span<playfield::ITrainSegment* const> stations);

} // namespace quayvale::cargo
