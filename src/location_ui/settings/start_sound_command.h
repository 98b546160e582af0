#pragma once

#include "framework/mvc/command.h"
#include "shell/services/sound.h"
#include "shell/services/sound_signals.h"
#include "state/model/game_state.h"

namespace quayvale::location_ui {

/// Starts the music and applies the saved sound switches, when a location starts.
class StartSoundCommand final : public Command {
public:
    void Execute() override;

private:
    Inject<shell::IMusicPlayer> _music{this};
    Inject<state::IGameState> _gameState{this};
    Inject<shell::SoundStateChangedSignal> _soundStateChanged{this};
};

} // namespace quayvale::location_ui
