#pragma once

#include "engine/platform/application.h"

namespace quayvale::inline engine {

/// The game's folder among the user's XDG data. Throws if the user has no home.
std::filesystem::path DefaultDataFolder();

/// Runs the game in a window until that is closed, the game quits or the process is asked to end.
/// Throws if there is no display to open it on.
void RunOnDesktop(const ApplicationOptions& options, const Vec2& windowSize);

} // namespace quayvale::inline engine
