/*
 * Maps the columns of a segment's sheet to the fields of a crane group. Both kinds of group share
 * one list of columns, and differ in the prefix of the names, the largest number of cranes, and
 * whether operating time is described.
 */
#include "cargo/cranes/crane_configuration.h"

#include "state/config/columns.h"

namespace quayvale::cargo {
namespace {

constexpr int MostLevels = 100;
constexpr int MostContainerCranes = 2;

void DescribeGroup(state::Columns& columns, CraneConfiguration& cranes, int mostCranes) {
    // The count is held between 1 and the caller's limit: 1 for a segment's single crane, 2 for
    // container cranes.
    columns.Count("CraneModelCount", cranes.ModelCount, {.clampMin = 1, .clampMax = mostCranes});
    columns("CraneUpdateLevel", cranes.CraneIndexCollection);
    columns("CraneUpdateCost", cranes.CraneUpdateCost);
    columns("CraneUnlockCost", cranes.CraneUnlockPrice);
    columns("CraneLevelIdleGain", cranes.CraneIdleGains);
    columns("CraneIdleGainMultiplier", cranes.CraneIdleGainMultiplier, NotNegative<float>);
    columns("CraneType", cranes.CraneType);
    columns("CraneMoveSpeed", cranes.CraneBodyMoveSpeed, AboveZero<float>);
    // At most 100 rows, and a speed of exactly 0 is outside the meaningful range.
    columns("CraneArrowMoveSpeed", cranes.CraneArrowMoveSpeed,
            {.maxRows = MostLevels, .meaningfulMin = 0, .isMeaningfulMinExcluded = true});
    columns("CraneArmMoveSpeed", cranes.CraneHookMoveSpeed, AboveZero<float>);
    columns("CraneTowerRotatingSpeed", cranes.CraneTowerRotatingSpeed, AboveZero<float>);
    columns("CraneIsUpdatingReceivability", cranes.IsUpdatingReceivability);
}

} // namespace

void CraneConfiguration::Describe(state::Columns& columns) {
    DescribeGroup(columns, *this, 1);
    columns("CraneTimeAddEntryMaxDurationHours", CraneTimeAddEntryMaxDurationHours, NotNegative<float>);
    columns("CraneTimeAddEntryOneDurationMinutes", CraneTimeAddEntryOneDurationMinutes, NotNegative<float>);
    columns("CraneTimeAddEntryType", CraneTimeAddEntryTypes);
    columns("CraneTimeAddEntryPrice", CraneTimeAddEntryPrice);
    columns("CraneIsDisabled", IsCraneDisabled);
}

void CraneConfiguration::DescribeContainerCranes(state::Columns& columns) {
    // The prefix turns "CraneMoveSpeed" into "ContainerCraneMoveSpeed". The operating time columns
    // are not described here, so the longest duration stays at its default of 0.
    state::Columns containerColumns = columns.WithPrefix("Container");
    DescribeGroup(containerColumns, *this, MostContainerCranes);
    // Read through the unprefixed columns, so container cranes share this switch with the
    // segment's single crane.
    columns("CraneIsDisabled", IsCraneDisabled);
}

} // namespace quayvale::cargo
