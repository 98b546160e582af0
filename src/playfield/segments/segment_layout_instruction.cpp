#include "playfield/segments/segment_layout_instruction.h"

#include "engine/core/log.h"
#include "playfield/segments/segment.h"
#include "state/config/location_configuration.h"

namespace quayvale::playfield {
namespace {

using Kind = state::SegmentType;

constexpr std::array CountedKinds{Kind::Trucks, Kind::LogisticsCentre, Kind::Trains, Kind::Harbor, Kind::Airport};

SegmentCount CountOf(const SegmentCounts& counts, Kind kind) {
    const auto found = counts.find(kind);
    return found != counts.end() ? found->second : SegmentCount{};
}

} // namespace

SegmentCounts CountSegments(std::span<ISegment* const> segments) {
    SegmentCounts counts;
    for (const ISegment* segment : segments) {
        SegmentCount& count = counts[segment->SegmentType()];
        count.Unlocked += segment->IsLocked() ? 0 : 1;
        count.Completed += segment->IsProgressionCompleted() ? 1 : 0;
    }
    return counts;
}

bool SegmentLayoutInstruction::CheckCondition(const SegmentCounts& requirements, const SegmentCounts& counts) {
    return std::ranges::all_of(CountedKinds, [&](Kind kind) {
        const SegmentCount required = CountOf(requirements, kind);
        const SegmentCount reached = CountOf(counts, kind);
        return reached.Unlocked >= required.Unlocked && reached.Completed >= required.Completed;
    });
}

SegmentLayoutInstruction::Blocker SegmentLayoutInstruction::GetSegmentStoppingUnlock() const {
    for (const Kind kind : CountedKinds) {
        if (UnlockConditions.contains(kind)) {
            return {kind, std::max(UnlockConditions.at(kind).Completed, 0) - 1};
        }
    }
    return {Kind::Airport, 0};
}

LayoutInstructions BuildLayoutInstructions(const state::ILocationLayoutConfiguration& layout) {
    const std::size_t count =
        std::min({layout.SegmentType.size(), layout.SpawnConditionsSegmentType.size(),
                  layout.SpawnConditionsUnlockedCount.size(), layout.SpawnConditionsCompletedCount.size(),
                  layout.UnlockConditionsSegmentType.size(), layout.UnlockConditionsUnlockedCount.size(),
                  layout.UnlockConditionsCompletedCount.size(), layout.UnlockRequirementsReputation.size()});
    if (count < layout.SegmentType.size()) {
        Log::Error("BuildLocationLayoutInstructionCommand: Only {} of {} segments have all their conditions. The rest "
                   "are left out.",
                   count, layout.SegmentType.size());
    }

    LayoutInstructions instructions(count);
    for (std::size_t i = 0; i < count; ++i) {
        SegmentLayoutInstruction& instruction = instructions[i];
        instruction.SegmentType = layout.SegmentType[i];
        instruction.SpawnConditions[layout.SpawnConditionsSegmentType[i]] = {layout.SpawnConditionsUnlockedCount[i],
                                                                             layout.SpawnConditionsCompletedCount[i]};
        instruction.UnlockConditions[layout.UnlockConditionsSegmentType[i]] = {
            layout.UnlockConditionsUnlockedCount[i], layout.UnlockConditionsCompletedCount[i]};
        instruction.RepurationRequirements = layout.UnlockRequirementsReputation[i];
    }
    return instructions;
}

} // namespace quayvale::playfield
