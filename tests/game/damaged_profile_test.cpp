#include "driver/autoplay/autoplayer.h"
#include "engine/core/files.h"
#include "state/model/game_state.h"
#include "state/profile/base64.h"
#include "state/profile/profile_files.h"
#include "state/profile/profile_repository.h"
#include "state/profile/profile_serializer.h"
#include "support/fixtures.h"
#include "support/game_test.h"

#include <deque>

namespace quayvale::test {
namespace {

using DamagedProfileTest = GameTest;

/// Profiles that the profile fuzzer made out of the shipped ones. Each is damaged somewhere, and each still reads.
std::vector<std::filesystem::path> DamagedProfiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Fixture("damaged_profiles"))) {
        files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

TEST_F(DamagedProfileTest, ADamagedProfileThatLoadsAlsoStartsTheGame) {
    const state::ProfileSerializerXml serializer;
    const std::vector<std::filesystem::path> profiles = DamagedProfiles();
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
        // What the game makes of the profile's own faults.
        AllowErrors(testing::AnyOf(testing::HasSubstr("saved"), testing::HasSubstr("profile"),
                                   testing::HasSubstr("configuration for type")));
    }
    application->Shutdown();
}

TEST_F(DamagedProfileTest, ANewPlayerPlaysOnBesideTwoUnreadableFilesWhichAreKeptAsTheyWere) {
    const std::filesystem::path folder = dataFolder.Path() / "Profile";
    const std::string fixture = LateGameProfile();
    // The late game cut short, and as a later version might have saved it, with a kind of segment unknown here.
    const std::string damaged[]{
        fixture.substr(0, fixture.size() / 2),
        state::EncodeBase64(ReplaceAll(state::DecodeBase64(fixture).value(), "TeaserSegmentPersistentState",
                                       "FerrySegmentPersistentState")),
    };
    ReplaceFile(folder / state::ProfileFiles::FileNameProfile, damaged[0]);
    ReplaceFile(folder / state::ProfileFiles::FileNameProfileBackup, damaged[1]);
    const std::filesystem::path kept[]{
        folder / fmt::format("{}.unreadable", state::ProfileFiles::FileNameProfile),
        folder / fmt::format("{}.unreadable", state::ProfileFiles::FileNameProfileBackup),
    };

    Boot();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Deserialize primary profile"),
                                                   testing::HasSubstr("Deserialize backup profile")));
    EXPECT_EQ(Balance("HC"), 0) << "The game did not start as a new player";
    const Ticks started = Saved().MetaInformationState.CreationTimestamp;

    // An hour of play, or a third of one under the sanitizers, with a restart before its last part.
    const double hour = IsSanitized ? 1200 : 3600;
    driver::Autoplayer(Player()).Play(hour / 3);
    Player().Wait(hour / 2);
    const std::vector<std::string> firstRun = TakeErrors();
    Boot(600);
    // The profile keeps whole seconds.
    EXPECT_EQ(Saved().MetaInformationState.CreationTimestamp / TicksPerSecond, started / TicksPerSecond)
        << "The restart lost the new player's save";
    driver::Autoplayer(Player()).Play(hour / 6);
    application->Shutdown();

    EXPECT_THAT(firstRun, testing::ElementsAre(testing::AllOf(testing::HasSubstr(kept[0].string() + " and "),
                                                              testing::EndsWith(kept[1].string()))));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(ReadFile(kept[0]), damaged[0]);
    EXPECT_EQ(ReadFile(kept[1]), damaged[1]);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    EXPECT_THAT(files,
                testing::UnorderedElementsAre(folder / state::ProfileFiles::FileNameProfile,
                                              folder / state::ProfileFiles::FileNameProfileBackup, kept[0], kept[1]));
}

} // namespace
} // namespace quayvale::test
