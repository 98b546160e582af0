// What the player is told when saves cannot land, and when they land again.

#include "engine/core/files.h"
#include "engine/ui/ui_queries.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/popups.h"
#include "shell/gui/shared_contexts.h"
#include "state/localization/localization.h"
#include "state/profile/profile_controller.h"
#include "state_test.h"
#include "support/game_test.h"
#include "support/immutable_file.h"

#include <cerrno>
#include <fstream>

namespace quayvale::state {
namespace {

TEST(SaveTroubleTest, IsToldByTheSystemsErrorCode) {
    const auto of = [](int code) {
        return SaveTroubleOf(std::filesystem::filesystem_error("write", std::error_code(code, std::system_category())));
    };
    const std::vector<std::pair<int, SaveTrouble>> cases{
        {ENOSPC, SaveTrouble::NoRoom},      {EDQUOT, SaveTrouble::NoRoom},      {EACCES, SaveTrouble::NoPermission},
        {EPERM, SaveTrouble::NoPermission}, {EROFS, SaveTrouble::NoPermission}, {ENOENT, SaveTrouble::NoFolder},
        {ENOTDIR, SaveTrouble::NoFolder},   {EIO, SaveTrouble::Other},          {EFBIG, SaveTrouble::Other},
    };
    for (const auto& [code, trouble] : cases) {
        EXPECT_EQ(of(code), trouble) << std::strerror(code);
    }
    EXPECT_EQ(SaveTroubleOf(std::system_error(std::make_error_code(std::errc::no_space_on_device))),
              SaveTrouble::NoRoom);
    EXPECT_EQ(SaveTroubleOf(std::runtime_error("No space left on device")), SaveTrouble::Other);
}

/// A profile folder that takes no file, and how the player is told so in the device's language.
struct UnwritableFolder {
    std::string name;
    std::string language;
    std::string reason;
};

class SaveNoticeTest : public test::GameTest, public testing::WithParamInterface<UnwritableFolder> {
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

    /// As the player puts the game away and takes it out again, which saves twice.
    void PutAwayAndBack() {
        application->SetPaused(true);
        application->SetPaused(false);
        Player().Wait(0.5);
    }

    /// The failures that the game logged.
    int LoggedFailures() {
        return static_cast<int>(std::ranges::count_if(
            TakeErrors(), [](const std::string& error) { return Contains(error, "while trying to save"); }));
    }

    const std::filesystem::path folder = dataFolder.Path() / "Profile";
    std::optional<test::ImmutableFile> immutable;
};

TEST_P(SaveNoticeTest, SaysOnceThatProgressIsNotSavedAndOnceThatItIsAgain) {
    const auto headline = "Save_Trouble_Headline";
    host.deviceLanguage = GetParam().language;
    if (!Spoil()) {
        GTEST_SKIP() << "This system makes no folder immutable";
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

/// The notices as the game fills them.
struct NoticeTexts final : shell::PopupDefaultContext {
    Property<std::string> Headline{this, "Headline"};
    Property<std::string> Reason{this, "Reason"};
};

class SaveNoticeLanguagesTest : public test::GameTest {};

TEST_F(SaveNoticeLanguagesTest, EveryLanguageShowsTheNoticesWhole) {
    Boot();
    auto& texts = Get<ILocalizationController>();
    const std::vector<std::pair<std::string, std::string>> notices{
        {"SaveTroubleNoticePopupMV", "Save_Trouble_No_Room"},
        {"SaveTroubleNoticePopupMV", "Save_Trouble_No_Permission"},
        {"SaveTroubleNoticePopupMV", "Save_Trouble_No_Folder"},
        {"SaveTroubleNoticePopupMV", "Save_Trouble_Other"},
        {"SavesAgainNoticePopupMV", ""},
    };
    for (int index = static_cast<int>(Language::English); index < static_cast<int>(Language::TypeCount); ++index) {
        const auto language = static_cast<Language>(index);
        texts.LoadLanguage(language);
        for (const auto& [path, reason] : notices) {
            SCOPED_TRACE(fmt::format("{} in {}", reason.empty() ? path : reason, EnumName(language)));
            const auto notice = std::make_shared<NoticeTexts>();
            notice->Headline = texts.GetText(reason.empty() ? "Save_Works_Again" : "Save_Trouble_Headline");
            notice->Reason = reason.empty() ? "" : texts.GetText(reason);
            Get<shell::CreatePopupSignal>().Dispatch(
                shell::MakePrompt<shell::PopupSelfClosingMV>(notice, "PopupPrefabs/" + path));
            Player().Wait(1);
            ASSERT_TRUE(Sees(notice->Headline.Get()));
            const auto isTheNotices = [&](const std::string& text) {
                return text == notice->Headline.Get() || text == notice->Reason.Get();
            };
            EXPECT_THAT(OverflowingTexts(), testing::Not(testing::Contains(testing::Truly(isTheNotices))));
            EXPECT_THAT(TextsWithMissingGlyphs(), testing::Not(testing::Contains(testing::Truly(isTheNotices))));
            EXPECT_THAT(CutByTheScreenEdge({path}), testing::IsEmpty());
            notice->Withdraw();
            Player().Wait(1.5);
        }
    }
}

} // namespace
} // namespace quayvale::state
