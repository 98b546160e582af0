/*
 * Drives trucks and trains through their rounds of arriving, unloading or loading, leaving and
 * coming back, and checks pay, upgrades, saved state and what the player sees. The truck fixture
 * boots in its constructor, whereas the train fixture leaves that to OpenStation so that a test
 * can change the sheet first. Both find vehicles through the models or views of the running game
 * and move cargo with drags on the screen. Reaches is the usual way to wait for a phase.
 */
#include "cargo/conveyors/provider_conveyor.h"
#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/core/cargo_model.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_signals.h"
#include "cargo/core/cargo_view.h"
#include "economy/reputation/companies.h"
#include "economy/upgrades/upgrade_signals.h"
#include "engine/scene/scene.h"
#include "location_ui/upgrade_widgets/parameter_indicator_mv.h"
#include "playfield/interaction/interaction_signals.h"
#include "playfield/row_test.h"
#include "playfield/segments/cargo_handler.h"
#include "playfield/segments/segment_mediator.h"
#include "playfield/segments/segment_query.h"
#include "playfield/segments/train_segment.h"
#include "playfield/vehicles/delivery_model.h"
#include "playfield/vehicles/entity_level_model.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/train_slot.h"
#include "playfield/vehicles/train_upgrade_screen.h"
#include "playfield/vehicles/train_vehicle.h"
#include "playfield/vehicles/train_vehicle_view.h"
#include "playfield/vehicles/truck_vehicle_view.h"
#include "playfield/vehicles/vehicle_signals.h"
#include "state/boosters/booster_controller.h"
#include "state/boosters/booster_signals.h"

namespace quayvale::playfield {
namespace {

using state::DeliveryPhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class VehicleTest : public RowTest {
protected:
    // Answers false if the phase has not come within 60 seconds, so callers assert on it and do
    // not hang.
    bool Reaches(const IVehicleModel& vehicle, DeliveryPhase phase) {
        return Player().WaitUntil([&] { return vehicle.DeliveryModel().Phase() == phase; }, 60);
    }

    // Aims one unit above the cargo's position. This overload hides those of the base class, which
    // is why the using line below brings them back.
    Vec2 OnScreen(const cargo::CargoPtr& cargo) const {
        return RowTest::OnScreen(Get<cargo::ICargoViewLookup>().FindView(cargo)->Position() + UpAxis);
    }

    using RowTest::OnScreen;
};

class TruckTest : public VehicleTest {
protected:
    // Boots at the end, after the columns are in place. A test that needs another sheet or a
    // changed save has to boot again.
    TruckTest() {
        SetColumn(YardSheet, "VehicleLevel", {"0:0", "1:0"});
        SetColumn(YardSheet, "VehicleCargoCapacity", {"2", "4"});
        SetColumn(YardSheet, "VehicleLevelEngineView", {"0", "2"});
        SetColumn(YardSheet, "VehicleCargoValueBonus", {"7SC", "70SC"});
        SetColumn(YardSheet, "CargoManualDragBonus", {"3SC"});
        Boot();
    }

    IInboundVehicleModel& Truck() const { return *Yard().VehicleController().Models().at(0); }
    TruckVehicleView& TruckView() const { return *ViewsOf<TruckVehicleView>().at(0); }
    cargo::CargoPtr Crate() const { return Truck().CargoHolder().Contents().at(0); }

    // Drags the first crate to a conveyor that takes its type, or to one that does not.
    void DragCrateToConveyor(bool isRightOne) {
        const auto conveyors = Yard().CargoReceiverController().Models();
        const auto* conveyor = *std::ranges::find_if(conveyors, [&](const auto* candidate) {
            // With false, the comparison selects a conveyor whose type differs from the crate's. A
            // match must exist, since the result of the search is used without a test.
            return (candidate->AcceptsCargoType() == Crate()->CargoType()) == isRightOne;
        });
        // Belts are named from 1 while their index starts at 0.
        const SceneObject* belt = Scene::Current().Find(fmt::format("Receiver {}", conveyor->Index() + 1));
        Player().Drag(OnScreen(Crate()), OnScreen(belt->Position() + ForwardAxis));
        RunFrames(2);
    }
};

TEST_F(TruckTest, CargoDraggedToItsConveyorPaysWhatTheSheetSaysAndTheEmptyTruckComesBackFull) {
    ASSERT_TRUE(Reaches(Truck(), DeliveryPhase::Parked));
    // Two crates at 7 coins each; the bonus of 3 for dragging by hand is not part of the load.
    EXPECT_EQ(TruckView().GetCurrencyLoad(), 14);
    DragCrateToConveyor(false);
    // The wrong conveyor pays nothing and the crate stays in the truck, so the next drag can use
    // it again.
    EXPECT_EQ(Balance(), 0);

    DragCrateToConveyor(true);
    // 7 for the crate and 3 for the drag by hand.
    EXPECT_EQ(Balance(), 10);
    RunSeconds(5);
    // One crate is left, and a truck that is not yet empty must stay, even after 5 seconds.
    EXPECT_EQ(Truck().DeliveryModel().Phase(), DeliveryPhase::Parked);
    DragCrateToConveyor(true);
    EXPECT_EQ(Balance(), 20);

    // Waiting for the absence first is essential: the truck still stands parked right after the
    // last drag, so a wait for Parked alone could succeed before it had left.
    ASSERT_TRUE(Reaches(Truck(), DeliveryPhase::OffSite));
    EXPECT_LT(OnScreen(TruckView().Object().Position()).y, 0);
    ASSERT_TRUE(Reaches(Truck(), DeliveryPhase::Parked));
    EXPECT_THAT(Truck().CargoHolder().Contents(), SizeIs(2));
}

TEST_F(TruckTest, EachTruckIsListedOnceAndItsLoadCountsOnlyCratesThatAreShown) {
    EXPECT_EQ(ViewsOf<TruckVehicleView>().size(), Yard().VehicleController().Models().size());

    ASSERT_TRUE(Reaches(Truck(), DeliveryPhase::Parked));
    ASSERT_TRUE(Truck().CargoHolder().TryRemoveCargo(state::DragType::Manual, Crate()));
    // Built directly and not through the cargo controller, so no view has been made for it.
    const auto unseen = std::make_shared<cargo::CargoModel>("CrateRed");
    ASSERT_TRUE(Truck().CargoHolder().TryAddCargo(unseen));
    RunFrames();
    // The truck holds two crates again, yet just the one with a view counts, which gives 7 and not
    // 14.
    EXPECT_EQ(TruckView().GetCurrencyLoad(), 7);

    // Announces the crate, upon which it gets a view and the load rises to 14.
    Get<cargo::CargoCreatedSignal>().Dispatch(unseen);
    RunFrames();
    EXPECT_EQ(TruckView().GetCurrencyLoad(), 14);
}

TEST_F(TruckTest, ATruckEmptiedOnItsWayInTurnsBackWithoutJumping) {
    BuyOffer(Yard().VehicleSlotController().Offers().at(0));
    RunFrames();
    // The second view belongs to the truck just bought, which is still driving in.
    const TruckVehicleView& view = *ViewsOf<TruckVehicleView>().at(1);
    cargo::CargoHolder& hold = view.Model().CargoHolder();
    // On the way in, automatic unloading is refused; the removal by hand below is what empties the
    // truck.
    EXPECT_FALSE(hold.TryRemoveCargo(state::DragType::Automatic, hold.Cargo().at(0)));
    for (const cargo::CargoPtr& crate : hold.Cargo()) {
        hold.TryRemoveCargo(state::DragType::Manual, crate);
    }

    while (view.Model().DeliveryModel().IsOnSite()) {
        const Vec3 before = view.Object().Position();
        RunFrames();
        ASSERT_NE(view.Model().DeliveryModel().Phase(), DeliveryPhase::Parked);
        // A step of less than one unit per frame separates driving back from being set down
        // elsewhere. The assertion above also rules out a stop at the parking place.
        ASSERT_LT(glm::distance(before, view.Object().Position()), 1);
    }
}

TEST_F(TruckTest, ACrateDestroyedInThePlayersHandEndsTheDrag) {
    std::vector<bool> holding;
    Get<DragStateChangedSignal>().AddListener(this,
                                              [&](IDraggableObject* held) { holding.push_back(held != nullptr); });
    ASSERT_TRUE(Reaches(Truck(), DeliveryPhase::Parked));

    Player().PointerDown(OnScreen(Crate()));
    RunFrames(2);
    // The pointer is still down, so the end of the drag can come from nothing but the crate's
    // destruction.
    Crate()->Destroy();
    RunFrames(3);

    // One start and one end; a second report of an empty hand would fail too.
    EXPECT_THAT(holding, ElementsAre(true, false));
}

TEST_F(TruckTest, ATapOffersTheUpgradeWhichChangesTheModelAndSurvivesARestart) {
    std::shared_ptr<state::IOffer> offer;
    // The listener catches the upgrade offer that the tap brings up, so the test buys exactly what
    // the player would be shown.
    Get<economy::EntityGroupInteractedSignal>().AddListener(
        this, [&](economy::IUpgradableEntity* card, const auto& /*group*/) { offer = card->UpgradeOffer(); });
    ASSERT_TRUE(Reaches(Truck(), DeliveryPhase::Parked));
    Player().Tap(OnScreen(TruckView().Object().Position()));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->GetMetaInformation(), "Location1.TruckSegment1.TruckVehicle1.Upgrade.Major0.Minor0");

    // The exchange empties the local pointer, so the test does not hold on to the offer after the
    // purchase.
    BuyOffer(std::exchange(offer, nullptr));
    EXPECT_NE(TruckView().Object().FindDescendant("Rig", Inactive::Skip), nullptr);
    const int seed = Truck().ViewSeed();

    // Booting again loads the saved game. The truck must come back with the four crates of its
    // second level, the same look, and no offer, as the sheet has no third level.
    Boot();
    EXPECT_THAT(Truck().CargoHolder().Contents(), SizeIs(4));
    EXPECT_EQ(Truck().ViewSeed(), seed);
    EXPECT_EQ(Truck().UpgradeOffer(), nullptr);
}

TEST_F(TruckTest, SavedTrucksThatFitNoLaneAreMovedOrSetAside) {
    BuyAllSlots(Yard().VehicleSlotController());
    auto& trucks = SavedSegment<state::TrucksSegmentPersistentState>().TruckVehicleStateCollection.States;
    // Five lanes have the indices 0 to 4, so neither 40 nor 5 names one. The first belongs to a
    // truck whose own lane is thereby free; the second belongs to a sixth truck for which none is
    // left.
    trucks.at(1).SlotIndex = 40;
    trucks.emplace_back().SlotIndex = 5;

    Boot();

    // The truck with index 40 moves into the free lane 1. The sixth gets no model, but its state
    // stays in the save, hence five models and six states.
    ASSERT_THAT(Yard().VehicleController().Models(), SizeIs(5));
    EXPECT_EQ(Yard().VehicleController().Models()[1]->Slot().Index(), 1);
    EXPECT_THAT(SavedSegment<state::TrucksSegmentPersistentState>().TruckVehicleStateCollection.States, SizeIs(6));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("slot 40"), HasSubstr("slot 5")));
}

TEST_F(TruckTest, ASavedTrucksLookLeavesTheGamesOwnChanceAlone) {
    // A copy, so it keeps the state of the shared generator as the first start left it.
    Random afterFirstStart = Random::Shared();
    ++options.seed;
    Boot();
    // If restoring a truck's look reseeded the shared generator from the saved seed, both starts
    // would end in the same state and draw equal values.
    EXPECT_NE(Random::Shared().Value(), afterFirstStart.Value()) << "another seed draws other cargo after a restart";
}

class TrainTest : public VehicleTest {
protected:
    // One container fills a train of the first level, so a single drag is enough to send it off;
    // the second level holds three.
    TrainTest() {
        SetColumn(StationSheet, "VehicleLevel", {"0:0", "1:0"});
        SetColumn(StationSheet, "VehicleCargoCapacity", {"1", "3"});
        SetColumn(StationSheet, "VehicleCargoValueBonus", {"100SC", "200SC"});
        SetColumn(StationSheet, "VehicleReputationReward", {"6", "9"});
        SetColumn(StationSheet, "CargoManualDragBonus", {"4SC"});
    }

    void OpenStation() {
        Boot();
        Station().Unlock();
        BuyAllSlots(Station().VehicleSlotController());
        const auto views = Get<LocationMediator>().SegmentMediators();
        // Finds the view by the address of its model; the station must be among the mediators, as
        // the result is used at once.
        ISegmentMediator* view = *std::ranges::find(views, &Station(), &ISegmentMediator::SegmentModel);
        const Vec2 swipe = OnScreen({13, 0, 0});
        // Swipes as a player would, 120 across the screen each time, until the camera is 20 units
        // past the station's position.
        while (Get<ICameraController>().CameraPosition().x < view->Position().x + 20) {
            Player().Drag(swipe + Vec2(60, 0), swipe - Vec2(60, 0), 0.2);
            RunSeconds(1);
        }
    }

    cargo::CargoPtr AwaitContainer() {
        const auto& belt = Station().CargoProviderConveyorController();
        // Waits for a container that may be taken by hand. If none comes within 60 seconds, the
        // call to at below throws and the test fails there.
        Player().WaitUntil([&] { return !belt.GetReleasebleCargo(state::DragType::Manual).empty(); }, 60);
        RunSeconds(8);
        return belt.GetReleasebleCargo(state::DragType::Manual).at(0);
    }

    // Picks the first train that accepts the container, or with false the first that refuses it.
    // One of the wanted kind must exist.
    TrainVehicleView& TrainThat(bool takes, const cargo::CargoPtr& container) const {
        const auto views = ViewsOf<TrainVehicleView>();
        return **std::ranges::find_if(views, [&](const TrainVehicleView* view) {
            return view->Model().CanReceiveCargo(container, state::DragType::Manual) == takes;
        });
    }

    void Load(TrainVehicleView& train, const cargo::CargoPtr& container) {
        // The place where the reputation particles appear serves as a point on the train to drop
        // the container on.
        Player().Drag(OnScreen(container), OnScreen(train.ReputationParticlesPosition()));
        RunFrames();
    }

    /// The container came off the station's own belt, so it carries the bonus for a delivery by hand twice.
    void ExpectOnePaidDeparture() {
        const cargo::CargoPtr container = AwaitContainer();
        TrainVehicleView& train = TrainThat(true, container);
        const std::int64_t coins = Balance();

        Load(train, container);
        // An assertion that fails here leaves just this helper, which therefore returns void.
        ASSERT_TRUE(Reaches(train.Model(), DeliveryPhase::OffSite));
        ASSERT_TRUE(Reaches(train.Model(), DeliveryPhase::Parked));

        // 100 for the container and twice the bonus of 4 make 108, so a departure paid twice would
        // show.
        EXPECT_EQ(Balance() - coins, 2 * 4 + 100);
        // Reputation goes to the balance of the train's own company, 6 at the first level.
        EXPECT_EQ(Balance(train.Model().CompanyConfiguration().ReputationCode), 6);
        EXPECT_THAT(train.Model().CargoHolder().Cargo(), IsEmpty());
    }
};

TEST_F(TrainTest, ATrainLoadedByHandDepartsAndPaysItsCargoAndReputationOnce) {
    OpenStation();
    ExpectOnePaidDeparture();
}

TEST_F(TrainTest, ADepartureThatTakesNoTimeStillPays) {
    // A departure of zero length must not skip the payment, so the same sums are expected as with
    // the usual duration.
    SetColumn(StationSheet, "VehicleDeliveryDepartDuration", {"0", "0"});
    OpenStation();
    ExpectOnePaidDeparture();
}

TEST_F(TrainTest, AnotherCompanysTrainRefusesAContainerAndAFullOneStillTellsACraneWhereToStop) {
    OpenStation();
    const cargo::CargoPtr container = AwaitContainer();
    TrainVehicleView& wrong = TrainThat(false, container);
    Load(wrong, container);
    // The refused container is not lost: the second drag below takes the same one.
    EXPECT_THAT(wrong.Model().CargoHolder().Cargo(), IsEmpty());

    RunSeconds(3);
    TrainVehicleView& right = TrainThat(true, container);
    // Asked before loading, for comparison: afterwards the one place is taken, and the train must
    // still name the same goal.
    const Vec3 goal = right.GetPosition(container);
    Load(right, container);
    // The load is the bare value of the container, without the bonus for the drag.
    EXPECT_EQ(right.GetCurrencyLoad(), 100);
    EXPECT_EQ(right.GetPosition(container), goal);
}

TEST_F(TrainTest, TheStationAsksForTheTypesOfItsEmptyWagonsAndNoOthers) {
    OpenStation();
    // The cast to a reference throws if the station is no cargo handler, so a broken type fails
    // the test at once.
    auto& station = dynamic_cast<ICargoHandler&>(Station());
    const std::string wanted = Station().TrainVehicleController().Models().at(0)->TrolleySlots().at(0)->AcceptedColor();
    for (const auto& [type, isAskedFor] : {std::pair{wanted, true}, {std::string("CrateBlue"), false}}) {
        EXPECT_EQ(station.IsRequiringThisCargo(Get<cargo::ICargoController>().CreateCargoModel(type, false)),
                  isAskedFor)
            << type;
    }
}

// A booster that has been started but whose timer has yet to run (as after a restart) already colours the cargo.
TEST_F(TrainTest, AWagonTakesAnyTypeFromTheMomentTheCargoTurnsRainbow) {
    Boot();
    const cargo::CargoPtr container = Get<cargo::ICargoController>().CreateCargoModel("ContainerRed", false);
    container->CargoTransfers().push_back(cargo::CargoTransferTypes::CargoProviderConveyor);
    // The wagon is built alone, outside any train, and asks for blue while the container is red;
    // the refusal below is the starting point for the comparison.
    const TrainSlot wagon(0, "ContainerBlue", Get<state::IBoosterController>());
    ASSERT_FALSE(wagon.CanReceiveCargo(container, state::DragType::Manual));

    // No frame runs between these signals and the checks, so no timer has had a chance to advance.
    Get<state::AddBoosterSignal>().Dispatch(1, 10 * TicksPerSecond, state::BoosterType::RainbowBooster);
    Get<state::ActivateBoosterSignal>().Dispatch(1, state::BoosterType::RainbowBooster);

    ASSERT_TRUE(Get<cargo::ICargoViewLookup>().FindView(container)->RainbowBoostVisualization());
    EXPECT_TRUE(wagon.CanReceiveCargo(container, state::DragType::Manual));
}

TEST_F(TrainTest, ATrackWhoseCompanyNoSheetKnowsTakesACompanyThatNoOtherTrackNames) {
    SetColumn(StationSheet, "VehicleCompanyType", {"x", "CB", "Cd", "CB"});
    OpenStation();

    // The map is sorted by track, so the expectation reads in track order, whatever order the
    // query answers in.
    std::map<int, std::string> companies;
    for (const ITrainVehicleModel* train : Get<ISegmentQuery>().TrainVehicles()) {
        companies[train->Slot().Index()] = train->CompanyConfiguration().TypeCode;
    }
    // A company named twice keeps both its tracks.
    EXPECT_THAT(companies, ElementsAre(Pair(0, "CA"), Pair(1, "CB"), Pair(2, "CC"), Pair(3, "CB")));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("type x of track 1 of segment")).Times(1));
}

TEST_F(TrainTest, AnUpgradeAddsWagonsAndReputationReplacesTheTracksSign) {
    // With a reward of 0 the first level gives no reputation, so the upgrade is what turns it on.
    SetColumn(StationSheet, "VehicleReputationReward", {"0", "9"});
    OpenStation();
    TrainVehicleView& train = *ViewsOf<TrainVehicleView>().at(0);
    EXPECT_FALSE(train.Model().UpgradableData().HasReachedReputationActivation());

    BuyOffer(train.Model().UpgradeOffer());
    RunFrames(2);

    EXPECT_TRUE(train.Model().IsReputationRewardable());
    // The capacity grows from 1 to 3, so there must be a third wagon and no fourth.
    EXPECT_NE(train.Object().FindDescendant("Wagon 3", Inactive::Skip), nullptr);
    EXPECT_EQ(train.Object().FindDescendant("Wagon 4", Inactive::Skip), nullptr);
    const SceneObject& track = test::Found(Scene::Current().Find("Track 1"), "the first track");
    // A single child shows that the new sign took the old one's place and was not added beside it.
    EXPECT_EQ(test::Found(track.FindDescendant("Company sign"), "its company's sign").ChildCount(), 1);
}

TEST_F(TrainTest, TheTrainScreenShowsWhatTheNextLevelChanges) {
    Boot();
    // The markup ties the departure row to the first indicator and the capacity row to the second,
    // which is the order in which they are read below.
    SceneObject& screen = Build(R"(<Object><ContextHolder/><TrainUpgradeScreenMV departureRow="#a" capacityRow="#b"/>
        <Object id="a"><ParameterIndicatorMV/></Object><Object id="b"><ParameterIndicatorMV/></Object></Object>)",
                                &Location().GetContextView());
    const auto train = std::make_shared<TrainVehicleUpgradeContext>();
    train->CurrentDepartureTime = 9.5f;
    train->NextDepartureTime = 8;
    train->CurrentCargoCapacity = 2;
    train->NextCargoCapacity = 3;

    screen.RequireComponent<TrainUpgradeScreenMV>().Initialize(train);
    // The numbers are in the context before the signal is raised; 8 - 9.5 gives -1.5 and 3 - 2
    // gives +1.
    train->UpdateStatsIndicator.Raise();

    const auto rows = screen.GetComponentsInChildren<location_ui::ParameterIndicatorMV>();
    EXPECT_EQ(rows.at(0)->DeltaString(), "-1.5 s");
    EXPECT_EQ(rows.at(1)->DeltaString(), "+1");
    // A change of language writes the names and units anew.
    const std::tuple<state::Language, const char*, const char*, const char*> languages[]{
        {state::Language::German, "Abfahrtszeit", "9.5 Sek.", "Kapazität"},
        {state::Language::Korean, "출발 시간", "9.5초", "용량"},
        {state::Language::English, "Departure time", "9.5 s", "Capacity"}};
    // English comes last so that returning to it is a change as well. Korean sets its unit without
    // a space.
    for (const auto& [language, departure, value, capacity] : languages) {
        Get<state::ILocalizationController>().LoadLanguage(language);
        EXPECT_EQ(rows.at(0)->ParameterName(), departure);
        EXPECT_EQ(rows.at(0)->ValueString(), value);
        EXPECT_EQ(rows.at(1)->ParameterName(), capacity);
    }
}

} // namespace
} // namespace quayvale::playfield
