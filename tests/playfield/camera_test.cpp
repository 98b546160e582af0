#include "engine/render/camera.h"
#include "engine/render/world_picture.h"
#include "playfield/camera/camera.h"
#include "playfield/camera/camera_configuration.h"
#include "playfield/camera/camera_segment_position.h"
#include "playfield/location/location_mediator.h"
#include "playfield/segments/segment_mediator.h"
#include "shell/gui/view_registry.h"
#include "state/model/game_state.h"
#include "support/built_up_test.h"

namespace quayvale::playfield {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CameraTest : public test::BuiltUpTest {
protected:
    // Low on the screen, where there is neither cargo nor a button.
    static constexpr Vec2 Left{120, 190};
    static constexpr Vec2 Right{420, 190};

    ICameraController& View() const { return Get<ICameraController>(); }
    float X() const { return View().CameraPosition().x; }

    float GroundXAt(float viewportX) const { return OnGround(application->ScreenSize() * Vec2(viewportX, 0.5f)).x; }

    /// The first preset's value in the sheet as it ships, which is what the player is meant to see.
    static float Sheet(const std::string& key) {
        return std::stof(test::Cell(test::ShippedSheet("CameraConfig"), key));
    }

    std::vector<float> Stops() const {
        std::vector<float> stops;
        for (const auto* marker : Get<shell::IViewRegistry>().GetViews<CameraSegmentPosition>()) {
            stops.push_back(marker->Object().Position().x);
        }
        std::ranges::sort(stops);
        return stops;
    }
};

TEST_F(CameraTest, FitsEveryWindowAndStartsAtTheLeftmostStop) {
    constexpr Vec3 CabInFirstLane{3, 3, 6};
    Boot();
    const SceneObject& lane = test::Found(Scene::Current().Find("Lane 1"), "the first lane");
    const Vec3 firstLaneNumber =
        test::Found(lane.GetComponentInChildren<WorldText>(), "the first lane's number").Object().Position();
    const float width = Sheet("ControlsCameraPresetVisibleAreaWidth");
    for (const Vec2 size : {UprightPhone, Vec2(400, 900), WideWindow, Vec2(800, 800)}) {
        host.screenSize = size;
        Player().RunFrames(2);
        const float factor = WidthSeenOn(size);
        EXPECT_NEAR(GroundSeenAcross(), width * factor, 0.11f) << size.x << " by " << size.y;
        EXPECT_GT(OnScreen({X(), 0, 20}).y, OnScreen({X(), 0, 10}).y) << "The picture is upside down";
        EXPECT_GT(OnScreen(CabInFirstLane).x, 0) << size.x << " by " << size.y;
        EXPECT_GT(OnScreen(firstLaneNumber).x, 0.05f * size.x) << size.x << " by " << size.y;
        if (factor == 1) {
            EXPECT_FLOAT_EQ(X(), Stops().front());
        }
    }
}

// A window resized, or a phone turned, keeps the player's place along the row: what was in the middle of the view
// stays there, unless the wider view would then look past the row's end.
TEST_F(CameraTest, AResizedWindowKeepsWhatThePlayerWasLookingAt) {
    Boot();
    Player().Drag(Right, Left);
    Player().Drag(Right, Left);
    Player().Wait(4);
    const float looked = GroundXAt(0.5f);
    ASSERT_GT(looked, Stops().front() + 10);
    for (const Vec2 size : {TallPhone, Vec2(400, 900), UprightPhone}) {
        host.screenSize = size;
        Player().RunFrames(2);
        EXPECT_NEAR(GroundXAt(0.5f), looked, 0.01f) << size.x << " by " << size.y;
    }
    host.screenSize = WideWindow;
    Player().Wait(1);
    EXPECT_NEAR(GroundXAt(0.5f), looked, 0.01f);
}

// Turned to landscape at the start of the row, the wider view stops short of looking past the row's end. Turned back,
// the player sees the truck yard that they left, as after a turn through a tall phone; a place chosen in landscape is
// what they see when they turn back from it.
TEST_F(CameraTest, TurningThePhoneAndBackShowsWhatThePlayerLeft) {
    Boot();
    const float yard = GroundXAt(0.5f);
    for (const Vec2 through : {WideWindow, TallPhone, WideWindow}) {
        host.screenSize = through;
        Player().Wait(1);
        host.screenSize = UprightPhone;
        Player().Wait(1);
        EXPECT_NEAR(GroundXAt(0.5f), yard, 0.01f) << "through " << through.x << "x" << through.y;
    }
    host.screenSize = WideWindow;
    Player().Wait(1);
    Player().Drag(Right, Left);
    Player().Wait(4);
    const float chosen = GroundXAt(0.5f);
    ASSERT_GT(chosen, yard + 10);
    host.screenSize = UprightPhone;
    Player().Wait(1);
    EXPECT_NEAR(GroundXAt(0.5f), chosen, 0.01f);
}

TEST_F(CameraTest, AnOrthographicPresetStaysWhereItsSheetPutsIt) {
    SetColumn("CameraConfig", "ControlsCameraPresetIsOrthographic", {"true", "true", "true"});
    Boot();
    EXPECT_FLOAT_EQ(View().CameraPosition().y, Sheet("ControlsCameraPresetPositionY"));
}

// What a preset is judged to show is what the player sees on a phone held upright: the head of the first lane, where
// its truck stops, between the HUD's buttons below and its bar and messages above. A pose that would not show it is
// mended before the camera takes it: here by the default, as the built-in sheet has no other, or by the row above.
TEST_F(CameraTest, APresetShowsWhereTheTrucksStopClearOfTheHud) {
    const struct {
        std::string depth;
        float taken;
    } presets[]{{"-15.4", -15.4f}, {"-3", -3}, {"-35", -35}, {"0", -15.4f}};
    for (const auto& [depth, taken] : presets) {
        SCOPED_TRACE(depth);
        SetColumn("CameraConfig", "ControlsCameraPresetPositionZ", {depth, "0", "-15.4"});
        Boot();
        const Camera& camera = *View().GetCurrentCamera();
        EXPECT_EQ(camera.fieldOfView, PresetLens.fieldOfView);
        EXPECT_EQ(camera.nearClipPlane, PresetLens.nearClipPlane);
        // The fit moves the camera along its line of sight, so it looks at the ground that the pose taken chooses.
        const float below = glm::radians(180 - Sheet("ControlsCameraPresetRotationX"));
        const Ray middle = View().ScreenPointToRay(application->ScreenSize() / 2.0f);
        EXPECT_NEAR(middle.PointAt(middle.DistanceToPlane({}, UpAxis).value()).z,
                    taken + Sheet("ControlsCameraPresetPositionY") / std::tan(below), 0.01f);
        // The second preset, which looks at no ground from a depth of 0, takes the pose of the one above.
        const CameraPreset& low = View().Presets()[1];
        EXPECT_EQ(std::tuple(low.PositionY, low.PositionZ, low.RotationX),
                  std::tuple(Sheet("ControlsCameraPresetPositionY"), taken, Sheet("ControlsCameraPresetRotationX")));
        const float seen = OnScreen({X(), 0, 14.2f}).y / application->ScreenSize().y;
        EXPECT_GT(seen, 0.075f);
        EXPECT_LT(seen, 0.8f);
    }
}

TEST_F(CameraTest, IncompletePresetsAreReportedAndLeftOut) {
    SetColumn("CameraConfig", "ControlsCameraPresetPositionY", {"50"});
    Boot();
    EXPECT_EQ(View().Presets().size(), 1u);
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("complete"))));
}

TEST_F(CameraTest, FollowsADragGlidesOnAndComesToRest) {
    Boot();
    const float start = X();
    Player().Drag(Right, Left);
    const float released = X();
    EXPECT_GT(released, start + 10);

    Player().Wait(3);
    const float rested = X();
    EXPECT_GT(rested, released);
    Player().Wait(1);
    EXPECT_EQ(X(), rested);
}

TEST_F(CameraTest, AMouseReleasedOverAButtonLetsGoOfIt) {
    Boot();
    Player().PointerDown(Right);
    Player().PointerMove(Player().Locate("Boost").value(), 0.3);
    Player().PointerUp();
    Player().PointerMove(Left, 0.1);
    Player().Wait(3);
    const float rested = X();
    Player().PointerMove(Right, 0.3);
    EXPECT_EQ(X(), rested);
}

TEST_F(CameraTest, StopsJustBeyondBothEndsOfTheRow) {
    Boot();
    for (int i = 0; i < 12; ++i) {
        Player().Drag(Right, Left);
    }
    EXPECT_NEAR(GroundXAt(1), Get<LocationMediator>().LocationDimensions().max.x + 0.5f, 0.01f);
    for (int i = 0; i < 12; ++i) {
        Player().Drag(Left, Right);
    }
    EXPECT_NEAR(GroundXAt(0), -2, 0.01f);
}

TEST_F(CameraTest, SwipesGoFromStopToStopAndTheChoiceIsSaved) {
    Boot();
    View().SetActiveMovementType(CameraMovementType::Swipe);
    Boot();
    ASSERT_EQ(View().ActiveMovementType(), CameraMovementType::Swipe);

    Player().Drag(Right, Left, 0.1);
    Player().Drag(Right, Left, 0.1);
    Player().Wait(1);
    EXPECT_FLOAT_EQ(X(), Stops().at(2)) << "The second swipe goes on from where the first is heading";

    const CameraConfiguration& sheet = Get<CameraConfiguration>();
    Player().Drag(Left, Right, sheet.ControlsCameraSwipeSwipeMaxDuration + 0.1);
    Player().Drag(Left, Left + Vec2(sheet.ControlsCameraSwipeSwipeThreshold, 0), 0.1);
    Player().Drag(Left, Left + Vec2(sheet.ControlsCameraSwipeSwipeThreshold + 5, 600), 0.1);
    Player().Wait(1);
    EXPECT_FLOAT_EQ(X(), Stops().at(2)) << "Slow, short and steep strokes are no swipes";

    Player().Drag(Left, Right, 0.1);
    Player().Wait(1);
    EXPECT_FLOAT_EQ(X(), Stops().at(1));
}

TEST_F(CameraTest, ADragBreaksOffAFlightUnlessItIsLocked) {
    Boot();
    ISegmentMediator* station = Get<LocationMediator>().SegmentMediators()[2];
    for (const bool isLocked : {false, true}) {
        Get<ForceCameraPositionToSegmentSignal>().Dispatch(station, 1.5f, true, isLocked);
        Player().Drag(Left, Right);
        Player().Wait(2);
        EXPECT_EQ(View().CurrentSegmentPointingTo() == station, isLocked);
    }
    const float arrived = X();
    Player().Drag(Left, Right);
    EXPECT_LT(X(), arrived - 5) << "The lock ends with the flight";
}

TEST(CameraConfigurationTest, MovementTypesAreReadLeniently) {
    using enum CameraMovementType;
    CameraConfiguration sheet;
    EXPECT_THAT(sheet.AvailableCameraMovementTypes(), ElementsAre(Free));
    sheet.AvailableMovementTypes = {"swipe", "Swipe", "Hover"};
    EXPECT_THAT(sheet.AvailableCameraMovementTypes(), ElementsAre(Swipe, Free));
}

} // namespace
} // namespace quayvale::playfield
