// The player's progress under random input, kills, a full disk and hours of play. Each test runs briefly here, and at
// length through tools/safety.sh, which sets the sizes below in the environment.

#include "driver/autoplay/autoplayer.h"
#include "driver/builder.h"
#include "driver/monkey.h"
#include "driver/status.h"
#include "engine/core/files.h"
#include "game/driver_process.h"
#include "game/long_runs.h"
#include "state/model/game_state.h"
#include "state/profile/base64.h"
#include "state/profile/profile_files.h"
#include "state/profile/profile_repository.h"
#include "state/profile/profile_serializer.h"
#include "state/profile/time_texts.h"
#include "support/fixtures.h"
#include "support/game_test.h"
#include "support/immutable_file.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <set>
#include <thread>

namespace quayvale::test {
namespace {

using namespace std::chrono_literals;

// Random input

enum class Progress { New, Middle, Late };

class MonkeyTest : public GameTest, public testing::WithParamInterface<Progress> {
protected:
    /// As when the phone is put away, and taken out again later.
    void Suspend(double seconds) {
        application->SetPaused(true);
        Player().Away(seconds);
        application->SetPaused(false);
    }
};

TEST_P(MonkeyTest, RandomInputWithSuspensionsAndRestartsBreaksNothing) {
    const int inputs = SizeFromEnvironment("QUAYVALE_MONKEY_INPUTS", 900) / 3;
    Random random(Seed() * 3 + static_cast<std::uint64_t>(GetParam()));
    SCOPED_TRACE(fmt::format("seed {}", Seed()));
    if (GetParam() == Progress::Late) {
        CopyLateGame(dataFolder.Path());
    }
    Boot(TicksToSeconds(TicksPerHour));
    if (GetParam() == Progress::Middle) {
        driver::BuildEverything(Player(), 3);
    }

    // Back in the same second, after a minute, a night, a long holiday, and with the clock set back.
    const std::array awayTimes{0.0, 60.0, 8 * 3600.0, 30 * 86400.0, -3600.0};
    for (int played = 0; played < inputs;) {
        const int burst = std::min(inputs - played, random.Range(20, 150));
        driver::PlayMonkey(Player(), random, burst);
        played += burst;
        ASSERT_FALSE(Player().HasQuit()) << "after " << played << " inputs";
        ASSERT_EQ(Player().TakeMeasures().exceptions, 0) << "after " << played << " inputs";

        const double away = random.Pick(awayTimes);
        switch (random.Range(0, 3)) {
        case 0: Suspend(away); break;
        case 1: Boot(away); break;
        default: break;
        }
    }
}

std::string NameOf(const testing::TestParamInfo<Progress>& info) {
    constexpr std::array names{"New", "Middle", "Late"};
    return names.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values(Progress::New, Progress::Middle, Progress::Late), NameOf);

// Kills and a full disk

/// Every file below the folder, by its path within it: its bytes, and when it was last written.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>>
FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // A link that leads round in a circle is no file.
        std::error_code error;
        if (entry.is_regular_file(error)) {
            contents[entry.path().lexically_relative(folder).string()] = {ReadTextFile(entry.path()).value_or(""),
                                                                          entry.last_write_time()};
        }
    }
    return contents;
}

/// What a run of the driver showed, line by line.
struct Outcome {
    std::vector<nlohmann::json> statuses;
    /// The moments of the saves that it reported as finished.
    std::vector<Ticks> saves;
    /// Saves that were due in the background, and those that the log reported as failed.
    int cuedSaves = 0;
    int failedSaves = 0;

    void Read(std::string_view line) {
        constexpr std::string_view finished = "ProfileController: Saved the game as of ";
        if (line.starts_with('{')) {
            statuses.push_back(nlohmann::json::parse(line));
        } else if (const std::size_t start = line.find(finished); start != std::string_view::npos) {
            line.remove_prefix(start + finished.size());
            saves.push_back(state::ParseTimestamp(line.substr(0, line.size() - 1)).value());
        }
        cuedSaves += Contains(line, "Triggering Game Save") ? 1 : 0;
        failedSaves += Contains(line, "exception while trying to save") ? 1 : 0;
    }
};

class SavedProgressTest : public GameTest {
protected:
    /// The games are drivers of their own, so this process keeps off their folder.
    SavedProgressTest() {
        StepAside(scratch.Path());
        CopyLateGame(dataFolder.Path());
    }

    /// Starts the driver on the data folder, an hour after the last save. A save that a kill cut off between its
    /// names is one that the game plays, so the clock starts after it too: otherwise the next save would be stamped
    /// before the one it follows, and the moments would no longer tell which save is the later.
    std::unique_ptr<DriverProcess> Play(const std::string& script, std::optional<rlim_t> fileLimit = {},
                                        const std::filesystem::path& folder = {}) {
        const std::filesystem::path scriptFile = scratch.Path() / "script";
        std::ofstream(scriptFile) << script;
        const std::optional<Ticks> last = std::max({SavedAt(primary), SavedAt(backup), SavedAt(unfinished)});
        return std::make_unique<DriverProcess>(
            std::vector<std::string>{"--data-dir", folder.empty() ? dataFolder.Path() : folder, "--now",
                                     IsoMoment(last.value() + TicksPerHour), scriptFile},
            fileLimit, isBoundByPermissions);
    }

    /// Reads what it shows until the condition holds.
    static void ReadUntil(DriverProcess& game, Outcome& seen, const std::function<bool()>& condition) {
        while (!condition()) {
            seen.Read(game.NextLine(120s).value());
        }
    }

    /// Reads the rest of what it shows, and waits for it to end.
    static Outcome Finish(DriverProcess& game, Outcome outcome = {}) {
        while (const std::optional<std::string> line = game.NextLine(120s)) {
            outcome.Read(*line);
        }
        game.Wait();
        return outcome;
    }

    /// As the game would read the file, and when it was saved; nothing if it is missing or damaged.
    std::optional<Ticks> SavedAt(std::string_view fileName) const {
        const std::optional<std::string> text = ReadTextFile(profileFolder / fileName);
        try {
            const std::optional<std::string> xml = text ? state::ProfileXmlOf(serializer, *text) : std::nullopt;
            return xml ? std::optional(serializer.Deserialize(*xml)->MetaInformationState.ModificationTimestamp)
                       : std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    std::optional<std::string> FileText(std::string_view fileName) const {
        return ReadTextFile(profileFolder / fileName);
    }

    static void ExpectTheLateGameLoaded(const Outcome& outcome) {
        ASSERT_FALSE(outcome.statuses.empty()) << "the driver did not boot";
        const nlohmann::json& booted = outcome.statuses.front();
        EXPECT_EQ(booted["segments_unlocked"], nlohmann::json::parse("[3, 4, 5]"));
        EXPECT_EQ(booted["errors"], 0);
        EXPECT_EQ(booted["exceptions"], 0);
    }

    state::ProfileSerializerXml serializer;
    TemporaryFolder scratch;
    std::filesystem::path profileFolder = dataFolder.Path() / "Profile";
    /// As a player's games are, even where the tests run as the system's administrator.
    bool isBoundByPermissions = false;
    const std::string primary{state::ProfileFiles::FileNameProfile};
    const std::string backup{state::ProfileFiles::FileNameProfileBackup};
    const std::string unfinished = primary + std::string(state::ProfileFiles::UnfinishedSuffix);
};

TEST_F(SavedProgressTest, AGameKilledAroundItsSavesComesBackWithTheLastOneOrANewer) {
    const int kills = SizeFromEnvironment("QUAYVALE_KILLS", IsSanitized ? 8 : 20);
    Random random(Seed());
    Ticks lastSave = SavedAt(primary).value();
    // Reads until the save is due, and answers when that was.
    const auto readUntilTheSave = [](DriverProcess& game, Outcome& seen, bool isAtQuit) {
        for (;;) {
            const std::optional<std::string> line = game.NextLine(120s);
            if (!line) {
                throw std::runtime_error("the driver ended or stalled before its save");
            }
            seen.Read(*line);
            if (isAtQuit ? line->starts_with('{') : Contains(*line, "Triggering Game Save")) {
                return std::chrono::steady_clock::now();
            }
        }
    };

    // Whole runs first, to time a save on this machine: the kills fall within twice the quickest of its cue.
    auto window = std::chrono::microseconds::max();
    for (int timing = 0; timing < 3; ++timing) {
        const auto game = Play("boot\nstatus\n");
        Outcome seen;
        const auto cue = readUntilTheSave(*game, seen, true);
        while (seen.saves.empty()) {
            seen.Read(game->NextLine(120s).value());
        }
        window = std::min(
            window, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - cue));
        lastSave = Finish(*game, seen).saves.back();
    }

    // Where the kills fell, as the files show it.
    std::map<std::string, int> outcomes;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("seed {}, round {}", Seed(), round));
        const auto roundStart = std::filesystem::file_time_type::clock::now();
        // Most kills fall around the save on quitting, which comes right after the status line; the others around
        // a timed save in the background, which takes much longer to reach.
        const bool isAtQuit = random.Range(0, 5) > 0;
        const auto game = Play(isAtQuit ? "boot\nstatus\n" : "boot\nstatus\nwait 100000\n");
        Outcome seen;
        std::this_thread::sleep_until(readUntilTheSave(*game, seen, isAtQuit) +
                                      std::chrono::microseconds(random.Range(0, 2 * Saturate<int>(window.count()))));
        game->Kill();
        seen = Finish(*game, seen);
        ExpectTheLateGameLoaded(seen);
        lastSave = seen.saves.empty() ? lastSave : seen.saves.back();

        const bool isPrimaryThere = std::filesystem::exists(profileFolder / primary);
        const std::optional<Ticks> left = isPrimaryThere ? SavedAt(primary) : SavedAt(backup);
        ASSERT_TRUE(left) << "no profile can be read";
        EXPECT_GE(*left, lastSave) << "the profile is older than the last finished save";
        const bool isNewSaveBegun = std::filesystem::exists(profileFolder / unfinished) &&
                                    std::filesystem::last_write_time(profileFolder / unfinished) >= roundStart;
        ++outcomes[game->Wait() == 0     ? "after the game had ended"
                   : !isPrimaryThere     ? "between the renames, leaving the backup"
                   : isNewSaveBegun      ? "while the new save was written"
                   : *left > lastSave    ? "after the new save, before its report"
                   : !seen.saves.empty() ? "after the new save and its report"
                                         : "before the new save began"];
        lastSave = std::max(*left, lastSave);
    }

    const Outcome last = Finish(*Play("boot\nstatus\n"));
    ExpectTheLateGameLoaded(last);
    EXPECT_EQ(last.saves.size(), 1u);
    std::cout << fmt::format("{} kills within {} ms of a save's cue; what each left:\n", kills,
                             2 * window.count() / 1000.0);
    for (const auto& [outcome, count] : outcomes) {
        std::cout << fmt::format("{:6}  {}\n", count, outcome);
    }
}

TEST_F(SavedProgressTest, AFullDiskLeavesTheProfileAsItWasAndTheGamePlaysOn) {
    // The first save moves the fixture to the backup.
    Finish(*Play("boot\n"));
    const std::optional<std::string> before[] = {FileText(primary), FileText(backup)};
    ASSERT_TRUE(before[0] && before[1]);

    const auto full = Play("boot\nstatus\nwait 110\nstatus\n", before[0]->size() / 2);
    const Outcome outcome = Finish(*full);
    EXPECT_EQ(full->Wait(), 0);
    ExpectTheLateGameLoaded(outcome);
    EXPECT_EQ(outcome.statuses.back()["exceptions"], 0);
    // A timed save and the one on quitting both fail, and the log tells of the failure once.
    EXPECT_GE(outcome.cuedSaves, 1);
    EXPECT_EQ(outcome.failedSaves, 1);
    EXPECT_THAT(outcome.saves, testing::IsEmpty());
    EXPECT_EQ(FileText(primary), before[0]);
    EXPECT_EQ(FileText(backup), before[1]);
    EXPECT_FALSE(std::filesystem::exists(profileFolder / unfinished));

    const Outcome roomAgain = Finish(*Play("boot\nstatus\n"));
    ExpectTheLateGameLoaded(roomAgain);
    EXPECT_EQ(roomAgain.saves.size(), 1u);
    EXPECT_NE(FileText(primary), before[0]);
}

// Two games on one data folder

TEST_F(SavedProgressTest, ASecondGameOnTheFolderSaysWhyAndStopsWhileTheFirstPlaysAndSavesOn) {
    isBoundByPermissions = true;
    const auto first = Play("boot\nstatus\nwait 100000\n");
    Outcome firstSeen;
    ReadUntil(*first, firstSeen, [&] { return !firstSeen.statuses.empty(); });
    // What a player's machine can do to a lock file beside the profile, a second data folder whose profile is the
    // first one's, the files of two data folders in one synced folder, and a folder that can be written but not read.
    const std::filesystem::path lockFile = dataFolder.Path() / "running.lock";
    const TemporaryFolder other;
    std::filesystem::create_symlink(profileFolder, other.Path() / "Profile");
    const TemporaryFolder synced;
    const TemporaryFolder linked;
    const std::pair<std::string_view, std::function<std::filesystem::path()>> ways[]{
        {"as it is", [&] { return dataFolder.Path(); }},
        {"a lock file deleted",
         [&] {
             std::filesystem::remove(lockFile);
             return dataFolder.Path();
         }},
        {"a link that leads nowhere at the lock file's name",
         [&] {
             std::filesystem::create_symlink("nowhere", lockFile);
             return dataFolder.Path();
         }},
        {"a link to itself at the lock file's name",
         [&] {
             std::filesystem::remove(lockFile);
             std::filesystem::create_symlink(lockFile.filename(), lockFile);
             return dataFolder.Path();
         }},
        {"another data folder", [&] { return other.Path(); }},
        {"the files of two data folders linked into one folder",
         [&] {
             std::filesystem::create_directory(linked.Path() / "Profile");
             for (const std::string& name : {primary, backup}) {
                 std::filesystem::rename(profileFolder / name, synced.Path() / name);
                 std::filesystem::create_symlink(synced.Path() / name, profileFolder / name);
                 std::filesystem::create_symlink(synced.Path() / name, linked.Path() / "Profile" / name);
             }
             return linked.Path();
         }},
        {"a data folder that can be written but not read",
         [&] {
             std::filesystem::permissions(dataFolder.Path(), std::filesystem::perms(0333));
             return dataFolder.Path();
         }},
        {"a profile folder that can be written but not read, from another data folder",
         [&] {
             std::filesystem::permissions(profileFolder, std::filesystem::perms(0333));
             return other.Path();
         }},
    };
    // Lets the first play until it has saved, and holds it there.
    const auto saveOnce = [&] {
        first->Hold(false);
        const std::size_t saves = firstSeen.saves.size();
        ReadUntil(*first, firstSeen, [&] { return firstSeen.saves.size() > saves; });
        first->Hold(true);
    };
    // Held still, the first writes nothing while the second tries, after it has saved into the folders as they are
    // now.
    first->Hold(true);
    for (const auto& [way, prepare] : ways) {
        SCOPED_TRACE(way);
        const std::filesystem::path folder = prepare();
        saveOnce();
        const auto before = FolderContents(dataFolder.Path());
        const auto second = Play("boot\nstatus\n", {}, folder);
        std::vector<std::string> said;
        while (const std::optional<std::string> line = second->NextLine(120s)) {
            said.push_back(*line);
        }
        EXPECT_EQ(second->Wait(), 1);
        EXPECT_THAT(said, testing::ElementsAre(testing::HasSubstr("another game is running on the data folder")));
        EXPECT_EQ(FolderContents(dataFolder.Path()), before) << "the second game touched the folder";

        // The first plays and saves on, into files that the next start reads whole.
        saveOnce();
        EXPECT_GE(SavedAt(primary).value(), firstSeen.saves.back());
    }
    for (const std::filesystem::path& folder : {dataFolder.Path(), profileFolder}) {
        std::filesystem::permissions(folder, std::filesystem::perms(0755));
    }
    EXPECT_EQ(firstSeen.failedSaves, 0);

    // The data folder moved away and copied back while the first plays: a second game that starts on the copy plays
    // it, and the first stops saving at its next save rather than write over the second's progress.
    const TemporaryFolder aside;
    std::filesystem::remove(lockFile);
    std::filesystem::rename(dataFolder.Path(), aside.Path() / "moved");
    std::filesystem::copy(aside.Path() / "moved", dataFolder.Path(), std::filesystem::copy_options::recursive);
    const auto second = Play("boot\nstatus\nwait 100000\n");
    Outcome secondSeen;
    ReadUntil(*second, secondSeen, [&] { return !secondSeen.statuses.empty(); });
    ExpectTheLateGameLoaded(secondSeen);
    first->Hold(false);
    ReadUntil(*first, firstSeen, [&] { return firstSeen.failedSaves > 0; });
    ReadUntil(*second, secondSeen, [&] { return !secondSeen.saves.empty(); });
    second->Kill();
    Finish(*second, secondSeen);
    // The kill may fall after a save of the second's and before its report. The profile is the second's all the same,
    // since the second's clock began an hour after the first's last save.
    EXPECT_GE(SavedAt(primary).value(), secondSeen.saves.back());
    // Nor does it save once the second is gone.
    const auto left = FolderContents(dataFolder.Path());
    const int cues = firstSeen.cuedSaves;
    ReadUntil(*first, firstSeen, [&] { return firstSeen.cuedSaves >= cues + 2; });
    EXPECT_EQ(FolderContents(dataFolder.Path()), left) << "the first game saved over the second's progress";

    ExpectTheLateGameLoaded(firstSeen);
    // Gone without a word, as in a crash: nothing of it keeps the next game out.
    first->Kill();
    const Outcome next = Finish(*Play("boot\nstatus\n"));
    ExpectTheLateGameLoaded(next);
    EXPECT_EQ(next.saves.size(), 1u);
}

// What else lies in the profile's folder

/// What a player's machine can leave in the profile's folder.
enum class Folder {
    TextsThatXmlCannotHold,
    FoldersInPlaceOfFiles,
    ImmutableUnreadablePrimary,
    NoLocation,
    NamedPipe,
    BothNamesLinkToOneFile,
    PrimaryLinksIntoAMissingFolder,
    ImmutablePrimary,
    UnfinishedNamesTaken,
    HeldByARunningGame,
};

/// What a player would miss if it were lost.
struct Holdings {
    std::map<std::string, std::int64_t> balances;
    /// Running and completed.
    std::set<std::string> objectives;
    int unlockedSegments = 0;
    Ticks created = 0;
};

Holdings HoldingsOf(const state::GameState& game) {
    Holdings progress;
    for (const state::Currency& balance : game.CurrencyState.State.Entries()) {
        progress.balances[balance.Code] = balance.Value;
    }
    for (const auto& objective : game.ObjectiveSystemState.ObjectiveStates) {
        progress.objectives.insert(objective->ObjectiveId.value_or(""));
    }
    progress.objectives.insert(game.ObjectiveSystemState.CompletedObjectiveIds.begin(),
                               game.ObjectiveSystemState.CompletedObjectiveIds.end());
    for (const state::PlayfieldState& playfield : game.PlayfieldStates) {
        progress.unlockedSegments += static_cast<int>(
            std::ranges::count_if(playfield.SegmentStates, [](const auto& segment) { return segment->IsUnlocked(); }));
    }
    progress.created = game.MetaInformationState.CreationTimestamp / TicksPerSecond;
    return progress;
}

/// Nothing is bought while the game quits and starts again, so that nothing may be less afterwards.
void ExpectNothingLost(const Holdings& before, const Holdings& after) {
    EXPECT_EQ(after.created, before.created) << "The game started as another player";
    for (const auto& [code, amount] : before.balances) {
        EXPECT_GE(after.balances.contains(code) ? after.balances.at(code) : 0, amount) << code;
    }
    EXPECT_TRUE(std::ranges::includes(after.objectives, before.objectives));
    EXPECT_GE(after.unlockedSegments, before.unlockedSegments);
}

class HostileFolderTest : public GameTest, public testing::WithParamInterface<Folder> {
protected:
    HostileFolderTest() { CopyLateGame(dataFolder.Path()); }

    std::string LateGameXml() const { return state::DecodeBase64(ReadFile(primary).value()).value(); }

    void ExpectOnlyTheProfilesFaults() {
        for (const std::string& error : TakeErrors()) {
            EXPECT_THAT(error, testing::AnyOf(testing::HasSubstr("ProfileRepositoryLocal: "),
                                              testing::HasSubstr("is spelt in two ways")));
        }
    }

    /// The files that were put aside.
    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (Contains(entry.path().filename().string(), state::ProfileFiles::UnreadableSuffix)) {
                kept.push_back(entry.path());
            }
        }
        return kept;
    }

    /// The unfinished save's name, and the ones that follow it.
    std::filesystem::path Unfinished(int number) const {
        return number == 1 ? unfinished : std::filesystem::path(fmt::format("{}.{}", unfinished.string(), number));
    }

    /// What is no file, at the names of the unfinished save after the first.
    static constexpr std::array NoFiles{std::filesystem::file_type::directory, std::filesystem::file_type::fifo,
                                        std::filesystem::file_type::symlink};

    /// As the next start would read it.
    Holdings SavedHoldings() const {
        const std::optional<std::string> xml = state::ProfileXmlOf(serializer, ReadFile(primary).value());
        return HoldingsOf(*serializer.Deserialize(xml.value()));
    }

    void PlayBesideAGameThatHoldsTheFolder(double minutes, Random& random);

    state::ProfileSerializerXml serializer;
    const std::filesystem::path folder = dataFolder.Path() / "Profile";
    const std::filesystem::path primary = folder / state::ProfileFiles::FileNameProfile;
    const std::filesystem::path backup = folder / state::ProfileFiles::FileNameProfileBackup;
    const std::filesystem::path unfinished = primary.string() + std::string(state::ProfileFiles::UnfinishedSuffix);
    /// As a synced or removable folder.
    const TemporaryFolder elsewhere;
    const std::filesystem::path synced = elsewhere.Path() / "quayvale.qvx";
    const std::filesystem::path unmounted = elsewhere.Path() / "unmounted";
    const std::filesystem::path keptEarlier = primary.string() + ".unreadable";
};

TEST_P(HostileFolderTest, AnHourOfPlayWithSavesAndRestartsLosesNothingThatWasSaved) {
    const double minutes = SizeFromEnvironment("QUAYVALE_FOLDER_MINUTES", IsSanitized ? 1 : 2);
    Random random(Seed() * 5 + static_cast<std::uint64_t>(GetParam()));
    SCOPED_TRACE(fmt::format("seed {}", Seed()));
    if (GetParam() == Folder::HeldByARunningGame) {
        PlayBesideAGameThatHoldsTheFolder(minutes, random);
        return;
    }
    std::optional<ImmutableFile> immutable;
    std::string left;
    switch (GetParam()) {
    case Folder::TextsThatXmlCannotHold: {
        // Codes, objectives and drone kinds as a sheet with control characters made them, beside the codes that they
        // are once those are left out.
        std::string xml = ReplaceAll(LateGameXml(), ">CA<", ">C&#1;A<");
        xml = ReplaceAll(xml, "<CurrenciesList>",
                         "<CurrenciesList><Currency><Code>CA</Code><Value>1000</Value></Currency>");
        xml = ReplaceAll(ReplaceAll(xml, ">objective_Unload2<", ">objective_&#2;Unload2<"), ">objective_3<",
                         ">objective_&#x1F;3<");
        ReplaceFile(primary, state::EncodeBase64(ReplaceAll(xml, ">Swif1<", ">Sw&#xFFFE;if1<")));
        break;
    }
    case Folder::FoldersInPlaceOfFiles:
        for (const std::filesystem::path& file : {backup, unfinished}) {
            ReplaceFile(file / "kept", "a file of the player's own");
        }
        break;
    case Folder::ImmutableUnreadablePrimary:
        std::filesystem::rename(primary, backup);
        left = ReadFile(backup).value().substr(0, 1000);
        ReplaceFile(primary, left);
        if (!immutable.emplace(primary).IsHeld()) {
            GTEST_SKIP() << immutable->Refusal();
        }
        break;
    case Folder::NoLocation:
        // As a later version might have saved it, with no backup beside it.
        left = state::EncodeBase64(ReplaceAll(LateGameXml(), "PlayfieldStates", "playfieldStates"));
        ReplaceFile(primary, left);
        break;
    case Folder::NamedPipe:
        std::filesystem::rename(primary, backup);
        ASSERT_EQ(mkfifo(primary.c_str(), 0600), 0);
        break;
    case Folder::BothNamesLinkToOneFile:
        std::filesystem::copy_file(primary, synced);
        std::filesystem::remove(primary);
        for (const std::filesystem::path& name : {primary, backup}) {
            std::filesystem::create_symlink(synced, name);
        }
        break;
    case Folder::PrimaryLinksIntoAMissingFolder:
        std::filesystem::rename(primary, backup);
        std::filesystem::create_symlink(unmounted / "quayvale.qvx", primary);
        break;
    case Folder::ImmutablePrimary:
        left = ReadFile(primary).value();
        if (!immutable.emplace(primary).IsHeld()) {
            GTEST_SKIP() << immutable->Refusal();
        }
        break;
    case Folder::UnfinishedNamesTaken:
        // A copy that an earlier start kept aside, with a second name where a save is written first, and what is no
        // file at each name after that.
        ReplaceFile(keptEarlier, "kept from an earlier start");
        std::filesystem::create_hard_link(keptEarlier, unfinished);
        for (int number = 2; number <= 8; ++number) {
            switch (NoFiles.at(static_cast<std::size_t>(number) % NoFiles.size())) {
            case std::filesystem::file_type::directory: std::filesystem::create_directory(Unfinished(number)); break;
            case std::filesystem::file_type::fifo: ASSERT_EQ(mkfifo(Unfinished(number).c_str(), 0600), 0); break;
            default: std::filesystem::create_symlink(primary, Unfinished(number)); break;
            }
        }
        break;
    case Folder::HeldByARunningGame: break;
    }

    Boot(TicksToSeconds(TicksPerHour));
    ASSERT_EQ(Saved().PlayfieldStates.empty(), false);
    if (GetParam() == Folder::TextsThatXmlCannotHold) {
        EXPECT_GE(Balance("CA"), 542840) << "The two spellings of the code were not added up";
    }
    // An hour in rounds of about ten minutes, each ending in a restart after some time away.
    const int rounds = std::max(2, static_cast<int>(minutes / 10));
    std::optional<std::size_t> keptAside;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        driver::Autoplayer(Player()).Play(minutes * 60 / rounds);
        const Holdings before = HoldingsOf(Saved());
        ASSERT_EQ(Player().TakeMeasures().exceptions, 0);
        Boot(random.Range(0, 3600));
        ExpectNothingLost(before, HoldingsOf(Saved()));
        ExpectOnlyTheProfilesFaults();
        // Each start must not keep one more copy than the one before.
        EXPECT_EQ(KeptAside().size(), keptAside.value_or(KeptAside().size()));
        keptAside = KeptAside().size();
    }
    application->Shutdown();
    ExpectOnlyTheProfilesFaults();

    switch (GetParam()) {
    case Folder::TextsThatXmlCannotHold:
        EXPECT_FALSE(Contains(LateGameXml(), "&#"));
        EXPECT_THAT(KeptAside(), testing::IsEmpty());
        break;
    case Folder::FoldersInPlaceOfFiles:
        for (const std::filesystem::path& file : {backup, unfinished}) {
            EXPECT_EQ(ReadFile(file / "kept"), "a file of the player's own");
        }
        break;
    case Folder::ImmutableUnreadablePrimary:
    case Folder::NoLocation:
        EXPECT_EQ(ReadFile(primary.string() + ".unreadable"), left);
        EXPECT_EQ(KeptAside().size(), 1u);
        break;
    case Folder::NamedPipe: EXPECT_TRUE(std::filesystem::is_fifo(primary.string() + ".unreadable")); break;
    case Folder::BothNamesLinkToOneFile:
        EXPECT_TRUE(std::filesystem::is_symlink(primary) && std::filesystem::is_symlink(backup));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(synced)));
        break;
    case Folder::PrimaryLinksIntoAMissingFolder:
        EXPECT_TRUE(std::filesystem::is_symlink(primary));
        EXPECT_FALSE(std::filesystem::exists(unmounted));
        break;
    case Folder::ImmutablePrimary: EXPECT_EQ(ReadFile(primary), left); break;
    case Folder::UnfinishedNamesTaken:
        for (const std::filesystem::path& name : {keptEarlier, unfinished}) {
            EXPECT_EQ(ReadFile(name), "kept from an earlier start") << name;
        }
        for (int number = 2; number <= 8; ++number) {
            EXPECT_EQ(std::filesystem::symlink_status(Unfinished(number)).type(),
                      NoFiles.at(static_cast<std::size_t>(number) % NoFiles.size()))
                << number;
        }
        break;
    case Folder::HeldByARunningGame: break;
    }
}

/// In each round another game, a driver of its own, holds the folder and plays. A start here is refused and leaves the
/// folder as it was. The other game is then killed at a moment after one of its saves, and a start here plays on from
/// what it saved, and quits again.
void HostileFolderTest::PlayBesideAGameThatHoldsTheFolder(double minutes, Random& random) {
    const TemporaryFolder aside;
    StepAside(aside.Path());
    const std::filesystem::path script =
        dataFolder.Path().parent_path() / (dataFolder.Path().filename().string() + ".drive");
    std::ofstream(script) << "boot\nstatus\nautoplay 100000\n";
    const int rounds = std::max(2, static_cast<int>(minutes / 10));
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        DriverProcess holder({"--data-dir", dataFolder.Path(), "--now", IsoMoment(host.utcNow), script});
        Outcome seen;
        while (seen.statuses.empty()) {
            seen.Read(holder.NextLine(120s).value());
        }
        holder.Hold(true);
        const auto before = FolderContents(dataFolder.Path());
        EXPECT_THROW((Application{options, host}), DataFolderInUse);
        EXPECT_EQ(FolderContents(dataFolder.Path()), before) << "the refused start touched the folder";
        holder.Hold(false);

        // Some rounds let it play for a while.
        const std::size_t saves = static_cast<std::size_t>(random.Range(1, 3));
        while (seen.saves.size() < saves) {
            seen.Read(holder.NextLine(120s).value());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 300)));
        holder.Kill();
        host.utcNow = std::max(host.utcNow, seen.saves.back());
        const Holdings saved = SavedHoldings();

        Boot(random.Range(0, 3600));
        ExpectNothingLost(saved, HoldingsOf(Saved()));
        driver::Autoplayer(Player()).Play(minutes * 60 / rounds / 2);
        ASSERT_EQ(Player().TakeMeasures().exceptions, 0);
        const Holdings played = HoldingsOf(Saved());
        application->Shutdown();
        ExpectNothingLost(played, SavedHoldings());
        StepAside(aside.Path());
        ExpectOnlyTheProfilesFaults();
    }
    std::filesystem::remove(script);
}

std::string FolderName(const testing::TestParamInfo<Folder>& info) {
    constexpr std::array names{"TextsThatXmlCannotHold",
                               "FoldersInPlaceOfFiles",
                               "ImmutableUnreadablePrimary",
                               "NoLocation",
                               "NamedPipe",
                               "BothNamesLinkToOneFile",
                               "PrimaryLinksIntoAMissingFolder",
                               "ImmutablePrimary",
                               "UnfinishedNamesTaken",
                               "HeldByARunningGame"};
    return names.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, HostileFolderTest,
                         testing::Values(Folder::TextsThatXmlCannotHold, Folder::FoldersInPlaceOfFiles,
                                         Folder::ImmutableUnreadablePrimary, Folder::NoLocation, Folder::NamedPipe,
                                         Folder::BothNamesLinkToOneFile, Folder::PrimaryLinksIntoAMissingFolder,
                                         Folder::ImmutablePrimary, Folder::UnfinishedNamesTaken,
                                         Folder::HeldByARunningGame),
                         FolderName);

// Hours of play

class SoakTest : public GameTest {};

TEST_F(SoakTest, HoursOfPlayOnTheLateProfileLevelOff) {
    const double hours = SizeFromEnvironment("QUAYVALE_SOAK_MINUTES", IsSanitized ? 10 : 20) / 60.0;
    const double sampleSeconds = std::min(600.0, hours * 3600 / 20);
    CopyLateGame(dataFolder.Path());
    Boot(TicksToSeconds(TicksPerHour));

    std::vector<std::size_t> objects;
    std::vector<long> memory;
    std::cout << "hours  objects  rss_kb  frame_ms_mean\n";
    for (double played = 0; played < hours * 3600; played += sampleSeconds) {
        Player().Wait(sampleSeconds);
        // Taking the measures also lets the driver forget the frames' times, which it keeps until then.
        const driver::Measures measures = Player().TakeMeasures();
        ASSERT_EQ(measures.exceptions, 0);
        objects.push_back(Scene::Current().ObjectCount());
        memory.push_back(driver::ResidentKilobytes());
        std::cout << fmt::format("{:5.2f}  {:7}  {:6}  {:13.3f}\n", (played + sampleSeconds) / 3600, objects.back(),
                                 memory.back(), measures.meanFrameMilliseconds);
    }

    // The second half of the run holds no more objects than the first did at its fullest.
    const auto half = objects.begin() + static_cast<std::ptrdiff_t>(objects.size() / 2);
    EXPECT_LE(*std::max_element(half, objects.end()), *std::max_element(objects.begin(), half) * 21 / 20);
    const std::size_t firstHour = static_cast<std::size_t>(3600 / sampleSeconds) - 1;
    if (memory.size() > 2 * (firstHour + 1)) {
        const auto afterTheFirstHour = memory.begin() + static_cast<std::ptrdiff_t>(firstHour);
        EXPECT_LT(static_cast<double>(*std::max_element(afterTheFirstHour, memory.end())),
                  static_cast<double>(*afterTheFirstHour) * 1.05)
            << "memory grew after the first hour";
    }
}

} // namespace
} // namespace quayvale::test
