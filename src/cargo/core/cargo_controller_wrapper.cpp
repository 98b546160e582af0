/*
 * Forwards calls to the wrapped ICargoController and adds the segment's manual drag bonus to newly
 * created cargo. Both creation methods pass their result through WithManualBonus; the other
 * methods forward unchanged, so a type change does not add the bonus again. Both constructor
 * arguments are kept by reference and must outlive the wrapper.
 */
#include "cargo/core/cargo_controller_wrapper.h"

#include "cargo/core/cargo.h"
#include "cargo/core/cargo_configuration.h"

namespace quayvale::cargo {

CargoControllerWrapper::CargoControllerWrapper(ICargoController& cargoController,
                                               const CargoConfiguration& configuration)
    : _cargoController(cargoController), _configuration(configuration) {}

CargoList CargoControllerWrapper::Models() const {
    // Lists whatever the wrapped controller holds, not just what was created through this wrapper.
    return _cargoController.Models();
}

CargoPtr CargoControllerWrapper::CreateCargoBalanced(const CargoCounts& counts, bool canCreateSpecial) {
    return WithManualBonus(_cargoController.CreateCargoBalanced(counts, canCreateSpecial));
}

CargoPtr CargoControllerWrapper::CreateCargoModel(const std::string& cargoType, bool canCreateSpecial) {
    return WithManualBonus(_cargoController.CreateCargoModel(cargoType, canCreateSpecial));
}

CargoPtr CargoControllerWrapper::ChangeCargoTypeTo(const CargoPtr& cargo, const std::string& newType) {
    return _cargoController.ChangeCargoTypeTo(cargo, newType);
}

CargoPtr CargoControllerWrapper::MarkCargoAsUnSpecial(const CargoPtr& cargo) {
    return _cargoController.MarkCargoAsUnSpecial(cargo);
}

std::unique_ptr<ICargoController> WithManualDeliveryBonus(ICargoController& cargoController,
                                                          const CargoConfiguration& configuration) {
    return std::make_unique<CargoControllerWrapper>(cargoController, configuration);
}

CargoPtr CargoControllerWrapper::WithManualBonus(CargoPtr cargo) const {
    // CargoController dispatches its created signal before it returns, so this value is added only
    // after that dispatch.
    cargo->AddValue({_configuration.CargoManualDragReward, state::ValueModifierContext::ManualDragBonus});
    return cargo;
}

} // namespace quayvale::cargo
