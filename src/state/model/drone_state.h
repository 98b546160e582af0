#pragma once

#include "state/model/level_state.h"

#include <string>
#include <string_view>

namespace quayvale::state {

/// One particular drone: its kind, and a number that tells it from the others of that kind.
class DroneIdentity {
public:
    static constexpr std::string_view DefaultConfgirationId = "DefaultDrone";

    DroneIdentity() = default;
    DroneIdentity(std::string_view configurationId, int id) : Id(id) { SetConfigurationId(configurationId); }

    const std::string& ConfigurationId() const { return _configurationId; }
    /// No kind means the default one.
    void SetConfigurationId(std::string_view id) { _configurationId = id.empty() ? DefaultConfgirationId : id; }

    bool operator==(const DroneIdentity&) const = default;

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
