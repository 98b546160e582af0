#pragma once

#include "cargo/core/cargo_view_configuration.h"

namespace quayvale::cargo {

/// Reads the looks of the cargo types from the two assets that list them. Of two entries for a type, the first counts.
class CargoViewConfigurationProvider final : public ICargoViewConfigurationProvider {
public:
    const CargoGroupConfiguration& GetGroupConfiguration(std::string_view type) override;
    const CargoAssetConfiguration& GetViewConfiguration(std::string_view group) override;

private:
    const std::vector<CargoGroupConfiguration>* _groups = nullptr;
    const std::vector<CargoAssetConfiguration>* _assets = nullptr;
};

} // namespace quayvale::cargo
