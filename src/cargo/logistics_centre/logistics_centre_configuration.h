#pragma once

#include "cargo/cranes/crane_configuration.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor_configuration.h"
#include "cargo/production/producing_platform_configuration.h"
#include "cargo/storage/cargo_storage_configuration.h"
#include "state/config/location_configuration.h"

namespace quayvale::cargo {

/// A "Segment_LogisticsCentre_Config" sheet. The counts are fixed by the hall's ground plan, whatever the sheet says.
struct LogisticsCentreConfiguration final : state::SegmentConfiguration {
    LogisticsCentreConfiguration() { SegmentViewAssetName = "Segment_View_LogisticsCentre_A"; }
    void Describe(state::Columns& columns) override;
    state::SegmentType Type() const override { return state::SegmentType::LogisticsCentre; }

    CargoStorageConfiguration Storages;
    ProducingPlatformConfiguration Platforms;
    CargoTransferConveyorConfiguration Conveyor;
    CraneConfiguration BoxCranes;
    CraneConfiguration ContainerCranes;
};

} // namespace quayvale::cargo
