// What the player is told when saves cannot land, and when they land again.

#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "state/localization/localization.h"
#include "state/profile/profile_controller.h"
#include "state_test.h"
#include "support/game_test.h"
#include "support/immutable_file.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <fstream>

namespace quayvale::state {
namespace {

/// What the system answers the writing of a save with, as the game writes it.
std::optional<SaveTrouble> TroubleOfWriting(const std::filesystem::path& file, std::size_t bytes = 10) {
    try {
        ReplaceFile(file, std::string(bytes, 'x'));
        return std::nullopt;
    } catch (const std::exception& error) {
        return SaveTroubleOf(error);
    }
}

// Each trouble that a test can bring about is brought about, and the file calls of a save meet it.
TEST(SaveTroubleTest, IsToldByWhatTheSystemAnswersTheSave) {
    const TemporaryFolder folder;
    EXPECT_EQ(TroubleOfWriting(folder.Path() / "saved"), std::nullopt);
    ReplaceFile(folder.Path() / "file", "a file of the player's own");
    EXPECT_EQ(TroubleOfWriting(folder.Path() / "file/saved"), SaveTrouble::NoFolder);
    {
        // Beyond the largest file that this process may write.
        rlimit kept{};
        getrlimit(RLIMIT_FSIZE, &kept);
        rlimit small = kept;
        small.rlim_cur = 4;
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const std::optional<SaveTrouble> tooLarge = TroubleOfWriting(folder.Path() / "large");
        setrlimit(RLIMIT_FSIZE, &kept);
        std::signal(SIGXFSZ, signal);
        EXPECT_EQ(tooLarge, SaveTrouble::Other);
    }
    const std::filesystem::path barred = folder.Path() / "barred";
    std::filesystem::create_directory(barred);
    const test::ImmutableFile held(barred);
    if (!held.IsHeld()) {
        GTEST_SKIP() << "All but a folder that takes no file was tried. " << held.Refusal();
    }
    EXPECT_EQ(TroubleOfWriting(barred / "saved"), SaveTrouble::NoPermission);
}

// A full disk or quota, a disk mounted read only, a folder barred to anyone but its owner and one that goes while the
// save is written cannot be had here, and are told by the error that the standard library's file calls throw for them.
TEST(SaveTroubleTest, IsToldOfWhatATestCannotBringAbout) {
    const std::pair<std::errc, SaveTrouble> cases[]{{std::errc::no_space_on_device, SaveTrouble::NoRoom},
                                                    {std::errc::no_such_file_or_directory, SaveTrouble::NoFolder},
                                                    {static_cast<std::errc>(EDQUOT), SaveTrouble::NoRoom},
                                                    {std::errc::read_only_file_system, SaveTrouble::NoPermission},
                                                    {std::errc::permission_denied, SaveTrouble::NoPermission},
                                                    {std::errc::io_error, SaveTrouble::Other}};
    for (const auto& [code, trouble] : cases) {
        const std::error_code error = std::make_error_code(code);
        EXPECT_EQ(SaveTroubleOf(std::filesystem::filesystem_error("Cannot write", "saved", error)), trouble)
            << error.message();
    }
    EXPECT_EQ(SaveTroubleOf(std::runtime_error("No space left on device")), SaveTrouble::Other);
}

/// A profile folder that takes no file, and how the player is told so in the device's language.
struct UnwritableFolder {
    std::string name;
    std::string language;
    std::string reason;
};

class SaveNoticeScene : public test::GameTest {
protected:
    /// As the player puts the game away and takes it out again, which saves twice.
    void PutAwayAndBack() {
        application->SetPaused(true);
        application->SetPaused(false);
        Player().Wait(0.5);
    }
};

class SaveNoticeTest : public SaveNoticeScene, public testing::WithParamInterface<UnwritableFolder> {
protected:
    /// Answers false where this system cannot do it.
    bool Spoil() {
        if (GetParam().name == "Immutable") {
            std::filesystem::create_directories(folder);
            return immutable.emplace(folder).IsHeld();
        }
        std::filesystem::remove_all(folder);
        return static_cast<bool>(std::ofstream(folder) << "a file of the player's own");
    }

    void Mend() {
        immutable.reset();
        if (!std::filesystem::is_directory(folder)) {
            std::filesystem::remove(folder);
        }
    }

    /// The failures that the game logged; an error of anything else fails the test.
    int LoggedFailures() {
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, testing::Each(testing::HasSubstr("while trying to save")));
        return static_cast<int>(errors.size());
    }

    const std::filesystem::path folder = dataFolder.Path() / "Profile";
    std::optional<test::ImmutableFile> immutable;
};

TEST_P(SaveNoticeTest, SaysOnceThatProgressIsNotSavedAndOnceThatItIsAgain) {
    const auto headline = "Save_Trouble_Headline";
    host.deviceLanguage = GetParam().language;
    if (!Spoil()) {
        GTEST_SKIP() << (immutable ? immutable->Refusal() : "No file can be written in the folder's place");
    }
    Boot();
    const std::string trouble = Get<ILocalizationController>().GetText(headline);
    const std::string again = Get<ILocalizationController>().GetText("Save_Works_Again");
    ASSERT_NE(trouble, headline);

    PutAwayAndBack();
    EXPECT_TRUE(Sees(trouble));
    EXPECT_TRUE(Sees(GetParam().reason));
    EXPECT_EQ(LoggedFailures(), 1);
    // It goes by itself, and failing saves bring it back neither on screen nor in the log.
    Player().Wait(10);
    EXPECT_FALSE(Sees(trouble));
    PutAwayAndBack();
    Player().Wait(1);
    EXPECT_FALSE(Sees(trouble));
    EXPECT_EQ(LoggedFailures(), 0);

    Mend();
    PutAwayAndBack();
    EXPECT_TRUE(Sees(again));
    Player().Wait(5);
    PutAwayAndBack();
    EXPECT_FALSE(Sees(again)) << "said twice";

    // Told again when saves fail again, and taken back at once when the next save lands.
    ASSERT_TRUE(Spoil());
    PutAwayAndBack();
    EXPECT_TRUE(Sees(trouble));
    Mend();
    PutAwayAndBack();
    Player().Wait(1.5);
    EXPECT_FALSE(Sees(trouble));
    EXPECT_TRUE(Sees(again));
    EXPECT_EQ(LoggedFailures(), 0) << "a failure of a kind already logged";
}

INSTANTIATE_TEST_SUITE_P(, SaveNoticeTest,
                         testing::Values(UnwritableFolder{"Immutable", "de",
                                                          "Das Spiel darf nicht in seinen Ordner schreiben. Es "
                                                          "versucht es weiter."},
                                         UnwritableFolder{"FileInItsPlace", "ko",
                                                          "저장 폴더를 찾을 수 없어요. 게임은 계속 저장을 시도해요."}),
                         [](const testing::TestParamInfo<UnwritableFolder>& info) { return info.param.name; });

TEST_F(SaveNoticeScene, AGameWhoseFolderAnotherGameTookStopsSavingAndSaysSo) {
    Boot();
    PutAwayAndBack();
    // The data folder is moved away and copied back while the game runs, and another game starts on the copy.
    const TemporaryFolder aside;
    const std::filesystem::path moved = aside.Path() / "moved";
    std::filesystem::rename(dataFolder.Path(), moved);
    std::filesystem::copy(moved, dataFolder.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path primary = dataFolder.Path() / "Profile/PlayerProfile.qvx";
    const std::optional<std::string> others = ReadFile(primary);
    std::optional<DataFolderLock> other(std::in_place, dataFolder.Path(), options.heldFolders);

    PutAwayAndBack();
    EXPECT_TRUE(Sees(Get<ILocalizationController>().GetText("Save_Trouble_Headline")));
    EXPECT_TRUE(Sees(ReplaceAll(Get<ILocalizationController>().GetText("Game_Already_Running"), "\r\n", "\n")));
    KeepPicture("save_notice_another_game");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("another game is running on the data folder")));
    // Once the other game has played, saving again would write over its progress, whether it still runs or not.
    other.reset();
    PutAwayAndBack();
    Player().Wait(3);
    EXPECT_FALSE(Sees(Get<ILocalizationController>().GetText("Save_Works_Again")));
    EXPECT_EQ(ReadFile(primary), others);
    application->Shutdown();
    EXPECT_EQ(ReadFile(primary), others);
}

/// The text element that shows this text, where one is shown.
Text* Showing(const std::string& text) {
    for (Text* shown : Scene::Current().FindAll<Text>()) {
        if (shown->IsActiveAndEnabled() && shown->GetText() == text) {
            return shown;
        }
    }
    return nullptr;
}

class SaveNoticeLanguagesTest : public SaveNoticeScene {
protected:
    /// That the notice which shows these texts shows each of them whole, within the screen, once it has come in.
    void ExpectShownWhole(const std::vector<std::string>& texts) {
        Player().Wait(0.5);
        const Text* first = Showing(texts.front());
        ASSERT_NE(first, nullptr) << "not shown: " << texts.front();
        const std::string notice =
            test::Found(first->Object().GetComponentInParents<Canvas>(), "the notice's screen").Object().Name();
        const auto isTheNotices = [&](const std::string& entry) {
            return std::ranges::any_of(texts, [&](const std::string& text) { return entry.ends_with(": " + text); });
        };
        EXPECT_THAT(OverflowingTexts(), testing::Not(testing::Contains(testing::Truly(isTheNotices))));
        EXPECT_THAT(TextsWithMissingGlyphs(), testing::Not(testing::Contains(testing::Truly(isTheNotices))));
        EXPECT_THAT(CutByTheScreenEdge({notice}), testing::IsEmpty());
    }
};

TEST_F(SaveNoticeLanguagesTest, EveryLanguageShowsTheNoticesWhole) {
    Boot();
    auto& texts = Get<ILocalizationController>();
    const std::filesystem::path folder = dataFolder.Path() / "Profile";
    for (int index = static_cast<int>(Language::English); index < static_cast<int>(Language::TypeCount); ++index) {
        const auto language = static_cast<Language>(index);
        SCOPED_TRACE(EnumName(language));
        texts.LoadLanguage(language);
        const std::string headline = texts.GetText("Save_Trouble_Headline");
        const std::string missing = texts.GetText("Save_Trouble_No_Folder");

        std::filesystem::remove_all(folder);
        ASSERT_TRUE(std::ofstream(folder) << "a file of the player's own");
        PutAwayAndBack();
        ASSERT_TRUE(Sees(headline) && Sees(missing)) << "the notice of a folder that is not there";
        ExpectShownWhole({headline, missing});
        // A device is not filled for a test, nor can every folder be barred: the other reasons are put where this
        // one stands.
        for (const char* reason :
             {"Save_Trouble_No_Room", "Save_Trouble_No_Permission", "Save_Trouble_Other", "Game_Already_Running"}) {
            SCOPED_TRACE(reason);
            const std::string told = texts.GetText(reason);
            test::Found(Showing(missing), missing).SetText(told);
            ExpectShownWhole({headline, told});
            test::Found(Showing(told), told).SetText(missing);
        }

        std::filesystem::remove(folder);
        PutAwayAndBack();
        // It comes once the notice of the trouble has gone.
        Player().Wait(2);
        const std::string again = texts.GetText("Save_Works_Again");
        ASSERT_TRUE(Sees(again));
        EXPECT_FALSE(Sees(headline));
        ExpectShownWhole({again});
        Player().Wait(5);
        ASSERT_FALSE(Sees(again));
    }
    ExpectErrors(testing::HasSubstr("while trying to save"));
}

} // namespace
} // namespace quayvale::state
