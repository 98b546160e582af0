/*
 * Picks the unlocked stations out of a group of segments and tells whether they are all full.
 */
#include "cargo/issues/station_jams.h"

#include "playfield/segments/train_segment.h"

#include <algorithm>

namespace quayvale::cargo {

std::vector<playfield::ITrainSegment*> UnlockedStations(std::span<playfield::ISegment* const> segmentGroup) {
    std::vector<playfield::ITrainSegment*> stations;
    for (playfield::ISegment* segment : segmentGroup) {
        // The cast gives null for a segment of another kind, which is how mixed groups are
        // filtered.
        auto* station = dynamic_cast<playfield::ITrainSegment*>(segment);
        if (station != nullptr && !station->IsLocked()) {
            stations.push_back(station);
        }
    }
    return stations;
}

bool AreAllJammed(std::span<playfield::ITrainSegment* const> stations) {
    return std::ranges::all_of(stations, &playfield::ITrainSegment::IsProviderFull);
}

} // namespace quayvale::cargo
