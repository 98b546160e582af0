#include "engine/core/files.h"
#include "state/model/game_state.h"
#include "state/profile/profile_repository.h"
#include "state/profile/profile_serializer.h"
#include "support/game_test.h"

#include <deque>

namespace quayvale::test {
namespace {

using DamagedProfileTest = GameTest;

/// Profiles that the profile fuzzer made out of the shipped ones. Each is damaged somewhere, and each still reads.
std::vector<std::filesystem::path> DamagedProfiles(const std::filesystem::path& assets) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "../tests/fixtures/damaged_profiles")) {
        files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

TEST_F(DamagedProfileTest, ADamagedProfileThatLoadsAlsoStartsTheGame) {
    const state::ProfileSerializerXml serializer;
    const std::vector<std::filesystem::path> profiles = DamagedProfiles(options.assetsFolder);
    ASSERT_THAT(profiles, testing::Not(testing::IsEmpty()));
    // Each start has a data folder of its own, so that the save on quitting one leaves the next profile alone.
    std::deque<TemporaryFolder> folders;
    for (const std::filesystem::path& profile : profiles) {
        SCOPED_TRACE(profile.filename().string());
        const std::string text = ReadFile(profile).value();
        const std::optional<std::string> xml = state::ProfileXmlOf(serializer, text);
        ASSERT_TRUE(xml.has_value());
        const std::shared_ptr<state::GameState> stored = serializer.Deserialize(*xml);

        options.dataFolder = folders.emplace_back().Path();
        ReplaceFile(options.dataFolder / "Profile/PlayerProfile.qvx", text);
        logged.clear();
        EXPECT_NO_THROW(Boot());

        if (!stored->PlayfieldStates.empty()) {
            EXPECT_EQ(Saved().MetaInformationState.CreationTimestamp, stored->MetaInformationState.CreationTimestamp)
                << "The game started as a new player";
        }
        EXPECT_FALSE(std::ranges::any_of(logged, [](const LogEntry& entry) {
            return entry.level >= LogLevel::Assertion;
        })) << "An exception escaped to the frame loop";
        TakeErrors();
    }
    application->Shutdown();
}

} // namespace
} // namespace quayvale::test
