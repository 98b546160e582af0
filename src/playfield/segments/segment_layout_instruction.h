#pragma once

#include "state/model/enumerations.h"

#include <map>
#include <span>

namespace quayvale::state {
struct ILocationLayoutConfiguration;
struct SegmentConfiguration;
} // namespace quayvale::state

namespace quayvale::playfield {

class ISegment;

/// What a layout says where a segment waits for no reputation reward.
inline constexpr std::string_view NoReputationRequirement = "none";

struct SegmentCount {
    int Unlocked = 0;
    int Completed = 0;
};

/// How many segments of each kind are unlocked and completed, or have to be.
using SegmentCounts = std::map<state::SegmentType, SegmentCount>;

SegmentCounts CountSegments(std::span<ISegment* const> segments);

/// One position in a location's row: the kind of segment that stands there, when it appears and when it may be
/// unlocked. Only truck yards, logistics centres, stations, harbors and airports count towards either.
struct SegmentLayoutInstruction {
    /// A segment by its kind and its place among the placed ones of that kind. Below 0 it is none.
    struct Blocker {
        state::SegmentType Type = state::SegmentType::None;
        int Position = 0;
    };

    static bool CheckCondition(const SegmentCounts& requirements, const SegmentCounts& counts);

    /// The segment whose progress is shown on the padlock, whether or not it still holds anything up.
    Blocker GetSegmentStoppingUnlock() const;

    state::SegmentType SegmentType = state::SegmentType::None;
    SegmentCounts SpawnConditions{};
    SegmentCounts UnlockConditions{};
    std::string RepurationRequirements{NoReputationRequirement};
};

using LayoutInstructions = std::vector<SegmentLayoutInstruction>;

/// One instruction for each row of the layout. A row without a kind of segment takes the kind of a sheet of the
/// location that no other row names, and is left out only if there is none. A row that lacks a condition, or whose
/// conditions the rest of the row could never meet, appears at once and is unlocked after the segment before it, so
/// that a location always has a way through it. Each mend is reported.
LayoutInstructions BuildLayoutInstructions(const state::ILocationLayoutConfiguration& layout,
                                           std::span<const state::SegmentConfiguration* const> sheets);

} // namespace quayvale::playfield
