#include "driver/autoplay/autoplayer.h"
#include "state/model/game_state.h"
#include "support/game_test.h"

#include <fstream>

namespace quayvale::test {
namespace {

using Step = state::TutorialState;

/// One cell of a sheet as the service last fetched it, which a start without the service plays.
struct FetchedCell {
    std::string sheet;
    std::string key;
    std::string value;
    /// For the camera's width: how much of the ground the player sees across the middle of an upright phone.
    float seen = 0;
};

void PrintTo(const FetchedCell& cell, std::ostream* out) {
    *out << cell.sheet << " " << cell.key << " = " << cell.value;
}

constexpr auto Width = "ControlsCameraPresetVisibleAreaWidth";
constexpr auto Yard = "Segment_Trucks_Config_CloverVale_0";

// A new player's first steps are a drag of a crate, a lane bought and a drag from the new lane. Whatever width an
// operator gives the camera, a crate that it shows can be taken, however far back the camera stands; a width too wide
// to play on or too narrow to show the first lane, and a segment's location that no location is or whose segment
// another sheet holds, take the built-in cell. Either way the player is led on.
class FirstStepsTest : public GameTest, public testing::WithParamInterface<std::tuple<FetchedCell, Vec2>> {
protected:
    void Fetch(const FetchedCell& cell) const {
        SheetRows rows = ShippedSheet(cell.sheet);
        Cell(rows, cell.key) = cell.value;
        std::filesystem::create_directories(dataFolder.Path() / "Config");
        std::ofstream(dataFolder.Path() / "Config" / cell.sheet, std::ios::binary) << SheetText(rows);
    }

    Step CurrentStep() const { return Saved().TutorialPersistentState.TutorialState; }
};

TEST_P(FirstStepsTest, LeadANewPlayerThroughTheFirstDragsAndPurchase) {
    const auto& [cell, size] = GetParam();
    Fetch(cell);
    host.screenSize = size;
    Boot();
    if (cell.seen > 0) {
        EXPECT_NEAR(GroundSeenAcross(), cell.seen * WidthSeenOn(size), 0.11f);
    }
    const bool isLedOn =
        driver::Autoplayer(Player()).PlayUntil([&] { return CurrentStep() > Step::SecondLaneCargoDrag; }, 300);
    EXPECT_TRUE(isLedOn) << "stuck in " << EnumName(CurrentStep());
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("means nothing here")));
}

INSTANTIATE_TEST_SUITE_P(
    , FirstStepsTest,
    testing::Combine(
        testing::Values(FetchedCell{"CameraConfig", Width, "1", 29}, FetchedCell{"CameraConfig", Width, "1e-38", 29},
                        FetchedCell{"CameraConfig", Width, "20", 29}, FetchedCell{"CameraConfig", Width, "21", 21},
                        FetchedCell{"CameraConfig", Width, "29", 29}, FetchedCell{"CameraConfig", Width, "45", 45},
                        FetchedCell{"CameraConfig", Width, "46", 29}, FetchedCell{"CameraConfig", Width, "60", 29},
                        FetchedCell{"CameraConfig", Width, "120", 29}, FetchedCell{"CameraConfig", Width, "250", 29},
                        FetchedCell{"CameraConfig", Width, "500", 29},
                        FetchedCell{"CameraConfig", Width, "99999999999", 29},
                        // Amber Bay, which has a yard of its own.
                        FetchedCell{Yard, "MetaDataLocationIndex", "1"},
                        FetchedCell{Yard, "MetaDataLocationIndex", "3"},
                        FetchedCell{Yard, "MetaDataLocationIndex", "2147483647"}),
        testing::ValuesIn(GameTest::ScreenShapes)));

} // namespace
} // namespace quayvale::test
