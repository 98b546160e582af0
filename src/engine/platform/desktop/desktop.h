#pragma once

#include "engine/platform/application.h"

namespace quayvale::inline engine {

/// The folder of this name among the user's XDG data. Throws if the user has no home.
std::filesystem::path DefaultDataFolder(std::string_view name);

/// The user's language as the environment names it, such as "pt_BR"; "en" where it names none.
std::string DesktopLanguage();

/// Runs the game in a window of this title until that is closed, the game quits or the process is asked to end.
/// Throws if there is no display to open it on, and `DataFolderInUse`, before any window opens, if another game is
/// running on the data folder.
void RunOnDesktop(const ApplicationOptions& options, const Vec2& windowSize, const std::string& title);

/// Tells the player something that stops the game, in a small window of its own with a button to close it, and waits
/// for that. Answers false where there is no screen to show it on.
bool ShowStopMessage(const std::string& title, const std::string& message);

} // namespace quayvale::inline engine
