#include "cargo/core/cargo_services.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "cargo/production/producing_platform.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/builder.h"
#include "economy/objectives/objective_signals.h"
#include "economy/reputation/reputation_signals.h"
#include "economy/rewards/reward_signals.h"
#include "engine/binding/context_holder.h"
#include "engine/render/camera.h"
#include "engine/scene/running.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "location_ui/hud/hud_context.h"
#include "playfield/camera/camera.h"
#include "playfield/camera/camera_segment_position.h"
#include "playfield/segments/inbound_segment.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/train_segment.h"
#include "playfield/slots/vehicle_slot.h"
#include "shell/app/app_signals.h"
#include "shell/gui/view_registry.h"
#include "shell/widgets/placement.h"
#include "shell/world/location_query.h"
#include "shell/world/world_signals.h"
#include "state/model/game_state.h"
#include "state/offers/offer.h"
#include "state/offers/offer_signals.h"
#include "support/fixtures.h"
#include "support/game_test.h"
#include "tutorial/core/tutorial.h"
#include "tutorial/core/tutorial_configuration.h"
#include "tutorial/core/tutorial_point.h"
#include "tutorial/module_a/overlay_processor.h"
#include "tutorial/module_b/character_message.h"
#include "tutorial/module_b/overlay_processor.h"
#include "tutorial/presentation/stage.h"
#include "tutorial/views/circle_overlay.h"
#include "tutorial/views/pointer.h"

#include <ranges>

namespace quayvale::test {
namespace {

using Step = state::TutorialState;
using namespace tutorial::module_b;

class TutorialTest : public GameTest {
protected:
    Step CurrentStep() const { return Get<tutorial::ITutorialController>().TutorialState(); }

    void ResumeAt(Step step) {
        Saved().TutorialPersistentState.TutorialState = step;
        Boot();
    }

    Message Request(std::string key, std::optional<Ticks> duration, Speaker speaker = {CharacterType::Male}) {
        auto message = std::make_shared<CharacterMessageParameters>(
            CharacterMessageParameters{std::move(key), speaker, CharacterFace::Happy, duration});
        Get<DisplayCharacterMessageSignal>().Dispatch(message);
        return message;
    }
};

TEST(TutorialOrder, AStepOutsideTheOrderIsFollowedLikeTheNearestLowerOne) {
    tutorial::ITutorialConfiguration configuration;
    configuration.TutorialStateOrder = {Step::LanePurchase, Step::LoadingTrain, Step::ConveyorUpgrade};
    EXPECT_EQ(configuration.NextState(Step::None), Step::LanePurchase);
    EXPECT_EQ(configuration.NextState(Step::TruckUpgrade), Step::LoadingTrain);
    EXPECT_EQ(configuration.NextState(Step::LoadingTrain), Step::ConveyorUpgrade);
    EXPECT_EQ(configuration.NextState(Step::CranePurchase), Step::Completed);
}

TEST_F(TutorialTest, ASavedStepWithoutARuleMovesOnToOneThatHasOne) {
    Boot();
    EXPECT_EQ(CurrentStep(), Step::CargoDrag);
    for (const auto& [saved, resumed] : {std::pair(Step::LogisticUpgrade, Step::TrainUnlock),
                                         {Step::SpecialTruckBonus, Step::ProfitBooster},
                                         {Step::TypeCount, Step::Completed}}) {
        ResumeAt(saved);
        EXPECT_EQ(CurrentStep(), resumed);
        EXPECT_THAT(Saved().TutorialPersistentState.PassedTutorialStates, testing::ElementsAre(Step::None));
    }
}

TEST_F(TutorialTest, AFaultyOrderNeitherLoopsNorRestartsAFinishedTutorial) {
    SetColumn("Tutorial_Config", "TutorialStageOrder",
              {"DronePurchase", "DronePurchase", "SwitchLocation", "CargoDrag"});
    Boot();
    EXPECT_EQ(CurrentStep(), Step::SwitchLocation);
    ResumeAt(Step::Completed);
    EXPECT_EQ(CurrentStep(), Step::Completed);
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Repeated")));
}

TEST_F(TutorialTest, StepsOfAnOrderThatNoStepHasArePassedOver) {
    SetColumn("Tutorial_Config", "TutorialStageOrder", {"SwitchLocation", "0", "99", "CargoDrag"});
    Boot();
    EXPECT_EQ(CurrentStep(), Step::SwitchLocation);
    EXPECT_EQ(Get<tutorial::ITutorialConfiguration>().NextState(Step::SwitchLocation), Step::CargoDrag);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("unknown steps were dropped")));
}

TEST_F(TutorialTest, ASavedStepBelowTheFirstStartsTheTutorialAsForANewPlayer) {
    Boot();
    Saved().TutorialPersistentState.PassedTutorialStates.clear();
    ResumeAt(static_cast<Step>(-4));
    EXPECT_EQ(CurrentStep(), Step::CargoDrag);
    EXPECT_THAT(Saved().TutorialPersistentState.PassedTutorialStates, testing::ElementsAre(Step::None));
}

TEST_F(TutorialTest, WithoutAnEndOfTheFirstStageItLastsAsLongAsTheTutorial) {
    SetColumn("Tutorial_Config", "TutorialStage1CompleteStep", {});
    Boot();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("end of stage 1")));
    auto& tutorial = Get<tutorial::ITutorialController>();
    EXPECT_FALSE(tutorial.IsTutorialStage1Complete());
    tutorial.ForceComplete();
    EXPECT_TRUE(tutorial.IsTutorialStage1Complete());
}

TEST_F(TutorialTest, ASecondLaneBoughtBeforeTheFirstCrateStillLeadsThroughTheSecondDrag) {
    SetColumn("Segment_Trucks_Config_CloverVale_0", "VehicleSlotUnlockCost", {"0SC", "0SC", "70SC", "550SC", "1100SC"});
    Boot();
    const auto* yard =
        Get<playfield::ISegmentController>().GetSegmentByType<playfield::IInboundSegment>(state::SegmentType::Trucks);
    Get<state::PurchaseOfferSignal>().Dispatch(yard->VehicleSlotController().Slots().at(1)->UnlockOffer());
    ASSERT_EQ(CurrentStep(), Step::CargoDrag);

    // The first crate ends the drag step and the purchase step at once, so the second drag step starts inside the
    // delivery that ended the first.
    driver::Autoplayer autoplayer(Player());
    ASSERT_TRUE(autoplayer.PlayUntil([&] { return CurrentStep() == Step::SecondLaneCargoDrag; }, 120));
    EXPECT_TRUE(autoplayer.PlayUntil([&] { return CurrentStep() > Step::SecondLaneCargoDrag; }, 120));
}

TEST_F(TutorialTest, AStepForACentreOrAStationThatTheLayoutLacksIsPassedAtOnce) {
    const std::string layout = "Location_Config_CloverVale";
    SetColumn(layout, "LocationSegmentType", {"Trucks", "Teaser"});
    for (const char* column : {"SpawnConditionsSegmentType", "UnlockConditionsSegmentType"}) {
        SetColumn(layout, column, {"Trucks", "Trucks"});
    }
    for (const char* column : {"SpawnConditionsUnlocked", "SpawnConditionsCompleted", "UnlockConditionsUnlocked",
                               "UnlockConditionsCompleted"}) {
        SetColumn(layout, column, {"0", "0"});
    }
    SetColumn(layout, "UnlockConditionsReputation", {"none", "none"});
    for (const char* module : {"A", "B"}) {
        SetColumn("Tutorial_Config", "TutorialModuleName", {module});
        Boot();
        ASSERT_EQ(
            Get<playfield::ISegmentController>().GetSegmentByType<playfield::ISegment>(state::SegmentType::Trains),
            nullptr);
        for (const Step step : {Step::LogisticUnlock, Step::LogisticDrag, Step::LogisticToConveyor, Step::TrainUnlock,
                                Step::LoadingTrain, Step::TrainConveyor}) {
            ResumeAt(step);
            Player().Wait(1);
            EXPECT_GT(CurrentStep(), step) << module << " " << EnumName(step);
        }
    }
}

TEST_F(TutorialTest, AnUpgradeStepWithoutATutorialPricePointsAtOnce) {
    SetColumn("Tutorial_Config", "TutorialModuleName", {"A"});
    SetColumn("Tutorial_Config", "TutorialUpgradeTruckCurrencyRequirement", {});
    Boot();
    ResumeAt(Step::TruckUpgrade);
    ASSERT_EQ(Balance(), 0);
    Player().Wait(3);
    EXPECT_TRUE(Get<tutorial::Stage>().Hand().Enabled());
}

TEST_F(TutorialTest, ASkippedTutorialNoLongerHearsThePurchaseThatItsStepAwaited) {
    SetColumn("Tutorial_Config", "TutorialEnabled", {"False"});
    Boot();
    ResumeAt(Step::LogisticUnlock);
    ASSERT_EQ(CurrentStep(), Step::Completed);
    const std::vector<Step> passed = Saved().TutorialPersistentState.PassedTutorialStates;

    auto* centre = Get<playfield::ISegmentController>().GetSegmentByType<cargo::ILogisticsCentre>(
        state::SegmentType::LogisticsCentre);
    centre->Unlock();
    cargo::IProducingPlatformModel& platform = *centre->ProducingPlatformController().Models()[0];
    BuyOffer(platform.Offers().at(0));
    ASSERT_TRUE(platform.IsUnlocked());

    EXPECT_EQ(Saved().TutorialPersistentState.PassedTutorialStates, passed);
    EXPECT_EQ(CurrentStep(), Step::Completed);
}

TEST_F(TutorialTest, AnUpgradeStepWithdrawsItsRequestToLeaveAnotherMenuOnceThatMenuIsClosed) {
    SetColumn("Tutorial_Config", "TutorialModuleName", {"B"});
    Boot();
    ResumeAt(Step::TruckUpgrade);
    std::vector<Message> requests;
    Get<DisplayCharacterMessageSignal>().AddListener(this,
                                                     [&](const Message& message) { requests.push_back(message); });
    Give(1'000'000);
    const auto leaveRequest = [&]() -> Message {
        const auto found =
            std::ranges::find(requests, "Tutorial_Message_Generic_LeaveMenu", &CharacterMessageParameters::MessageKey);
        return found != requests.end() ? *found : nullptr;
    };
    Player().Wait(20);

    Player().Press("Settings");
    Player().Wait(1);
    ASSERT_NE(leaveRequest(), nullptr);
    EXPECT_FALSE(leaveRequest()->IsSelfCanceled);
    Player().Press("Close");
    Player().Wait(1);
    EXPECT_TRUE(leaveRequest()->IsSelfCanceled);
    EXPECT_EQ(CurrentStep(), Step::TruckUpgrade);
}

TEST_F(TutorialTest, TheProfitBoosterStepWaitsItsWholeDelayAgainWhenItsLocationComesBack) {
    SetColumn("Tutorial_Config", "TutorialModuleName", {"A"});
    Boot();
    ResumeAt(Step::ProfitBooster);
    const auto isPointing = [&] { return Get<tutorial::Stage>().Hand().Enabled(); };
    Player().Wait(6);
    Get<shell::SwitchToWorldContextSignal>().Dispatch();
    Player().Wait(0.5);
    Get<shell::SwitchToLocationContextSignal>().Dispatch(0);

    Player().Wait(6);
    EXPECT_FALSE(isPointing());
    Player().Wait(5);
    EXPECT_TRUE(isPointing());
}

TEST_F(TutorialTest, TheContainerStepPutsAwayTheContainerInTheGuidesHandWhenItEnds) {
    SetColumn("Tutorial_Config", "TutorialModuleName", {"B"});
    Boot();
    ResumeAt(Step::LogisticToConveyor);
    Player().Wait(1);
    ASSERT_EQ(CurrentStep(), Step::LogisticToConveyor);
    auto* centre = Get<playfield::ISegmentController>().GetSegmentByType<cargo::ILogisticsCentre>(
        state::SegmentType::LogisticsCentre);
    cargo::CargoTransferConveyorSlot& slot = *centre->CargoTransferConveyor().Models()[0]->CargoSlots()[0];
    const cargo::CargoPtr container = Get<cargo::ICargoController>().CreateCargoModel("ContainerRed", false);
    container->CargoTransfers().push_back(cargo::CargoTransferTypes::ProducingPlatform);

    // The next step points at the station's first track at once, with whatever the hand holds.
    Get<playfield::ISegmentController>()
        .GetSegmentByType<playfield::ITrainSegment>(state::SegmentType::Trains)
        ->SetIsUnLockable(true);
    // As in the last frame of the guide carrying a container to the conveyor.
    Get<tutorial::Stage>().Carrying().CrateEnabled = true;
    ASSERT_TRUE(slot.TryReceive(container, state::DragType::Manual));
    Player().Wait(1);

    EXPECT_EQ(CurrentStep(), Step::TrainUnlock);
    EXPECT_TRUE(Get<tutorial::Stage>().Hand().Enabled());
    EXPECT_FALSE(Get<tutorial::Stage>().Carrying().CrateEnabled());
}

TEST_F(TutorialTest, ASuspendedMessageGivesWayAndOnlyATimedOneCanBeSkipped) {
    SkipTutorial();
    Boot();
    const Message instruction = Request("Tutorial_Message_CargoDrag", std::nullopt);
    const Message remark = Request("Tutorial_Message_CargoDrag_Outro", TicksPerHour);
    Player().Wait(2);
    Player().Press("SkipMessage");
    EXPECT_TRUE(instruction->IsBiengDisplayed);
    EXPECT_TRUE(Sees("Drag a crate"));

    instruction->IsSuspended = true;
    Player().Wait(2);
    EXPECT_TRUE(remark->IsBiengDisplayed);
    Player().Press("SkipMessage");
    Player().Wait(0.5);
    EXPECT_TRUE(remark->Completed);
    EXPECT_FALSE(instruction->Completed);
}

TEST_F(TutorialTest, NeitherTheGuideNorAnInstructionTakesTheTouchesItsStepAsksFor) {
    SkipTutorial();
    Boot();
    Request("Tutorial_Message_CargoDrag", std::nullopt);
    Player().Wait(2);
    for (const char* name : {"Portrait", "SkipMessage"}) {
        RectTransform* shown = FindVisibleElement(name);
        ASSERT_NE(shown, nullptr) << name;
        const RectTransform* hit = ElementAt(shown->ScreenRect().Centre());
        const auto* canvas = shown->Object().GetComponentInParents<Canvas>();
        EXPECT_TRUE(hit == nullptr || hit->Object().GetComponentInParents<Canvas>() != canvas) << name;
    }
}

// The guide may go on speaking over any screen that opens: its own step's screen, or the settings, the goals or a
// first-time card that the player opens meanwhile. It must leave in view the screen's title and close button, and what
// the steps ask for there: the upgrade button, the free boost, the company plates and the reputation screen's help.
// Over the location itself it leaves the HUD's buttons in view.
TEST_F(TutorialTest, TheGuideCoversNoScreensTitleNorWhatItsStepsAskForThere) {
    using namespace tutorial::module_a;
    const auto pressing = [this](std::vector<const char*> names) {
        return [this, names] {
            for (const char* name : names) {
                Player().Press(name);
                Player().Wait(0.5);
            }
        };
    };
    struct Screen {
        const char* name;
        std::function<void()> open;
        std::vector<const char*> parts;
        /// A menu shows all of its parts and a title; the HUD over the location shows its buttons as the game
        /// goes.
        bool isMenu = true;
    };
    const std::vector<Screen> screens = {
        {"location",
         [] {},
         {"Settings", "Companies", "CargoIssue", "Boost", "Rainbow", "Objectives", "Reputation", "WorldMap"},
         false},
        {"settings", pressing({"Settings"}), {}},
        {"goals", [this] { Get<economy::OpenObjectiveMenuSignal>().Dispatch(); }, {}},
        {"boost", pressing({"Boost"}), {"AddTime"}},
        {"video offer", pressing({"Rainbow"}), {}},
        {"companies", pressing({"Companies"}), {}},
        {"special truck's card", pressing({"Special truck"}), {"Ok"}},
        {"upgrade", pressing({"Receiver 1/Receiver conveyor"}), {"Upgrade"}},
        {"reputation", pressing({"Reputation"}), {"CompanyCA", "CompanyCB", "CompanyCC", "CompanyCD", "Info"}},
        {"reputation's help", pressing({"Reputation", "Info"}), {}},
        {"drones", pressing({"Drone base"}), {}},
    };
    // Each module's guide at every height, and on each side, at which its steps speak beside a portrait. A line comes
    // on with true.
    using Line = std::function<void(bool)>;
    const auto lines = [this](tutorial::TutorialModule module) -> std::vector<Line> {
        if (module == tutorial::TutorialModule::A) {
            const auto tell = [narrator = &Get<Narrator>()](Placement placement) -> Line {
                return [=](bool on) { on ? narrator->Tell("Reputation_Information", placement) : narrator->Hide(); };
            };
            return {tell(TopLeft), tell(TopRight), tell(MiddleRight)};
        }
        const auto say = [this](Speaker speaker) -> Line {
            return [this, speaker, said = std::make_shared<Message>()](bool on) {
                on ? void(*said = Request("Tutorial_Message_SpecialCargoDrag_2", std::nullopt, speaker))
                   : void((*said)->IsSelfCanceled = true);
            };
        };
        return {say(BoLeft), say(BoUpperLeft), say(MaraRight), say(MaraUpperRight)};
    };
    const auto closeAll = [this] {
        for (int screen = 0; screen < 4 && FindVisibleElement("Close") != nullptr; ++screen) {
            Player().Press("Close");
            Player().Wait(0.5);
        }
    };

    for (const auto module : {tutorial::TutorialModule::A, tutorial::TutorialModule::B}) {
        SetColumn("Tutorial_Config", "TutorialModuleName", {EnumName(module)});
        Boot();
        driver::BuildEverything(Player(), 1);
        driver::Autoplayer(Player()).PlayUntil([] { return false; }, 60);
        closeAll();
        for (const Vec2 size : ScreenShapes) {
            host.screenSize = size;
            // A resized window keeps the camera where it was; the screens are opened from the row's first stop.
            Player().RunFrames(1);
            float first = std::numeric_limits<float>::max();
            for (const auto* stop : Get<shell::IViewRegistry>().GetViews<playfield::CameraSegmentPosition>()) {
                first = std::min(first, stop->Object().Position().x);
            }
            StandCameraAt(first);
            Player().RunFrames(2);
            for (const auto& [screen, open, steps, isMenu] : screens) {
                Saved().TutorialPersistentState.IsSpecialSlotTutorialPopupShown = false;
                // The first line begins before the screen opens, the others while it is open.
                const std::vector<Line> guides = lines(module);
                guides.front()(true);
                Player().Wait(0.5);
                open();
                Player().Wait(0.5);
                for (std::size_t guide = 0; guide < guides.size(); ++guide) {
                    if (guide > 0) {
                        guides[guide - 1](false);
                        Player().Wait(0.5);
                        guides[guide](true);
                    }
                    Player().Wait(1);
                    std::vector<const char*> parts = steps;
                    if (isMenu) {
                        parts.insert(parts.end(), {"Header", "Close"});
                    }
                    for (const char* shown : {"Portrait", "Bubble"}) {
                        RectTransform* part = FindVisibleElement(shown);
                        ASSERT_NE(part, nullptr) << shown;
                        for (const char* name : parts) {
                            RectTransform* element = FindVisibleElement(name);
                            if (element == nullptr && !isMenu) {
                                continue;
                            }
                            ASSERT_NE(element, nullptr) << name << " of " << screen << " at " << size.x << "x" << size.y
                                                        << " module " << EnumName(module);
                            EXPECT_FALSE(Covers(part->ScreenRect(), element->ScreenRect()))
                                << EnumName(module) << ": " << shown << " " << guide << " covers " << name << " of "
                                << screen << " at " << size.x << "x" << size.y;
                        }
                    }
                }
                guides.back()(false);
                closeAll();
            }
        }
    }
}

// A reward opens the next location in that location's own update, which comes after the first location's tutorial in
// the frame. Whoever waits for it hears of it then, and the map is pointed at in that very frame.
class EachModule : public TutorialTest, public testing::WithParamInterface<tutorial::TutorialModule> {
protected:
    /// A station with its first track, whose trains earn reputation, as the steps on reputation find it.
    void OpenTheStation() {
        for (playfield::ISegment* segment : Get<playfield::ISegmentController>().Segments()) {
            if (auto* station = dynamic_cast<playfield::ITrainSegment*>(segment)) {
                station->Unlock();
                const std::shared_ptr<state::IOffer> track = station->VehicleSlotController().Offers().at(0);
                for (const state::Currency& price : track->RequiredCurrencies()) {
                    Give(price.Value, price.Code);
                }
                Get<state::PurchaseOfferSignal>().Dispatch(track);
            }
        }
    }
};

TEST_P(EachModule, TheMapIsPointedAtInTheFrameThatTheRewardOpensTheNextLocation) {
    {
        const tutorial::TutorialModule module = GetParam();
        SetColumn("Tutorial_Config", "TutorialModuleName", {EnumName(module)});
        Boot();
        ResumeAt(Step::SwitchLocation);
        const auto& locations = Get<shell::ILocationQuery>();
        const int count = static_cast<int>(locations.SegmentControllers().size());
        std::vector<int> heard;
        Trackable listener;
        Get<shell::LocationOpenedSignal>().AddListener(&listener, [&](int location) { heard.push_back(location); });
        std::vector<bool> wasLocked;
        for (int location = 0; location < count; ++location) {
            wasLocked.push_back(locations.IsLocationLocked(location));
        }
        ASSERT_TRUE(wasLocked.at(1));
        for (const char* company : {"CA", "CB", "CC", "CD"}) {
            Give(1'000'000, company);
        }
        std::set<int> opened;
        for (int frame = 0; frame < 300 && opened.count(1) == 0; ++frame) {
            heard.clear();
            Player().RunFrames(1);
            for (int location = 1; location < count; ++location) {
                const bool hasOpened = wasLocked[location] && !locations.IsLocationLocked(location);
                EXPECT_EQ(std::ranges::count(heard, location), hasOpened ? 1 : 0) << "location " << location;
                if (hasOpened) {
                    opened.insert(location);
                }
                wasLocked[location] = locations.IsLocationLocked(location);
            }
            if (opened.count(1) > 0) {
                const tutorial::Stage& stage = Get<tutorial::Stage>();
                EXPECT_TRUE(stage.Hand().Enabled()) << EnumName(module);
                EXPECT_TRUE(stage.Circle().Enabled() && stage.Circle().OverlayEnabled) << EnumName(module);
                EXPECT_TRUE(Sees("Tap the map to travel there")) << EnumName(module);
            }
        }
        EXPECT_EQ(opened.count(1), 1) << EnumName(module);
    }
}

// The companies may open the next location while the player looks at their rewards. Nothing then comes over the cards:
// the map's hint and its line wait with the notice until the screen is closed, when they come at once.
TEST_P(EachModule, ALocationThatOpensUnderTheReputationScreenIsToldOfOnceTheScreenIsClosed) {
    const tutorial::TutorialModule module = GetParam();
    SetColumn("Tutorial_Config", "TutorialModuleName", {EnumName(module)});
    Boot();
    ResumeAt(Step::SwitchLocation);
    Get<economy::OpenReputationScreenSignal>().Dispatch();
    Player().Wait(1);
    ASSERT_NE(FindVisibleElement("Rewards"), nullptr);
    for (const char* company : {"CA", "CB", "CC", "CD"}) {
        Give(1'000'000, company);
    }
    const auto& locations = Get<shell::ILocationQuery>();
    for (int frame = 0; frame < 300 && locations.IsLocationLocked(1); ++frame) {
        Player().RunFrames(1);
    }
    ASSERT_FALSE(locations.IsLocationLocked(1)) << EnumName(module);

    std::vector<std::string> covered;
    const auto lookAtTheCards = [&](const std::string& when) {
        const RectTransform* rewards = FindVisibleElement("Rewards");
        ASSERT_NE(rewards, nullptr) << when;
        const Rect shown = const_cast<RectTransform*>(rewards)->ScreenRect();
        std::vector<Rect> cards;
        for (Button* card : rewards->Object().GetComponentsInChildren<Button>()) {
            auto& rect = card->Object().RequireComponent<RectTransform>();
            // Each card is named by its reward's number.
            if (card->Object().Name().starts_with("Reward") && card->IsActiveAndEnabled() &&
                shown.Contains(rect.ScreenRect().Centre())) {
                cards.push_back(rect.ScreenRect());
            }
        }
        ASSERT_GE(cards.size(), 4) << when;
        for (const char* part : {"Portrait", "Bubble", "Toast"}) {
            if (RectTransform* over = FindVisibleElement(part)) {
                for (const Rect& card : cards) {
                    if (Covers(over->ScreenRect(), card)) {
                        covered.push_back(fmt::format("the {} covers a card {}", part, when));
                        break;
                    }
                }
            }
        }
        if (Get<tutorial::Stage>().Hand().Enabled()) {
            covered.push_back(fmt::format("the hand points {}", when));
        }
    };
    for (int step = 0; step < 40; ++step) {
        Player().Wait(0.1);
        lookAtTheCards(fmt::format("{:.1f} s after the location opened", 0.1 * (step + 1)));
    }
    for (const Vec2 size : ScreenShapes) {
        host.screenSize = size;
        Player().Wait(1);
        lookAtTheCards(fmt::format("at {}x{}", size.x, size.y));
    }
    EXPECT_THAT(covered, testing::IsEmpty()) << EnumName(module);

    host.screenSize = UprightPhone;
    Player().Press("Close");
    Player().Wait(0.5);
    EXPECT_TRUE(Sees("All four companies thank you!")) << EnumName(module);
    EXPECT_TRUE(Sees("Tap the map to travel there")) << EnumName(module);
    EXPECT_TRUE(Get<tutorial::Stage>().Hand().Enabled()) << EnumName(module);
    // The guide speaks beside the notice, never under it.
    for (const Vec2 size : ScreenShapes) {
        host.screenSize = size;
        Player().Wait(0.4);
        RectTransform* notice = FindVisibleElement("Toast");
        ASSERT_NE(notice, nullptr) << size.x;
        for (const char* part : {"Portrait", "Bubble"}) {
            if (RectTransform* guide = FindVisibleElement(part)) {
                EXPECT_FALSE(Covers(guide->ScreenRect(), notice->ScreenRect()))
                    << EnumName(module) << ": the " << part << " is under the notice at " << size.x << "x" << size.y;
            }
        }
    }
}

// The notice of the opened location comes as the reputation screen closes, just as the guide comes back to speak of the
// map. At no moment of its coming, its stay and its going does it lie on the guide; and the circle that marks the map's
// button leaves its neighbours' badges whole.
class EachModuleAndSize : public TutorialTest,
                          public testing::WithParamInterface<std::tuple<tutorial::TutorialModule, Vec2>> {};

TEST_P(EachModuleAndSize, AtTheMapsHintNoNoticePassesOverTheGuideAndTheCircleCutsNoBadge) {
    const auto [module, size] = GetParam();
    SetColumn("Tutorial_Config", "TutorialModuleName", {EnumName(module)});
    host.screenSize = size;
    Boot();
    ResumeAt(Step::SwitchLocation);
    Get<economy::OpenReputationScreenSignal>().Dispatch();
    Player().Wait(1);
    for (const char* company : {"CA", "CB", "CC", "CD"}) {
        Give(1'000'000, company);
    }
    Player().Wait(1);
    ASSERT_FALSE(Get<shell::ILocationQuery>().IsLocationLocked(1));
    // By now the companies' gauges and button are shown, rewards wait on both buttons and a cargo issue is told of.
    for (const ContextHolder* holder :
         Location(0).GetContextView().GetComponentsInChildren<ContextHolder>(Inactive::Include)) {
        if (const auto hud = holder->ContextAs<location_ui::HudContext>()) {
            hud->ReputationGainsIsActive = true;
            hud->IsReputationWarningShown = true;
            hud->IsObjectiveMenuButtonShown = true;
            hud->IsObjectiveMenuWarningShown = true;
            const auto& issue = *hud->CargoIssueButtonContexts()->begin();
            issue->IsIssueButtonActive = true;
            issue->IsIssueButtonShown = true;
        }
    }
    Player().Press("Close");

    std::vector<std::string> covered;
    int noticeFrames = 0;
    int guideFrames = 0;
    int issueFrames = 0;
    bool wasShown = false;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Player().RunFrames(1);
        RectTransform* notice = FindVisibleElement("Toast");
        noticeFrames += notice != nullptr ? 1 : 0;
        // Each notice fades in as it slides: it is never drawn at its place before it has come.
        if (notice != nullptr && !wasShown && notice->Opacity() > 0.5f) {
            covered.push_back(fmt::format("the notice at its place before it came, in frame {}", frame));
        }
        wasShown = notice != nullptr;
        if (KeepsPictures() && frame % 6 == 0 && frame < 48) {
            KeepPicture(fmt::format("notice-{}-{}x{}-frame{:02}", EnumName(module), size.x, size.y, frame));
        }
        for (const char* part : {"Portrait", "Bubble"}) {
            RectTransform* guide = FindVisibleElement(part);
            guideFrames += guide != nullptr ? 1 : 0;
            if (notice != nullptr && guide != nullptr && Covers(guide->ScreenRect(), notice->ScreenRect())) {
                covered.push_back(fmt::format("the {} in frame {}", part, frame));
            }
        }
        // Nor does it cover the button of the cargo issue in the HUD's column.
        RectTransform* issue = FindVisibleElement("CargoIssue");
        issueFrames += issue != nullptr ? 1 : 0;
        if (notice != nullptr && issue != nullptr && Covers(notice->ScreenRect(), issue->ScreenRect())) {
            covered.push_back(fmt::format("the cargo issue in frame {}", frame));
        }
    }
    // The notice comes and goes, and the guide speaks all along beside the cargo issue.
    EXPECT_GT(noticeFrames, 2 * 60);
    EXPECT_LT(noticeFrames, 6 * 60);
    EXPECT_GT(guideFrames, 6 * 60);
    EXPECT_EQ(issueFrames, 6 * 60);
    EXPECT_THAT(covered, testing::IsEmpty());

    // The circle around the map's button shows each badge of the HUD's buttons whole or leaves it whole in the shade:
    // the one of the reputation beside it is not cut in two.
    const tutorial::TutorialCircleOverlayMV& circle = Get<tutorial::Stage>().Circle();
    ASSERT_TRUE(circle.OverlayEnabled);
    const Rect hole = circle.Subjects().front();
    const Vec2 centre = hole.Centre();
    int badges = 0;
    for (RectTransform* badge : Scene::Current().FindAll<RectTransform>()) {
        if (badge->Object().Name() == "Badge") {
            ++badges;
            // A badge is a disc, and the circle's hole is one too.
            const Rect rect = badge->ScreenRect();
            const float apart = glm::distance(centre, rect.Centre());
            const float radius = rect.Size().x / 2;
            EXPECT_TRUE(apart - radius >= hole.Size().x / 2 || apart + radius <= hole.Size().x / 2)
                << "the circle's edge cuts a badge at " << rect.Centre().x << "," << rect.Centre().y;
        }
    }
    EXPECT_GE(badges, 2);
}

// On a tall phone a notice leaves the guide of the first step room only below the lanes. It fades out where it speaks
// and in at its new place, and back once the notice has gone: drawn, it never moves over the hand that shows the drag
// or the lanes' numbers.
TEST_F(TutorialTest, TheGuideFadesRatherThanGlidesAcrossTheHandAndTheLanesWhenANoticeComesAndGoes) {
    host.screenSize = TallPhone;
    Boot();
    const std::string line = "Drag a crate from the truck onto the conveyor of the same colour.";
    for (int tenth = 0; tenth < 600 && !Sees(line); ++tenth) {
        Player().Wait(0.1);
    }
    Player().Wait(1);
    ASSERT_TRUE(Sees(line));
    Get<economy::ShowRewardNotificationSignal>().Dispatch({"SC3", economy::RewardSource::Objective});
    std::vector<std::string> crossed;
    std::set<std::pair<float, float>> places;
    std::map<std::string, Rect> before;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Player().RunFrames(1);
        if (KeepsPictures() && frame % 6 == 0) {
            KeepPicture(fmt::format("guide-beside-notice-frame{:03}", frame));
        }
        std::vector<Rect> kept;
        if (const std::optional<Rect> stroke = Get<tutorial::Stage>().Hand().TappingStroke()) {
            kept.push_back(*stroke);
        }
        const shell::WorldView view = shell::WorldView::OnScreen();
        for (const shell::WorldMark* mark : Running<shell::WorldMark>::All()) {
            if (const std::optional<Rect> number = mark->MarkOnScreen(view)) {
                kept.push_back(*number);
            }
        }
        for (const char* part : {"Portrait", "Bubble"}) {
            RectTransform* guide = FindVisibleElement(part);
            if (guide == nullptr) {
                before.erase(part);
                continue;
            }
            const Rect shown = guide->ScreenRect();
            places.insert({shown.min.x, shown.min.y});
            const bool moves = before.contains(part) && before.at(part) != shown;
            if (moves && std::ranges::any_of(kept, [&](const Rect& rect) { return Covers(shown, rect); })) {
                crossed.push_back(fmt::format("the {} in frame {}", part, frame));
            }
            before[part] = shown;
        }
    }
    // It stood beside the notice and back where it spoke before.
    EXPECT_GE(places.size(), 4);
    EXPECT_THAT(crossed, testing::IsEmpty());
}

// The map's hint is heard first. The player may then play on for as long as they like before they travel: from then on
// it covers nothing that they read, tap or drag, wherever they look along a built-up row, neither the numbers on the
// site nor the cargo and where it goes.
TEST_P(EachModuleAndSize, TheMapsHintIsHeardAndThenCoversNothingThatThePlayerPlaysWith) {
    const auto [module, size] = GetParam();
    test::CopyLateGame(dataFolder.Path());
    SetColumn("Tutorial_Config", "TutorialModuleName", {EnumName(module)});
    host.screenSize = size;
    Boot();
    // Amber Bay is open already, and the hint is shown from the start in Clover Vale.
    Saved().LastVisitedLocationIndex = 0;
    ResumeAt(Step::SwitchLocation);
    // The idle gains wait on screen, and the hint with them.
    for (int tenth = 0; tenth < 100 && FindVisibleElement("Collect") == nullptr; ++tenth) {
        Player().Wait(0.1);
    }
    Player().Wait(1);
    Player().Press("Collect");
    float heard = 0;
    std::set<std::string> covered;
    const auto watch = [&](float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            Player().Wait(0.1);
            heard += Sees("Tap the map to travel there") ? 0.1f : 0;
            std::ranges::copy(Covered(), std::inserter(covered, covered.end()));
        }
    };
    watch(5);
    EXPECT_GT(heard, 4) << EnumName(module);
    covered.clear();
    watch(1);
    for (int pan = 0; pan < 6; ++pan) {
        Player().Drag({size.x * 0.9f, size.y * 0.85f}, {size.x * 0.3f, size.y * 0.85f}, 1);
        watch(4);
    }
    EXPECT_THAT(covered, testing::IsEmpty()) << EnumName(module);
    EXPECT_EQ(CurrentStep(), Step::SwitchLocation);
}

INSTANTIATE_TEST_SUITE_P(ModuleAndSize, EachModuleAndSize,
                         testing::Combine(testing::Values(tutorial::TutorialModule::A, tutorial::TutorialModule::B),
                                          testing::ValuesIn(GameTest::ScreenShapes)),
                         [](const auto& info) {
                             const Vec2 size = std::get<1>(info.param);
                             return fmt::format("{}_{}x{}", EnumName(std::get<0>(info.param)), size.x, size.y);
                         });

// What a step on the reputation screen speaks of: the companies, the first reward of each, the one just reached among
// them, and the rewards that they bring together; and what its circle marks. The guide covers none of these, nor a
// reward card: where the cards fill the screen, the list makes room above them. What the step marks lies whole in the
// list's view, and the hand that taps it covers no word.
TEST_P(EachModule, TheGuideCoversNothingThatAReputationStepPointsAtOrSpeaksOf) {
    const tutorial::TutorialModule module = GetParam();
    SetColumn("Tutorial_Config", "TutorialModuleName", {EnumName(module)});
    Boot();
    OpenTheStation();
    // A step shows no guide where it has nothing to say yet.
    int guidesSeen = 0;
    for (const Step step : {Step::CompanyReputation, Step::SingleReward, Step::CompositeReward, Step::ReputationInfo}) {
        ResumeAt(step);
        // A step that this module does not have is passed over.
        if (CurrentStep() != step) {
            continue;
        }
        for (const Vec2 size : ScreenShapes) {
            const std::string where =
                fmt::format("{} in {} at {}x{}", EnumName(module), EnumName(step), size.x, size.y);
            host.screenSize = size;
            Player().Wait(0.5);
            if (FindVisibleElement("Header") == nullptr) {
                Get<economy::OpenReputationScreenSignal>().Dispatch();
            }
            Player().Wait(2);
            const tutorial::TutorialCircleOverlayMV& circle = Get<tutorial::Stage>().Circle();
            std::vector<std::pair<std::string, Rect>> subjects;
            int companies = 0;
            bool marksInList = false;
            for (tutorial::TutorialPoint* point : Scene::Current().FindAll<tutorial::TutorialPoint>()) {
                const std::optional<Rect> rect = point->ScreenRect();
                const bool isMarked =
                    circle.Enabled() && circle.OverlayEnabled && rect && rect->Contains(circle.ScreenPosition());
                if (isMarked) {
                    EXPECT_EQ(point->ShownRect(), rect) << where << ": what the step marks lies out of view";
                    marksInList = marksInList || point->Object().GetComponentInParents<ScrollView>() != nullptr;
                }
                const bool isSpokenOf = point->Type() == tutorial::PointType::CompanyReputation ||
                                        point->Type() == tutorial::PointType::SingleReward ||
                                        point->Type() == tutorial::PointType::CompositeReward;
                const std::optional<Rect> shown = point->ShownRect();
                if (shown && (isMarked || isSpokenOf)) {
                    subjects.emplace_back(EnumName(point->Type()), *shown);
                    companies += point->Type() == tutorial::PointType::CompanyReputation ? 1 : 0;
                }
            }
            ASSERT_EQ(companies, 4) << where;
            const std::optional<Rect> stroke = Get<tutorial::Stage>().Hand().TappingStroke();
            if (stroke) {
                subjects.emplace_back("the hand's stroke", *stroke);
            }
            // The hand that points into the list hangs where the list makes it room.
            if (stroke && marksInList) {
                const Canvas* screen =
                    Found(FindVisibleElement("Header"), "the screen's header").Object().GetComponentInParents<Canvas>();
                for (const Readable& readable : ReadablesShown()) {
                    if (dynamic_cast<const Text*>(readable.element) != nullptr &&
                        readable.element->Object().GetComponentInParents<Canvas>() == screen) {
                        EXPECT_FALSE(Covers(*stroke, readable.shown))
                            << where << ": the hand covers \"" << readable.name << "\"";
                    }
                }
            }
            for (const char* name : {"Collect"}) {
                if (RectTransform* element = FindVisibleElement(name)) {
                    subjects.emplace_back(name, element->ScreenRect());
                }
            }
            // The list's top edge cuts no figure that a card is read by, nor any other word of a row.
            RectTransform& list = Found(FindVisibleElement("Rewards"), "the list of rewards");
            const float listTop = list.ScreenRect().max.y;
            for (Text* text : list.Object().GetComponentsInChildren<Text>()) {
                const Rect rect = text->ScreenRect();
                if (text->Object().IsActiveInHierarchy() && !text->GetText().empty() && rect.min.y < listTop - 1 &&
                    rect.max.y > listTop + 1) {
                    ADD_FAILURE() << where << ": the list's top edge cuts \"" << text->PlainText() << "\"";
                }
            }
            std::vector<Rect> cards;
            for (RectTransform* card : Scene::Current().FindAll<RectTransform>()) {
                const std::string& name = card->Object().Name();
                if (name.starts_with("Reward") && name.size() > 6 && std::isdigit(name[6]) != 0 &&
                    card->Object().IsActiveInHierarchy()) {
                    if (const std::optional<Rect> shown = card->ShownScreenRect()) {
                        cards.push_back(*shown);
                    }
                }
            }
            // A row of four at least: where the list scrolls far to show the shared cards with the hand below them, the
            // rows above go whole out of view.
            ASSERT_GE(cards.size(), 4) << where;
            int shown = 0;
            for (const char* part : {"Portrait", "Bubble"}) {
                RectTransform* guide = FindVisibleElement(part);
                if (guide == nullptr) {
                    continue;
                }
                ++shown;
                ASSERT_EQ(CurrentStep(), step);
                for (const auto& [name, subject] : subjects) {
                    EXPECT_FALSE(Covers(guide->ScreenRect(), subject))
                        << where << ": the " << part << " covers " << name;
                }
                for (const Rect& card : cards) {
                    EXPECT_FALSE(Covers(guide->ScreenRect(), card)) << where << ": the " << part << " covers a card";
                }
            }
            guidesSeen += shown;
        }
        host.screenSize = UprightPhone;
    }
    EXPECT_GE(guidesSeen, 6) << EnumName(module);
}

// Whenever a location comes into view the game opens its reputation screen and closes it again, to have it built. The
// step that teaches the HUD's button waits for the player's tap all the same, after a journey and after a restart.
TEST_P(EachModule, TheReputationScreenStepWaitsForTheTapOnTheHudsButton) {
    const tutorial::TutorialModule module = GetParam();
    SetColumn("Tutorial_Config", "TutorialModuleName", {EnumName(module)});
    Boot();
    OpenTheStation();
    Give(10, "CA");
    ResumeAt(Step::ReputationScreen);
    ASSERT_EQ(CurrentStep(), Step::ReputationScreen) << EnumName(module);

    Player().Wait(1);
    Player().Press("WorldMap");
    Player().Wait(1);
    Player().Press("Close");
    Player().Wait(2);
    EXPECT_EQ(CurrentStep(), Step::ReputationScreen) << EnumName(module) << " after a journey";
    Boot();
    Player().Wait(2);
    EXPECT_EQ(CurrentStep(), Step::ReputationScreen) << EnumName(module) << " after a restart";

    Player().Press("Reputation");
    Player().Wait(0.5);
    EXPECT_EQ(CurrentStep(), Step::CompanyReputation) << EnumName(module);
    EXPECT_NE(FindVisibleElement("Rewards"), nullptr) << EnumName(module);
}

INSTANTIATE_TEST_SUITE_P(Module, EachModule, testing::Values(tutorial::TutorialModule::A, tutorial::TutorialModule::B),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// A guide that speaks while the window changes its shape stands clear at once, and does not glide across the cards.
TEST_F(TutorialTest, TheGuideStandsWhereItShouldAtOnceWhenTheWindowChangesItsShape) {
    Boot();
    ResumeAt(Step::CompositeReward);
    Get<economy::OpenReputationScreenSignal>().Dispatch();
    Player().Wait(2);
    for (const Vec2 size : ScreenShapes | std::views::reverse) {
        host.screenSize = size;
        Player().RunFrames(2);
        RectTransform* portrait = FindVisibleElement("Portrait");
        ASSERT_NE(portrait, nullptr);
        const Rect first = portrait->ScreenRect();
        Player().Wait(1);
        EXPECT_NEAR(glm::distance(first.min, portrait->ScreenRect().min), 0, 1) << size.x << "x" << size.y;
    }
}

// What a padlock asks for is read where the playfield meets the edge of a new player's first screen, too.
TEST_F(TutorialTest, APadlocksConditionIsWhollyOnTheFirstScreenOrNotAtAll) {
    for (const Vec2 size : ScreenShapes) {
        host.screenSize = size;
        Boot();
        Player().Wait(1);
        EXPECT_THAT(CutByTheScreenEdge({"LockOverlayMV"}), testing::IsEmpty()) << size.x << "x" << size.y;
        if (size.x > size.y) {
            EXPECT_NE(FindVisibleElement("Reason"), nullptr)
                << "The station's condition lies at the right edge of a wide window";
        }
    }
}

// An upright screen's objectives make way below the guide; a wide window's stay at the top left, clear of the
// playfield's receivers, also when the window changes its shape while the guide speaks.
TEST_F(TutorialTest, TheObjectivesFollowTheWindowsShapeWhileTheGuideSpeaks) {
    Boot();
    ResumeAt(Step::ThirdLanePurchase);
    Get<economy::SetNewObjectiveSignal>().Dispatch("objective_3");
    Get<DisplayCharacterMessageSignal>().Dispatch(std::make_shared<CharacterMessageParameters>(
        CharacterMessageParameters{"Tutorial_Message_CargoDrag",
                                   {CharacterType::Female, tutorial::Side::Left, VerticalPosition::Middle},
                                   CharacterFace::Happy,
                                   {}}));
    const auto objectiveTop = [&] {
        Player().Wait(1);
        RectTransform* objective = FindVisibleElement("Objective");
        EXPECT_NE(objective, nullptr);
        // From the top of the screen, in canvas units.
        return objective != nullptr ? (host.screenSize.y - objective->ScreenRect().max.y) / Canvas::ScaleFactor() : 0;
    };
    for (const Vec2 size : {UprightPhone, WideWindow, TallPhone, WideWindow}) {
        host.screenSize = size;
        const float top = objectiveTop();
        if (size.x > size.y) {
            EXPECT_LT(top, 130) << "after " << size.x << "x" << size.y;
        } else {
            EXPECT_GT(top, 130) << "at " << size.x << "x" << size.y;
        }
    }
}

// The guide speaks from the top of the screen, where the tutorial's objectives stand on the HUD.
TEST_F(TutorialTest, TheGuideCoversNoObjectiveFromWhereverItSpeaks) {
    Boot();
    ResumeAt(Step::ThirdLanePurchase);
    Get<economy::SetNewObjectiveSignal>().Dispatch("objective_3");
    for (const Vec2 size : ScreenShapes) {
        host.screenSize = size;
        Player().Wait(1);
        ASSERT_TRUE(Sees("Open a third lane"));
        for (const tutorial::Side side : {tutorial::Side::Left, tutorial::Side::Right}) {
            for (const VerticalPosition height : {VerticalPosition::Upper, VerticalPosition::Middle}) {
                const auto message = std::make_shared<CharacterMessageParameters>(CharacterMessageParameters{
                    "Tutorial_Message_CargoDrag", {CharacterType::Female, side, height}, CharacterFace::Happy, {}});
                Get<DisplayCharacterMessageSignal>().Dispatch(message);
                Player().Wait(1);
                for (const RectTransform* objective : Scene::Current().FindAll<RectTransform>()) {
                    if (objective->Object().Name() != "Objective") {
                        continue;
                    }
                    for (const char* guide : {"Portrait", "SkipMessage"}) {
                        RectTransform* shown = FindVisibleElement(guide);
                        ASSERT_NE(shown, nullptr) << guide;
                        EXPECT_FALSE(Covers(shown->ScreenRect(), const_cast<RectTransform*>(objective)->ScreenRect()))
                            << guide << " on the " << EnumName(side) << " covers an objective at " << size.x << "x"
                            << size.y;
                    }
                }
                message->IsSelfCanceled = true;
                Player().Wait(1);
            }
        }
    }
}

} // namespace
} // namespace quayvale::test
