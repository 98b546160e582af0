/*
 * Reads the catalogue of drones from its sheet and finds its rows by id. The columns are parallel
 * lists, and one row number is used for all of them. So repeated ids are dropped from every column
 * together, and a row is handed out only if each column reaches it.
 */
#include "cargo/drones/drone_inventory_configuration.h"

#include "state/config/columns.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

struct DroneInventoryConfiguration final : state::IConfigurationSingleton, IDroneInventoryConfiguration {
    void Describe(state::Columns& columns) override {
        columns("DroneId", DroneId);
        columns("DroneCanBeFuzedWith", DroneCanBeFuzedWith);
        columns("DroneFuzedResultId", DroneFuzedResultId);
        columns("DroneStars", DroneStars, NotNegative<int>);
        columns("DroneDescriptionLocaKey", DroneDescriptionLocaKey);
        columns("DroneNameLocaKey", DroneNameLocaKey);
        columns("DroneViewName", DroneViewName);
        columns("DroneSpecialAbility", DroneSpecialAbility);
        columns("DroneSpecialAbilityParameter1", DroneSpecialAbilityParameter1);
        columns("DroneSpecialAbilityParameter2", DroneSpecialAbilityParameter2);
        columns("DroneSpecialAbilityLocaKey", DroneSpecialAbilityLocaKey);
        // A column that is added above has to be named here too, or its rows would no longer line
        // up with the ids once a repeated one is dropped.
        columns.KeepFirstOfEachId("DroneId", DroneId, DroneCanBeFuzedWith, DroneFuzedResultId, DroneStars,
                                  DroneDescriptionLocaKey, DroneNameLocaKey, DroneViewName, DroneSpecialAbility,
                                  DroneSpecialAbilityParameter1, DroneSpecialAbilityParameter2,
                                  DroneSpecialAbilityLocaKey);
    }
};

const state::ConfigurationType<DroneInventoryConfiguration, IDroneInventoryConfiguration> dronesSheet("Drones_Config");

} // namespace

std::optional<int> IDroneInventoryConfiguration::DroneIdIndexMap(std::string_view id) const {
    // With five ids but only four star counts there are four complete rows, and the fifth id
    // counts as not listed.
    const std::size_t completeRows =
        std::min({DroneId.size(), DroneCanBeFuzedWith.size(), DroneFuzedResultId.size(), DroneStars.size(),
                  DroneDescriptionLocaKey.size(), DroneNameLocaKey.size(), DroneViewName.size(),
                  DroneSpecialAbility.size(), DroneSpecialAbilityParameter1.size(),
                  DroneSpecialAbilityParameter2.size(), DroneSpecialAbilityLocaKey.size()});
    const auto row = static_cast<int>(std::ranges::find(DroneId, id) - DroneId.begin());
    // An unknown id gives the length of the id column, which is never below the number of complete
    // rows, so it needs no check of its own.
    return std::cmp_less(row, completeRows) ? std::optional(row) : std::nullopt;
}

std::string IDroneInventoryConfiguration::GetName(std::string_view id) const {
    const std::optional<int> row = DroneIdIndexMap(id);
    return row ? DroneNameLocaKey[*row] : std::string();
}

} // namespace quayvale::cargo
