#pragma once

#include "cargo/core/cargo_services.h"

namespace quayvale::cargo {

struct CargoConfiguration;

/// A segment's way to the location's cargo factory. What it creates carries the segment's bonus for a delivery by hand.
class CargoControllerWrapper final : public ICargoController {
public:
    CargoControllerWrapper(ICargoController& cargoController, const CargoConfiguration& configuration);

    CargoList Models() const override;
    CargoPtr CreateCargoBalanced(const CargoCounts& counts, bool canCreateSpecial) override;
    CargoPtr CreateCargoModel(const std::string& cargoType, bool canCreateSpecial) override;
    CargoPtr ChangeCargoTypeTo(const CargoPtr& cargo, const std::string& newType) override;
    CargoPtr MarkCargoAsUnSpecial(const CargoPtr& cargo) override;

private:
    CargoPtr WithManualBonus(CargoPtr cargo) const;

    ICargoController& _cargoController;
    const CargoConfiguration& _configuration;
};

} // namespace quayvale::cargo
