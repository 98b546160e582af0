/*
 * Builds a process around one piece of cargo and throws on null, testing the member because the
 * parameter was moved from.
 */
#include "cargo/conveyors/cargo_consumption_process.h"

#include <stdexcept>

namespace quayvale::cargo {

CargoConsumptionProcess::CargoConsumptionProcess(CargoPtr cargo) : CargoModel(std::move(cargo)) {
    if (CargoModel == nullptr) {
        throw std::invalid_argument("CargoConsumptionProcess: cargo is missing");
    }
}

} // namespace quayvale::cargo
