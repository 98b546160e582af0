#pragma once

#include "state/config/configuration_provider.h"

#include <variant>

namespace quayvale::state {

class GameState;
class ParsedConfigurationCollection;

struct LoadProfileInstructions {
    bool ForceNewProfile = false;
};

/// A game state that is handed over, as an object or else as its XML. Nothing of such a run is saved.
struct InjectedStateInstructions {
    std::shared_ptr<state::GameState> GameState{};
    std::optional<std::string> SerializedGameState{};
};

struct LoadConfigurationFromRepoInstructions {
    ConfigSource Source = ConfigSource::RemoteDev;
};

struct InjectedConfigurationInstructions {
    std::shared_ptr<ParsedConfigurationCollection> ConfigurationCollection;
};

/// Where the start-up gets the saved game and the sheets from: it loads them, or a test hands them over.
struct InitializationInstructions {
    bool LoadsProfile() const { return std::holds_alternative<LoadProfileInstructions>(StateIniInstruction); }

    bool LoadsConfiguration() const {
        return std::holds_alternative<LoadConfigurationFromRepoInstructions>(ConfigurationInstruction);
    }

    std::variant<LoadProfileInstructions, InjectedStateInstructions> StateIniInstruction{};
    std::variant<LoadConfigurationFromRepoInstructions, InjectedConfigurationInstructions> ConfigurationInstruction{};
};

} // namespace quayvale::state
