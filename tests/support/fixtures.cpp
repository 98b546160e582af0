/*
 * Finds the test fixtures beside the assets folder and hands out the late game, as a copied folder
 * or as the stored text of its profile.
 */
#include "support/fixtures.h"

#include "engine/core/files.h"
#include "engine/platform/application.h"

#include <fmt/format.h>

namespace quayvale::test {

std::filesystem::path Fixture(const std::string& name) {
    return FindAssetsFolder().parent_path() / "tests/fixtures" / name;
}

void CopyLateGame(const std::filesystem::path& dataFolder) {
    // Files of the same name are replaced; others in the folder stay.
    std::filesystem::copy(Fixture("late_game"), dataFolder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

std::string LateGameProfile() {
    const std::filesystem::path file = Fixture("late_game/Profile/PlayerProfile.qvx");
    std::optional<std::string> stored = ReadFile(file);
    if (!stored) {
        throw std::runtime_error(fmt::format("cannot read the profile {}", file.string()));
    }
    return std::move(*stored);
}

} // namespace quayvale::test
