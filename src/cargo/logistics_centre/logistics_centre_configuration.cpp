/*
 * Maps the columns of a logistics centre's sheet to the configurations of its storages, platforms,
 * conveyor and cranes. Describe reads the common segment columns first, then hands each part to a
 * helper, and last copies the cargo types from the part that read them to the part that needs them
 * too. Bounds are applied while reading, so the parts receive values already held within them.
 */
#include "cargo/logistics_centre/logistics_centre_configuration.h"

#include "cargo/core/cargo_type_columns.h"
#include "state/config/columns.h"

namespace quayvale::cargo {
namespace {

const state::ConfigurationType<LogisticsCentreConfiguration> logisticsCentreSheet("Segment_LogisticsCentre_Config");

/// The storage's largest model stacks its crates two across, four deep and three high.
constexpr int MostStoredCrates = 2 * 4 * 3;

void DescribeStorages(state::Columns& columns, CargoStorageConfiguration& storages) {
    // Equal bounds pin the value: a sheet that says 6 still gives 4 storages. The other pinned
    // counts below work in the same way.
    columns.Count("ReceiverModelCount", storages.PlatformModelCount, {.clampMin = 4, .clampMax = 4});
    ReadCargoTypes(columns, "ReceiverCargoType", storages.ReceiverCargoTypes, CargoKind::Crate);
    columns("ReceiverUpdateLevel", storages.PlatformIndexCollection);
    columns("ReceiverUpgradeCost", storages.PlatformUpdateCost);
    // The upper bound is 2 * 4 * 3 = 24, so a capacity of 30 is cut to 24, the most that the model
    // has places for.
    columns.Count("ReceiverCargoPositions", storages.CargoCapacity, {.clampMin = 0, .clampMax = MostStoredCrates});
    columns("ReceiverModelVariant", storages.PlatformLevelVariant, {.clampMin = 0, .clampMax = 2});
}

void DescribePlatforms(state::Columns& columns, ProducingPlatformConfiguration& platforms) {
    columns.Count("ProviderModelCount", platforms.ProviderModelCount, {.clampMin = 2, .clampMax = 2});
    columns.Count("ProviderRequiredCargoCount", platforms.ProviderRequiredCargoCount, {.clampMin = 4, .clampMax = 4});
    // Zero is allowed: packing then ends at the first update after the last crate has arrived.
    columns("ProviderLoadingDurationSeconds", platforms.ProviderLoadingDuration, NotNegative<float>);
    // One row per platform. If rows are missing, the platform logs an error and falls back to the
    // last row.
    columns("ProviderUnlockCurrency", platforms.UnlockPrices);
    columns("ProviderCargoRewardPlatformBonus", platforms.CargoRewardPlatformBonus);
    columns("ProviderCargoRewardManualBonus", platforms.CargoRewardManualBonus);
    ReadCargoTypes(columns, "ProviderCargoType", platforms.ProviderCargoTypes, CargoKind::Container);
}

void DescribeConveyor(state::Columns& columns, CargoTransferConveyorConfiguration& conveyor) {
    columns.Count("TransferConveyorModelCount", conveyor.TransferConveyorModelCount, {.clampMin = 1, .clampMax = 1});
    columns.Count("TransferConveyorSlotsCount", conveyor.TransferConveyorSlotsCount, {.clampMin = 5, .clampMax = 5});
    columns("TransferConveyorOneStepDuration", conveyor.TransferConveyorOneStepDuration, NotNegative<float>);
    columns("TransferConveyorIssueCargoCount", conveyor.TransferIssueCargoCount, NotNegative<int>);
    columns("TransferRewardCurrency", conveyor.TransferRewardCurrency);
    columns("TransferManualRewardCurrency", conveyor.TransferManualRewardCurrency);
}

} // namespace

void LogisticsCentreConfiguration::Describe(state::Columns& columns) {
    SegmentConfiguration::Describe(columns);
    DescribeView(columns, "SegmentLogisticsCentreSegmentPrefab");
    DescribeStorages(columns, Storages);
    DescribePlatforms(columns, Platforms);
    DescribeConveyor(columns, Conveyor);
    // The platforms pack the stored crates, and the conveyor carries what they pack: one reading serves all three.
    Platforms.ReceiverCargoTypes = Storages.ReceiverCargoTypes;
    // These copies must stay below the reads that fill their sources; further up they would copy
    // lists that are still empty.
    Conveyor.ProviderCargoTypes = Platforms.ProviderCargoTypes;
    BoxCranes.Describe(columns);
    // Both kinds of crane share one configuration type, so the method called here is what selects
    // the container cranes' columns.
    ContainerCranes.DescribeContainerCranes(columns);
}

} // namespace quayvale::cargo
