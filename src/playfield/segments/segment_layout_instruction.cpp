/*
 * Turns the parallel columns of a location's layout into one instruction per row and tells whether
 * given counts meet an instruction's conditions. BuildLayoutInstructions goes through the rows in
 * order, fills in a missing kind from the sheets no row names, and has IsReachable play the row
 * through with CheckCondition. A row that fails is rewritten by FollowThePrevious before the next
 * one is looked at, so each row is judged against mended predecessors. CountSegments takes counts
 * of the same form from placed segments.
 */
#include "playfield/segments/segment_layout_instruction.h"

#include "engine/core/log.h"
#include "playfield/segments/segment.h"
#include "state/config/location_configuration.h"

namespace quayvale::playfield {
namespace {

using Kind = state::SegmentType;

// A requirement on a kind outside this list, such as Teaser, is never looked at and so holds
// nothing up. The order matters too: it settles which kind GetSegmentStoppingUnlock picks when
// several have conditions.
constexpr std::array CountedKinds{Kind::Trucks, Kind::LogisticsCentre, Kind::Trains, Kind::Harbor, Kind::Airport};

// A kind without an entry reads as 0 unlocked and 0 completed: as a requirement it asks for
// nothing, as a count it has reached nothing.
SegmentCount CountOf(const SegmentCounts& counts, Kind kind) {
    const auto found = counts.find(kind);
    return found != counts.end() ? found->second : SegmentCount{};
}

} // namespace

SegmentCounts CountSegments(std::span<ISegment* const> segments) {
    SegmentCounts counts;
    for (const ISegment* segment : segments) {
        // The first segment of a kind creates its entry at zero, so a kind whose segments are all
        // locked is still listed. One completed yard and one locked yard that is not completed
        // give Trucks {1, 1}.
        SegmentCount& count = counts[segment->SegmentType()];
        count.Unlocked += segment->IsLocked() ? 0 : 1;
        count.Completed += segment->IsProgressionCompleted() ? 1 : 0;
    }
    return counts;
}

// Both numbers must be reached for each kind: {2, 1} is not met by {2, 0}. Empty requirements are
// met by any counts.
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
            // Completed is a count and Position starts at 0, so waiting for 2 completed segments
            // points at position 1, the second one. A count of 0 or less gives -1, which stands
            // for no segment.
            return {kind, std::max(UnlockConditions.at(kind).Completed, 0) - 1};
        }
    }
    // Reached when no counted kind has an unlock condition, as for a first row that
    // FollowThePrevious has cleared.
    return {Kind::Airport, 0};
}

namespace {

constexpr std::string_view Reporter = "BuildLocationLayoutInstructionCommand";

/// The kinds that a row can place, in the order in which a location's row usually has them.
constexpr std::array PlacedKinds{Kind::Trucks, Kind::Harbor, Kind::LogisticsCentre, Kind::Trains, Kind::Teaser};

// None and Airport both fail this, so a row naming either is treated as naming no kind.
bool IsPlaced(Kind kind) {
    return std::ranges::count(PlacedKinds, kind) > 0;
}

// An empty result keeps a column that is too short apart from one that holds a 0 in this row.
template <class T>
std::optional<T> At(const std::vector<T>& column, std::size_t row) {
    return row < column.size() ? std::optional(column[row]) : std::nullopt;
}

/// A segment sheet by its kind and its index among the sheets of that kind.
using SheetKey = std::pair<Kind, int>;

/// The kinds of the location's sheets that no row names, in the usual order of a row.
std::vector<SheetKey> UnnamedSheets(const state::ILocationLayoutConfiguration& layout,
                                    std::span<const state::SegmentConfiguration* const> sheets) {
    std::vector<SheetKey> unnamed;
    for (const state::SegmentConfiguration* sheet : sheets) {
        unnamed.emplace_back(sheet->Type(), sheet->Meta.SegmentIndex);
    }
    // Counts the rows seen so far of each kind. Two Trucks rows strike out the Trucks sheets 0 and
    // 1, and a Trucks sheet with index 2 stays unnamed.
    std::map<Kind, int> named;
    for (const Kind kind : layout.SegmentType) {
        if (IsPlaced(kind)) {
            // Segments take the sheets of their kind in order, whatever index a row gives.
            const int index = named[kind]++;
            std::erase_if(unnamed, [&](const SheetKey& key) { return key == SheetKey{kind, index}; });
        }
    }
    // Sorts by position in PlacedKinds, then by sheet index. A kind that is not in PlacedKinds
    // gets the position past its end and comes last.
    std::ranges::sort(unnamed, {}, [](const SheetKey& key) {
        return std::pair(std::ranges::find(PlacedKinds, key.first) - PlacedKinds.begin(), key.second);
    });
    return unnamed;
}

/// Whether every row in `rows` can come to be placed, unlocked and completed, rows before it first.
bool IsReachable(const LayoutInstructions& instructions, std::size_t last) {
    // Repeats passes until one adds nothing. With Trucks free and Harbor waiting for Trucks {1,
    // 1}, the first pass reaches Trucks, the second Harbor, and the third ends the loop. A row
    // that waits for itself is never reached. `last` is an index and is included.
    std::vector<bool> reached(last + 1, false);
    for (bool grew = true; grew;) {
        grew = false;
        // Counted afresh before the rows are tried, so a row reached in this pass helps others
        // only from the next pass on. Each reached row counts as unlocked and completed at once.
        SegmentCounts counts;
        for (std::size_t row = 0; row <= last; ++row) {
            if (reached[row]) {
                counts[instructions[row].SegmentType].Unlocked += 1;
                counts[instructions[row].SegmentType].Completed += 1;
            }
        }
        for (std::size_t row = 0; row <= last; ++row) {
            const SegmentLayoutInstruction& instruction = instructions[row];
            if (!reached[row] && SegmentLayoutInstruction::CheckCondition(instruction.SpawnConditions, counts) &&
                SegmentLayoutInstruction::CheckCondition(instruction.UnlockConditions, counts)) {
                reached[row] = grew = true;
            }
        }
    }
    return std::ranges::all_of(reached, std::identity{});
}

/// Appears at once and may be unlocked once the segments before it, of the kind of the one just before, are.
void FollowThePrevious(const LayoutInstructions& instructions, SegmentLayoutInstruction& instruction) {
    instruction.SpawnConditions.clear();
    instruction.UnlockConditions.clear();
    // The first row has nothing to wait for and keeps empty conditions, which are always met.
    if (instructions.empty()) {
        return;
    }
    const Kind previous = instructions.back().SegmentType;
    // Counts the whole row so far, not just the last run: after Trucks, Harbor, Trucks the
    // condition is Trucks {2, 2}. The instruction being mended must not be in the list yet, or it
    // could wait for itself.
    const auto count =
        static_cast<int>(std::ranges::count(instructions, previous, &SegmentLayoutInstruction::SegmentType));
    instruction.UnlockConditions[previous] = {count, count};
}

} // namespace

LayoutInstructions BuildLayoutInstructions(const state::ILocationLayoutConfiguration& layout,
                                           std::span<const state::SegmentConfiguration* const> sheets) {
    // The longest column sets the number of rows, so a column that is too short shows up as a row
    // lacking something instead of cutting the layout off.
    const std::size_t rows =
        std::max({layout.SegmentType.size(), layout.SpawnConditionsSegmentType.size(),
                  layout.SpawnConditionsUnlockedCount.size(), layout.SpawnConditionsCompletedCount.size(),
                  layout.UnlockConditionsSegmentType.size(), layout.UnlockConditionsUnlockedCount.size(),
                  layout.UnlockConditionsCompletedCount.size(), layout.UnlockRequirementsReputation.size()});
    std::vector<SheetKey> unnamed = UnnamedSheets(layout, sheets);

    LayoutInstructions instructions;
    for (std::size_t row = 0; row < rows; ++row) {
        SegmentLayoutInstruction instruction;
        instruction.SegmentType = At(layout.SegmentType, row).value_or(Kind::None);
        if (!IsPlaced(instruction.SegmentType)) {
            if (unnamed.empty()) {
                Log::Error("{}: Row {} of the layout names no kind of segment, and every sheet of the location has "
                           "its row. It is left out.",
                           Reporter, row);
                continue;
            }
            Log::Error("{}: Row {} of the layout names no kind of segment. It takes {}, whose sheet no other row "
                       "names.",
                       Reporter, row, EnumName(unnamed.front().first));
            instruction.SegmentType = unnamed.front().first;
            // Each unnamed sheet is given out once, so two rows without a kind take different
            // sheets.
            unnamed.erase(unnamed.begin());
        }

        const auto spawnKind = At(layout.SpawnConditionsSegmentType, row);
        const auto spawnUnlocked = At(layout.SpawnConditionsUnlockedCount, row);
        const auto spawnCompleted = At(layout.SpawnConditionsCompletedCount, row);
        const auto unlockKind = At(layout.UnlockConditionsSegmentType, row);
        const auto unlockUnlocked = At(layout.UnlockConditionsUnlockedCount, row);
        const auto unlockCompleted = At(layout.UnlockConditionsCompletedCount, row);
        // All six values are needed. If one is missing, the others are dropped as well and the row
        // follows the one before it.
        const bool hasConditions =
            spawnKind && spawnUnlocked && spawnCompleted && unlockKind && unlockUnlocked && unlockCompleted;
        if (hasConditions) {
            instruction.SpawnConditions[*spawnKind] = {*spawnUnlocked, *spawnCompleted};
            instruction.UnlockConditions[*unlockKind] = {*unlockUnlocked, *unlockCompleted};
        }
        // A missing reputation entry means no requirement and, unlike a missing condition, is not
        // reported.
        instruction.RepurationRequirements =
            At(layout.UnlockRequirementsReputation, row).value_or(std::string(NoReputationRequirement));

        // IsReachable reads the new row from the list, so it has to be added first. The rows
        // before it have already passed or been mended, and a condition that only a later row
        // could meet counts as unreachable. A row without conditions must skip that check, since
        // its empty conditions would pass.
        instructions.push_back(instruction);
        if (!hasConditions || !IsReachable(instructions, instructions.size() - 1)) {
            Log::Error("{}: The {} of row {} of the layout {}. It appears at once and is unlocked after the segment "
                       "before it.",
                       Reporter, EnumName(instruction.SegmentType), row,
                       hasConditions ? "waits for segments that never come" : "lacks a condition");
            // Taken out again so that FollowThePrevious sees only the rows before this one.
            instructions.pop_back();
            FollowThePrevious(instructions, instruction);
            instructions.push_back(instruction);
        }
    }
    return instructions;
}

} // namespace quayvale::playfield
