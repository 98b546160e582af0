#pragma once

#include "engine/core/enum.h"

#include <optional>
#include <string>
#include <vector>

namespace quayvale::cargo {

BOOST_DEFINE_ENUM_CLASS(DroneSpecialAbilityType, None, FlyingSpeed, ScanningTime, SCEarning, ToolsFinding, RPEarning,
                        CraneSpeed, TruckSpeed)

/// The catalogue of drones: the columns of "Drones_Config", with a row for each kind. The first four letters of an id
/// name its family.
struct IDroneInventoryConfiguration {
    std::vector<std::string> DroneId;
    std::vector<std::string> DroneCanBeFuzedWith;
    std::vector<std::string> DroneFuzedResultId;
    std::vector<int> DroneStars;
    std::vector<std::string> DroneDescriptionLocaKey;
    std::vector<std::string> DroneNameLocaKey;
    std::vector<std::string> DroneViewName;
    std::vector<DroneSpecialAbilityType> DroneSpecialAbility;
    std::vector<float> DroneSpecialAbilityParameter1;
    std::vector<float> DroneSpecialAbilityParameter2;
    std::vector<std::string> DroneSpecialAbilityLocaKey;

    /// The row of a kind. A row that some column does not reach counts as not listed.
    std::optional<int> DroneIdIndexMap(std::string_view id) const;
    /// The text key of a kind's name; empty for one that is not listed.
    std::string GetName(std::string_view id) const;
};

} // namespace quayvale::cargo
