#pragma once

#include "framework/common/ratio.h"
#include "state/config/configuration.h"
#include "state/model/currency.h"

namespace quayvale::state {

struct IIdleGainsConfiguration {
    /// The longest time away that is paid for.
    float IdleGainsMaxTimeInHours = 0;
    /// The smallest gain that is worth a popup.
    std::int64_t IdleGainsMinSpawnPopup = 0;
};

struct IConstantsConfiguration {
    /// The chance that a new piece of cargo is special.
    Ratio SpecialCargoSpawnFrequency;
    Currency CurrencyManualDrop;
    /// Seconds that the end of loading may wait for analytics and a rewarded video.
    std::int64_t LoadingAdLoadingExtraTime = 1;
    int LocationsCount = 1;
    bool IssuesShowLogisticStorageFull = true;
    bool IssuesShowLogisticConveyorFull = true;
    bool IssuesShowTrainCargoFull = true;
    bool IssuesShowLogisticCenterCraneIdle = true;
    /// Whether vehicles are labelled with the worth of their cargo.
    bool CurrencyLoadShow = false;
};

/// "Constants_Config": the figures that belong to no one segment.
struct ConstantsConfiguration final : IConfigurationSingleton, IConstantsConfiguration, IIdleGainsConfiguration {
    void Describe(Columns& columns) override;
};

} // namespace quayvale::state
