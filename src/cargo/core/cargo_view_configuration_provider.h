#pragma once

#include "cargo/core/cargo_view_configuration.h"

#include <set>

namespace quayvale::cargo {

/// The cargo groups, which are also the list of every cargo type there is. None when their asset is missing.
const std::vector<CargoGroupConfiguration>* FindCargoGroups();

/// Reads the looks of the cargo types from the two assets that list them. Of two entries for a type, the first counts.
/// A type or group that they do not list looks like the first one listed, and is reported once.
class CargoViewConfigurationProvider final : public ICargoViewConfigurationProvider {
public:
    const CargoGroupConfiguration& GetGroupConfiguration(std::string_view type) override;
    const CargoAssetConfiguration& GetViewConfiguration(std::string_view group) override;
    std::span<const CargoAssetConfiguration> ViewConfigurations() override;

private:
    const std::vector<CargoAssetConfiguration>& Assets();
    template <class Entry>
    const Entry& Find(const std::vector<Entry>& entries, std::string Entry::*key, std::string_view name,
                      std::string_view path);

    const std::vector<CargoGroupConfiguration>* _groups = nullptr;
    const std::vector<CargoAssetConfiguration>* _assets = nullptr;
    std::set<std::string, std::less<>> _reported;
};

} // namespace quayvale::cargo
