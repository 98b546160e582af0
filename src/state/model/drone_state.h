#pragma once

#include "state/model/level_state.h"

#include <string>
#include <string_view>

namespace quayvale::state {

/// One particular drone: its kind, and a number that tells it from the others of that kind. The kind is kept as it
/// was given, for the profile stores it so, and an empty one reads as the default kind.
class DroneIdentity {
public:
    static constexpr std::string_view DefaultConfgirationId = "DefaultDrone";

    DroneIdentity() = default;
    DroneIdentity(std::string_view configurationId, int id) : Id(id), _configurationId(configurationId) {}

    const std::string& ConfigurationId() const {
        static const std::string defaultId(DefaultConfgirationId);
        return _configurationId.empty() ? defaultId : _configurationId;
    }
    /// The kind as it was given, which may be empty.
    const std::string& StoredConfigurationId() const { return _configurationId; }
    void SetConfigurationId(std::string_view id) { _configurationId = id; }

    bool operator==(const DroneIdentity& other) const {
        return ConfigurationId() == other.ConfigurationId() && Id == other.Id;
    }

    int Id = 0;

private:
    std::string _configurationId{DefaultConfgirationId};
};

struct DroneState {
    bool IsUnlocked = false;
    DroneIdentity Identity;
    state::LevelState LevelState;
};

} // namespace quayvale::state
