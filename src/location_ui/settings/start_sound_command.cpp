/*
 * Starts the music clip whatever the switches say, then sends out both saved switches.
 */
#include "location_ui/settings/start_sound_command.h"

namespace quayvale::location_ui {

void StartSoundCommand::Execute() {
    _music->PlayMusicClip();
    _soundStateChanged->Dispatch(_gameState->UserSettingsState.SfxEnabled, _gameState->UserSettingsState.MusicEnabled);
}

} // namespace quayvale::location_ui
