/*
 * Matches saved segment states with layout positions kind by kind, changing both in place.
 */
#include "playfield/segments/saved_segments.h"

#include "state/model/segment_states.h"

namespace quayvale::playfield {
namespace {

void AddPosition(LayoutInstructions& layout, state::SegmentType type) {
    // Searching from the back, base() of the reverse iterator is the position just after the
    // match: index 2 for Trucks in Trucks, Trucks, Harbor.
    const auto last = std::ranges::find(layout.rbegin(), layout.rend(), type, &SegmentLayoutInstruction::SegmentType);
    layout.insert(last != layout.rend() ? last.base() : layout.end(), {.SegmentType = type});
}

} // namespace

void MergeWithLayout(state::PlayfieldState& playfield, LayoutInstructions& layout) {
    std::map<state::SegmentType, int> freePositions;
    for (const SegmentLayoutInstruction& instruction : layout) {
        ++freePositions[instruction.SegmentType];
    }

    decltype(playfield.SegmentStates) kept;
    for (const auto& saved : playfield.SegmentStates) {
        // With two positions for truck yards, the first two saved ones use them up, and a third
        // stays only if it is unlocked.
        if (freePositions[saved->Type()]-- > 0) {
            kept.push_back(saved);
        } else if (saved->IsUnlocked()) {
            AddPosition(layout, saved->Type());
            kept.push_back(saved);
        }
    }
    std::ranges::stable_sort(kept, {}, &state::SegmentPersistentState::Type);
    playfield.SegmentStates = std::move(kept);
}

} // namespace quayvale::playfield
