#pragma once

#include "engine/core/math.h"
#include "framework/mvc/context.h"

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

/// These three are for a game that has booted.
int LocationCount();
MVCSSContext& LocationContext(int index);
template <class T>
T& Service(MVCSSContext& location) {
    return location.Binder().GetInstance<T>();
}

/// Where to tap to accept the consent prompt, if it is shown.
std::optional<Vec2> ConsentButton();
bool IsQuitPromptShown();

} // namespace quayvale::driver
