#include "state/config/constants_configuration.h"

#include "state/config/columns.h"

namespace quayvale::state {

const ConfigurationType<ConstantsConfiguration, IConstantsConfiguration, IIdleGainsConfiguration>
    constantsSheet("Constants_Config");

void ConstantsConfiguration::Describe(Columns& columns) {
    columns("CargoSpecialCargo", SpecialCargoSpawnFrequency);
    columns("CurrencyManualDrop", CurrencyManualDrop);
    columns("IdleGainsMaxTime", IdleGainsMaxTimeInHours);
    columns("IdleGainsMinSpawnPopup", IdleGainsMinSpawnPopup);
    columns("LoadingAdLoadingExtraTimeSeconds", LoadingAdLoadingExtraTime);
    columns("LocationsCount", LocationsCount);
    columns("IssuesShowLogisticStorageFull", IssuesShowLogisticStorageFull);
    columns("IssuesShowLogisticConveyorFull", IssuesShowLogisticConveyorFull);
    columns("IssuesShowTrainCargoFull", IssuesShowTrainCargoFull);
    columns("IssuesShowLogisticCenterCraneIdle", IssuesShowLogisticCenterCraneIdle);
    columns("CurrencyLoadShow", CurrencyLoadShow);
}

} // namespace quayvale::state
