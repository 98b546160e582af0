#include "driver/game_probe.h"
#include "shell/app/app_signals.h"
#include "shell/app/context_controller.h"
#include "shell/loop/clock.h"
#include "shell/loop/loop_signals.h"
#include "state/model/game_state.h"
#include "support/game_test.h"

namespace quayvale::test {
namespace {

using driver::ShownLocation;
using testing::ElementsAre;
using testing::HasSubstr;

class WorldTest : public GameTest {
protected:
    WorldTest() { SkipTutorial(); }

    void OpenMap() {
        Get<shell::SwitchToWorldContextSignal>().Dispatch();
        Player().Wait(0.5);
    }

    std::size_t LocationCount() const { return Get<shell::IContextController>().LocationContexts().size(); }
};

TEST_F(WorldTest, AllContextsShareTheRootsServices) {
    Boot();
    EXPECT_EQ(LocationCount(), 3);
    EXPECT_EQ(&Get<shell::IClock>(2), World().GetComponent<shell::IClock>());
    EXPECT_EQ(application->targetFrameRate, 60);
}

TEST_F(WorldTest, TheMapKeepsThePlayerOutOfALockedLocationAndClosesBackToTheLastOne) {
    Boot();
    OpenMap();
    EXPECT_EQ(ShownLocation(), std::nullopt);
    EXPECT_TRUE(Sees("Amber Bay"));

    Player().Press("Location2");
    EXPECT_EQ(ShownLocation(), std::nullopt);
    Player().Press("Close");
    EXPECT_EQ(ShownLocation(), 0);
}

TEST_F(WorldTest, TheGameComesBackToTheLastLocationOrTheNearestThatExists) {
    Boot();
    for (const auto& [saved, shown] : {std::pair(1, 1), {7, 2}, {-1, 0}}) {
        Saved().LastVisitedLocationIndex = saved;
        Boot();
        EXPECT_EQ(ShownLocation(), shown);
        EXPECT_EQ(TakeErrors().size(), saved == shown ? 0 : 1);
    }
}

TEST_F(WorldTest, PlayfieldsWithoutSheetsAreNeitherAddedNorLost) {
    SetColumn("Constants_Config", "LocationsCount", {"5"});
    Boot();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("only 3 are configured")));
    EXPECT_EQ(Saved().PlayfieldStates.size(), 3);

    Saved().PlayfieldStates.emplace_back();
    Boot();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Saved().PlayfieldStates.size(), 4);
    EXPECT_EQ(LocationCount(), 3);
}

TEST_F(WorldTest, OnlyAGapOfMoreThanTenSecondsIsTimeAway) {
    Boot();
    std::vector<std::int64_t> gaps;
    Get<shell::IdleTimeCalculatedSignal>().AddListener(
        this, [&](const shell::IdleTimeParameters& away) { gaps.push_back(away.DurationInSeconds); });
    for (const double seconds : {9.9, 10.4, -3600.0, 7200.0}) {
        Player().Away(seconds);
        Player().RunFrames(1);
    }
    EXPECT_THAT(gaps, ElementsAre(10, 7200));
}

TEST_F(WorldTest, TheGameQuitsOnlyWhenThePlayerConfirms) {
    Boot();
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
}

} // namespace
} // namespace quayvale::test
