#pragma once

#include "state/model/level_state.h"

#include <string>
#include <string_view>

namespace quayvale::state {

/// One particular drone: its kind, and a number that tells it from the others of that kind. The profile keeps the kind
/// as it was given, and a kind that is missing or empty becomes the default one once it is asked for, and is saved so.
class DroneIdentity {
public:
    static constexpr std::string_view DefaultConfgirationId = "DefaultDrone";

    DroneIdentity() = default;
    DroneIdentity(std::string_view configurationId, int id) : Id(id), _configurationId(configurationId) {}

    const std::string& ConfigurationId() const {
        if (_configurationId.empty()) {
            _configurationId = DefaultConfgirationId;
        }
        return _configurationId;
    }
    /// The kind as it was given, or as it was replaced when asked for.
    const std::string& StoredConfigurationId() const { return _configurationId; }
    void SetConfigurationId(std::string_view id) { _configurationId = id; }

    bool operator==(const DroneIdentity& other) const {
        return ConfigurationId() == other.ConfigurationId() && Id == other.Id;
    }

    int Id = 0;

private:
    mutable std::string _configurationId{DefaultConfgirationId};
};

struct DroneState {
    bool IsUnlocked = false;
    DroneIdentity Identity;
    state::LevelState LevelState;
};

} // namespace quayvale::state
