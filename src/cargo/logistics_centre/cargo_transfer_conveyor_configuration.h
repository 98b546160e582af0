#pragma once

#include "state/model/currency.h"

#include <string>
#include <vector>

namespace quayvale::cargo {

/// What a centre's sheet says about its step conveyor, in the columns that begin with "Transfer".
struct CargoTransferConveyorConfiguration {
    int TransferConveyorModelCount = 0;
    int TransferConveyorSlotsCount = 0;
    float TransferConveyorOneStepDuration = 0;
    state::Currency TransferRewardCurrency;
    state::Currency TransferManualRewardCurrency;
    /// This many containers on the conveyor are a jam.
    int TransferIssueCargoCount = 0;
    std::vector<std::string> ProviderCargoTypes;
};

} // namespace quayvale::cargo
