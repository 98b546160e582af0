#pragma once

#include "engine/core/math.h"

#include <optional>

// What the driver reads from the running game. Nothing here changes it.

namespace quayvale::state {
class GameState;
}

namespace quayvale::driver {

/// Nothing until the profile has been loaded.
const state::GameState* LoadedGameState();
/// Nothing while the game loads, and on the world map.
std::optional<int> ShownLocation();

/// Where to tap to accept the consent prompt, if it is shown.
std::optional<Vec2> ConsentButton();
bool IsQuitPromptShown();

} // namespace quayvale::driver
