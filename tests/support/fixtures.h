#pragma once

#include <filesystem>
#include <string>

namespace quayvale::test {

/// A file or folder of the saved fixtures in tests/fixtures: `Fixture("damaged_profiles")`.
std::filesystem::path Fixture(const std::string& name);

/// Makes the data folder that of a player who has built up all three locations, leaving whatever else lies in it.
void CopyLateGame(const std::filesystem::path& dataFolder);
/// The late game's profile file as the game saved it.
std::string LateGameProfile();

} // namespace quayvale::test
