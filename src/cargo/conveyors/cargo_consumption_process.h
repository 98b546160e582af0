#pragma once

#include "cargo/core/cargo_fwd.h"

namespace quayvale::cargo {

/// One piece of cargo on its way into a warehouse or through a tube.
struct CargoConsumptionProcess {
    explicit CargoConsumptionProcess(CargoPtr cargo);

    bool IsFinished() const { return Progress >= 1; }

    CargoPtr CargoModel;
    float Progress = 0;
};

} // namespace quayvale::cargo
