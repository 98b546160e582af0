#pragma once

#include <filesystem>
#include <string>

namespace quayvale::state {

/// What a game that stops because another game plays its profile tells the player in a window of its own, in lines
/// that a small one holds. It speaks the language that the game on screen would: the saved game's, or for a new
/// player the device's. It only reads the folders: the other game owns them.
std::string SecondGameMessage(const std::filesystem::path& dataFolder, const std::filesystem::path& assetsFolder,
                              std::string_view deviceLanguage);

} // namespace quayvale::state
