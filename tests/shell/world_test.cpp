/*
 * Boots the whole game past its tutorial and plays it as a user would, with presses, waits and
 * signals, to check locations, the map, time away, quitting and the store page. Several tests
 * change a configuration sheet or the saved state and then boot again, because the change is
 * judged by what the next start makes of it. Results are read from the visible screen, the save
 * and the errors collected on the way.
 */
#include "driver/game_probe.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "shell/app/app_signals.h"
#include "shell/app/context_controller.h"
#include "shell/loop/clock.h"
#include "shell/loop/loop_signals.h"
#include "state/localization/localization.h"
#include "state/model/game_state.h"
#include "support/game_test.h"

namespace quayvale::test {
namespace {

using driver::ShownLocation;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class WorldTest : public GameTest {
protected:
    WorldTest() { SkipTutorial(); }

    // The half second after the signal gives the map time to open before a test looks at its cards
    // or presses them.
    void OpenMap() {
        Get<shell::SwitchToWorldContextSignal>().Dispatch();
        Player().Wait(0.5);
    }

    std::size_t LocationCount() const { return Get<shell::IContextController>().LocationContexts().size(); }

    /// The texts that the map's card of this location shows.
    static std::vector<std::string> Card(int location) {
        // Locations count from 0 and the card names from 1, so location 0 is looked up as
        // "Location1". A card that is not visible gives an empty list and no failure here.
        const RectTransform* card = FindVisibleElement(fmt::format("Location{}", location + 1));
        std::vector<std::string> texts;
        for (Text* text : card ? card->Object().GetComponentsInChildren<Text>() : std::vector<Text*>{}) {
            texts.push_back(text->PlainText());
        }
        return texts;
    }
};

TEST_F(WorldTest, AllContextsShareTheRootsServices) {
    Boot();
    EXPECT_EQ(LocationCount(), 3);
    // Equal addresses prove that both lookups reach one and the same clock, not two of a kind.
    EXPECT_EQ(&Get<shell::IClock>(2), World().GetComponent<shell::IClock>());
    EXPECT_EQ(application->targetFrameRate, 60);
}

TEST_F(WorldTest, TheMapKeepsThePlayerOutOfALockedLocationAndClosesBackToTheLastOne) {
    Boot();
    OpenMap();
    EXPECT_EQ(ShownLocation(), std::nullopt);
    EXPECT_TRUE(Sees("Amber Bay"));

    // This is the card of location 1. The press must leave the map open, which shows as no
    // location at all.
    Player().Press("Location2");
    EXPECT_EQ(ShownLocation(), std::nullopt);
    Player().Press("Close");
    EXPECT_EQ(ShownLocation(), 0);
}

TEST_F(WorldTest, EachOpeningOfTheMapShowsWhereThePlayerIsInTheirLanguage) {
    Boot();
    OpenMap();
    EXPECT_THAT(Card(0), AllOf(Contains("Clover Vale"), Contains("You are here")));

    // A reward may take the player to a location that the map keeps shut.
    Get<shell::SwitchToLocationContextSignal>().Dispatch(1);
    // The language changes while the map is closed, so its cards must take their texts anew when
    // it next opens.
    Get<state::ILocalizationController>().LoadLanguage(state::Language::Russian);
    Player().Wait(0.5);
    OpenMap();
    EXPECT_THAT(Card(0), Not(Contains("Вы здесь")));
    EXPECT_THAT(Card(1), AllOf(Contains("Эмбер-Бей"), Contains("Вы здесь")));
    EXPECT_THAT(Card(2), Contains(HasSubstr("Эмбер-Бей")));
}

TEST_F(WorldTest, TheMapCountsOnlyTheCompaniesAndMilestonesThatTheSheetsHoldWhole) {
    // Counts the counters on the second location's card that stand at "0/4". A counter whose total
    // falls to another number drops out, so 4, then 3, then 2 shows one more total changing at
    // each step.
    const auto shownCounts = [] { return std::ranges::count(Card(1), std::string("0/4")); };
    Boot();
    OpenMap();
    EXPECT_EQ(shownCounts(), 4);

    SetColumn("Company_Config", "CompanyTypeCode", {"CA", "CB", "CC"});
    Boot();
    OpenMap();
    EXPECT_EQ(shownCounts(), 3);

    // The milestones of location 1 are rows 12 to 15, one for each company.
    std::vector<std::string> companies;
    // Fourteen entries fill rows 0 to 13. Of rows 12 to 15 only 12 (CA) and 13 (CB) remain, so
    // this location loses the milestones of CC and CD.
    for (int row = 0; row < 14; ++row) {
        companies.emplace_back(std::array{"CA", "CB", "CC", "CD"}[row % 4]);
    }
    SetColumn("Reputation_Config", "ReputationForRewardCompany", companies);
    Boot();
    OpenMap();
    EXPECT_EQ(shownCounts(), 2);
    EXPECT_THAT(TakeErrors(),
                Each(AnyOf(HasSubstr("rows are complete"), HasSubstr("Not existed company reputation is required"))));
}

TEST_F(WorldTest, TheGameComesBackToTheLastLocationOrTheNearestThatExists) {
    Boot();
    // With locations 0 to 2, a saved 7 ends at 2 and a saved -1 at 0. Each correction reports one
    // error, while the valid 1 reports none.
    for (const auto& [saved, shown] : {std::pair(1, 1), {7, 2}, {-1, 0}}) {
        Saved().LastVisitedLocationIndex = saved;
        Boot();
        EXPECT_EQ(ShownLocation(), shown);
        EXPECT_EQ(TakeErrors().size(), saved == shown ? 0 : 1);
    }
}

TEST_F(WorldTest, PlayfieldsWithoutSheetsAreNeitherAddedNorLost) {
    // The constant promises five locations but there are sheets for three: the game reports it
    // once and saves three playfields.
    SetColumn("Constants_Config", "LocationsCount", {"5"});
    Boot();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("only 3 are configured")));
    EXPECT_EQ(Saved().PlayfieldStates.size(), 3);

    // A fourth saved playfield has no sheets behind it. It must survive the boot in the save, yet
    // get no context of its own.
    Saved().PlayfieldStates.emplace_back();
    Boot();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Saved().PlayfieldStates.size(), 4);
    EXPECT_EQ(LocationCount(), 3);
}

TEST_F(WorldTest, AFourthLocationLeavesTheMapWithItsThreeCards) {
    // A copy of the first location's sheets, as the fourth location.
    std::string manifest = Resources::LoadText("Configuration/Local/ConfigManifest").value().text;
    for (const char* sheet : {"Location_Config_CloverVale", "Segment_Trucks_Config_CloverVale_0",
                              "Segment_LogisticsCentre_Config_CloverVale_0", "Segment_Trains_Config_CloverVale_0",
                              "Segment_Teaser_Config_CloverVale_0"}) {
        SheetRows rows = ShippedSheet(sheet);
        // This is a reference into the rows, so assigning to it below changes what is written out
        // as the copy. The check before it makes sure that the sheet really belonged to location
        // 0.
        std::string& location = Cell(rows, "MetaDataLocationIndex");
        ASSERT_EQ(location, "0") << sheet;
        location = "3";
        const std::string copy = ReplaceAll(sheet, "CloverVale", "Hillside");
        WriteAsset(fmt::format("Configuration/Local/Sheet/{}.csv", copy), SheetText(rows));
        // The manifest lists the sheets by path, one to a line, so each copy is added to it as
        // well as written to disk.
        manifest += fmt::format("\n\\Sheet\\{}.csv", copy);
    }
    WriteAsset("Configuration/Local/ConfigManifest.txt", manifest);
    // Four locations need four ranges, and each minimum repeats the maximum before it: 0 to 150,
    // 150 to 8000 and so on, without a gap.
    SetColumn("Reputation_Config", "LocationReputationMin", {"0", "150", "8000", "1500000"});
    SetColumn("Reputation_Config", "LocationReputationMax", {"150", "8000", "1500000", "9000000"});
    SetColumn("Constants_Config", "LocationsCount", {"4"});
    Boot();
    ASSERT_EQ(LocationCount(), 4);

    OpenMap();
    EXPECT_THAT(Card(0), Contains("You are here"));
    EXPECT_THAT(Card(2), Not(IsEmpty()));
    // The fourth location exists in the game but has no card, and the map must still open and
    // close as usual.
    EXPECT_EQ(FindVisibleElement("Location4"), nullptr);
    Player().Press("Close");
    EXPECT_EQ(ShownLocation(), 0);
}

TEST_F(WorldTest, OnlyAGapOfMoreThanTenSecondsIsTimeAway) {
    Boot();
    std::vector<std::int64_t> gaps;
    Get<shell::IdleTimeCalculatedSignal>().AddListener(
        this, [&](const shell::IdleTimeParameters& away) { gaps.push_back(away.DurationInSeconds); });
    // 9.9 is too short and -3600 is a clock set back, so neither is reported; 10.4 arrives as 10
    // and 7200 unchanged.
    for (const double seconds : {9.9, 10.4, -3600.0, 7200.0}) {
        Player().Away(seconds);
        // A frame has to run after each gap before the next, so that the gaps are noticed one by
        // one.
        Player().RunFrames(1);
    }
    EXPECT_THAT(gaps, ElementsAre(10, 7200));
}

TEST_F(WorldTest, TheGameQuitsOnlyWhenThePlayerConfirms) {
    Boot();
    // Staying comes first, since both rounds share one boot and a quit once requested would hide a
    // wrong answer to "Stay".
    for (const bool confirms : {false, true}) {
        Get<shell::RequestApplicationQuitSignal>().Dispatch();
        Player().Wait(0.5);
        Player().Press(confirms ? "Quit" : "Stay");
        EXPECT_EQ(application->IsQuitRequested(), confirms);
    }
}

TEST_F(WorldTest, TheStorePageOpensOnADesktopAndIsRemembered) {
    Boot();
    Get<shell::OpenStorePageSignal>().Dispatch();
    EXPECT_THAT(host.openedAddresses, ElementsAre(application->Settings().GetString("links.store")));
    EXPECT_TRUE(Saved().AnalyticState.StorePageVisited);

    ReplaceFile(dataFolder.Path() / "settings.ini", "links.store =\n");
    // The first opening has set this flag, so it is cleared to show that the second opening sets
    // it by itself.
    Saved().AnalyticState.StorePageVisited = false;
    Boot();
    host.openedAddresses.clear();
    Get<shell::OpenStorePageSignal>().Dispatch();
    EXPECT_THAT(host.openedAddresses, IsEmpty());
    EXPECT_TRUE(Saved().AnalyticState.StorePageVisited);
}

} // namespace
} // namespace quayvale::test
