#include "state/config/constants_configuration.h"

#include "state/config/columns.h"

namespace quayvale::state {

const ConfigurationType<ConstantsConfiguration, IConstantsConfiguration, IIdleGainsConfiguration>
    constantsSheet("Constants_Config");

void ConstantsConfiguration::Describe(Columns& columns) {
    columns("CargoSpecialCargo", SpecialCargoSpawnFrequency);
    columns("CurrencyManualDrop", CurrencyManualDrop);
    columns("IdleGainsMaxTime", IdleGainsMaxTimeInHours, NotNegative<float>);
    // The popup offers to double what was earned, which must be something.
    columns("IdleGainsMinSpawnPopup", IdleGainsMinSpawnPopup, {.clampMin = 0});
    columns("LoadingAdLoadingExtraTimeSeconds", LoadingAdLoadingExtraTime);
    columns("LocationsCount", LocationsCount, {.meaningfulMin = 1});
    columns("IssuesShowLogisticStorageFull", IssuesShowLogisticStorageFull);
    columns("IssuesShowLogisticConveyorFull", IssuesShowLogisticConveyorFull);
    columns("IssuesShowTrainCargoFull", IssuesShowTrainCargoFull);
    columns("IssuesShowLogisticCenterCraneIdle", IssuesShowLogisticCenterCraneIdle);
    columns("CurrencyLoadShow", CurrencyLoadShow);
}

} // namespace quayvale::state
