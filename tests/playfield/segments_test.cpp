/*
 * Plays the row of segments as a player would meet it: SetColumn changes the sheets, Boot builds
 * the row from them, and the tests then buy, unlock and wait. Changes to a sheet have to come
 * before Boot, which reads the columns. A second Boot within a test starts again from what was
 * saved in the first. Where the row has to answer a purchase or an unlock, frames or seconds are
 * run before the result is looked at.
 */
#include "cargo/conveyors/hand_over.h"
#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/cranes/crane.h"
#include "cargo/drones/drone.h"
#include "engine/render/light.h"
#include "playfield/location/lighting.h"
#include "playfield/row_test.h"
#include "playfield/segments/segment_configurations.h"
#include "playfield/segments/segment_mediator.h"
#include "playfield/segments/segment_query.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/truck_vehicle_view.h"
#include "state/offers/unlock_requirements.h"

namespace quayvale::playfield {
namespace {

using enum state::SegmentType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using SegmentsTest = RowTest;

TEST_F(SegmentsTest, ANewPlayerHasOneLaneAndEverythingElseIsLocked) {
    Boot();

    EXPECT_EQ(Yard().VehicleSlotController().UnlockedSlotCount(), 1);
    EXPECT_FALSE(Yard().IsLocked());
    EXPECT_TRUE(Segment(LogisticsCentre).IsLocked());
    EXPECT_TRUE(Station().IsLocked());
    EXPECT_TRUE(Segment(Trucks, 1).IsLocked());

    // Segments stand side by side without a gap. The exchange hands back the left edge expected
    // for this segment and moves edge on by its width: widths of 10 and 12 would give the edges 0
    // and 10 and a row of 22.
    float edge = 0;
    for (const ISegmentMediator* view : Get<LocationMediator>().SegmentMediators()) {
        EXPECT_FLOAT_EQ(view->Position().x, std::exchange(edge, edge + view->WidthX()));
    }
    EXPECT_EQ(Get<LocationMediator>().SegmentMediators().size(), Get<ISegmentController>().Segments().size());
    EXPECT_FLOAT_EQ(Get<LocationMediator>().LocationDimensions().Size().x, edge);
}

// Each template has its own number to fall back on: five slots in the yard, four in the station.
TEST_F(SegmentsTest, AModelCountThatCannotBeReadBuildsAsManyAsTheTemplatesHave) {
    SetColumn("Segment_Trucks_Config_CloverVale_0", "VehicleModelCount", {"five"});
    SetColumn("Segment_Trains_Config_CloverVale_0", "VehicleModelCount", {"4.5"});
    Boot();

    EXPECT_THAT(Yard().VehicleSlotController().Slots(), SizeIs(5));
    EXPECT_THAT(Station().VehicleSlotController().Slots(), SizeIs(4));
}

// Capacities are mended row by row. An unreadable first one becomes 1, as no row stands before it;
// a later one, be it a word or a number too large for an int, repeats the row before. So x, 6,
// 99999999999, 2 becomes 1, 6, 6, 2. The station's 9 is lowered to 4.
TEST_F(SegmentsTest, ACountThatNoTemplateCanShowBuildsWhatTheTemplateHas) {
    constexpr auto HarborSheet = "Segment_Harbor_Config_AmberBay_0";
    SetColumn(HarborSheet, "SpecialSlotModelCount", {"0"});
    SetColumn(HarborSheet, "CargoReceiverModelCount", {"many"});
    SetColumn(HarborSheet, "DroneModelCount", {"-1"});
    SetColumn(HarborSheet, "VehicleLevel", {"0:0", "0:1", "0:2", "0:3"});
    SetColumn(HarborSheet, "VehicleCargoCapacity", {"x", "6", "99999999999", "2"});
    SetColumn(YardSheet, "VehicleLevel", {"0:0", "0:1"});
    SetColumn(YardSheet, "VehicleCargoCapacity", {"2", "x"});
    SetColumn(StationSheet, "VehicleLevel", {"0:0", "0:1"});
    SetColumn(StationSheet, "VehicleCargoCapacity", {"x", "9"});
    Boot();

    auto& harbor = Segment<IInboundSegment>(Harbor, 1);
    harbor.Unlock();
    RunSeconds(1);
    const auto& harborSheet = dynamic_cast<const HarborSegmentConfiguration&>(harbor.Configuration());
    EXPECT_THAT(harborSheet.CargoCapacity, ElementsAre(1, 6, 6, 2)) << "A ship's holds need not grow";
    EXPECT_THAT(harbor.CargoReceiverController().Models(), SizeIs(4));
    // 0 and -1 can be read but are too few, so both counts are raised to 1.
    EXPECT_EQ(harborSheet.SpecialSlotModelCount, 1);
    EXPECT_EQ(harborSheet.DroneModelCount, 1);
    EXPECT_THAT(dynamic_cast<const TruckSegmentConfiguration&>(Yard().Configuration()).CargoCapacity,
                ElementsAre(2, 2));
    EXPECT_THAT(dynamic_cast<const TrainSegmentConfiguration&>(Station().Configuration()).CargoCapacity,
                ElementsAre(1, 4));
}

TEST_F(SegmentsTest, AShipHoldsWhatItsSheetSaysAndWhatItsLookHasNoPlaceForStandsOnTop) {
    constexpr auto HarborSheet = "Segment_Harbor_Config_AmberBay_0";
    // With a single level, 10 is the only capacity a ship can have, and ten crates at 3SC each
    // make the load of 30 checked below.
    SetColumn(HarborSheet, "VehicleLevel", {"0:0"});
    SetColumn(HarborSheet, "VehicleCargoCapacity", {"10"});
    SetColumn(HarborSheet, "VehicleCargoValueBonus", {"3SC"});
    Boot();
    auto& harbor = Segment<IInboundSegment>(Harbor, 1);
    harbor.Unlock();
    if (IVehicleSlotModel* berth = harbor.VehicleSlotController().Slots().at(0); !berth->IsUnlocked()) {
        BuyOffer(berth->UnlockOffer());
    }

    const TruckVehicleView* ship = nullptr;
    // A ship counts only once all ten crates are in its holder. The wait is limited to 120 seconds
    // of play, so a ship that does not come fails the test instead of hanging it.
    for (int second = 0; second < 120 && ship == nullptr; ++second) {
        RunSeconds(1);
        for (const TruckVehicleView* view : ViewsOf<TruckVehicleView>(1)) {
            if (view->Model().CargoHolder().Contents().size() == 10) {
                ship = view;
            }
        }
    }
    ASSERT_NE(ship, nullptr) << "no ship came with ten crates";
    EXPECT_EQ(ship->Model().CargoHolder().Capacity(), 10);
    EXPECT_EQ(ship->GetCurrencyLoad(), 30);

    std::vector<Vec3> places;
    for (const cargo::CargoPtr& crate : ship->Model().CargoHolder().Contents()) {
        places.push_back(Get<cargo::ICargoViewLookup>(1).FindView(crate)->Position());
    }
    // The set orders places by x, y and z and drops equal ones, so a size of 10 means that no two
    // crates share a place.
    EXPECT_EQ(std::set(places.begin(), places.end(),
                       [](const Vec3& a, const Vec3& b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); })
                  .size(),
              10u);
    // True if some crate lies 1.8 straight below this place, give or take 0.01.
    const auto standsOnAnother = [&](const Vec3& place) {
        return std::ranges::any_of(
            places, [&](const Vec3& below) { return glm::length(place - below - UpAxis * 1.8f) < 0.01f; });
    };
    EXPECT_EQ(std::ranges::count_if(places, standsOnAnother), 2) << "two stand on the eight that the look has room for";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no look for a capacity of 10. That for 8 is used")));
}

TEST_F(SegmentsTest, LanesAreBoughtInOrderAndTheLastLetsTheCentreBeUnlockedForGood) {
    Boot();
    BuyOffer(Yard().VehicleSlotController().Slots().at(2)->UnlockOffer());
    // Lane 2 cannot be had while lane 1 is locked: the purchase brings no second truck.
    EXPECT_THAT(Yard().VehicleController().Models(), SizeIs(1));
    // The signal checks whether the segment may be unlocked. With one lane of five it refuses and
    // reports; once all five are bought, the same signal goes through.
    Get<UnlockSegmentSignal>().Dispatch(&Segment(LogisticsCentre));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LogisticsCentre 0 segment, but it is not unlockable")));

    BuyAllSlots(Yard().VehicleSlotController());
    RunFrames();
    EXPECT_EQ(Yard().ProgressionStatus()->CurrentValue(), 5);
    Get<UnlockSegmentSignal>().Dispatch(&Segment(LogisticsCentre));

    // The trucks and the unlocked centre now have to come from the saved state. The station stays
    // closed, as an unlocked centre alone does not open it.
    Boot();
    EXPECT_THAT(ViewsOf<TruckVehicleView>(), SizeIs(5));
    EXPECT_FALSE(Segment(LogisticsCentre).IsLocked());
    EXPECT_FALSE(Station().IsUnLockable());
}

TEST_F(SegmentsTest, AYardEarnsWhileThePlayerIsAwayOnlyOnceItHasACrane) {
    SetColumn(YardSheet, "VehicleLevel", {"0:0"});
    SetColumn(YardSheet, "VehicleLevelIdleGain", {"7SC"});
    Boot();
    EXPECT_THAT(Yard().GetIdleCurrency(), ElementsAre(state::Currency("SC", 0)));

    BuyOffer(Yard().Crane().Models().front()->CurrentOffer());
    // Adds a second lane to the one that a new player has.
    BuyOffer(Yard().VehicleSlotController().Offers().at(0));

    // The 21 fits 7SC a minute for 1.5 minutes on each of two lanes: 7 * 1.5 * 2. The sheet has
    // only one level, so both trucks gain the same.
    EXPECT_THAT(Yard().GetIdleCurrency(90 * TicksPerSecond), ElementsAre(state::Currency("SC", 21)));
}

TEST_F(SegmentsTest, TheFirstYardSellsItsCraneAndDroneOnlyOnceTheTutorialHasComeToThem) {
    Boot();
    // Writes the step straight into the saved state and asks both offers at once, so the
    // requirements have to read the step when they are asked, not at Boot. The pair holds the
    // crane first, then the drone.
    const auto onSaleAt = [&](state::TutorialState step) {
        Saved().TutorialPersistentState.TutorialState = step;
        return std::pair(Yard().Crane().Offers().at(0)->InnerRequirements(),
                         Yard().Drone().Offers().at(0)->InnerRequirements());
    };

    EXPECT_EQ(onSaleAt(state::TutorialState::SpecialTruckBonus), std::pair(false, false));
    EXPECT_EQ(onSaleAt(state::TutorialState::ProfitBooster), std::pair(true, false));
    EXPECT_EQ(onSaleAt(state::TutorialState::DronePurchase), std::pair(true, true));
}

// The centre of a new game is locked, so nothing takes the crate. It is still there after 6
// seconds and gone after 8.
TEST_F(SegmentsTest, CargoThatNoCentreTakesIsDestroyed) {
    Boot();
    auto& factory = Get<cargo::ICargoController>();
    const cargo::CargoPtr crate = factory.CreateCargoModel("CrateRed", false);

    Yard().CargoTransferController().TryReceiveCargo(crate);
    RunSeconds(6);
    EXPECT_THAT(factory.Models(), Contains(crate));
    RunSeconds(2);
    // The test still holds the crate through its own pointer, so the controller's list is what
    // tells that it was destroyed.
    EXPECT_THAT(factory.Models(), testing::Not(Contains(crate)));
}

TEST_F(SegmentsTest, ALightingPresetIsAppliedOnce) {
    Boot();
    const LightingPreset& last = Get<ILightingController>().Presets().back();
    int changes = 0;
    // Added after Boot, so changes made while the game is built are not counted. The last preset
    // must not be the one in use already, or the count would stay 0.
    Get<LightingPresetChangedSignal>().AddListener(this, [&] { ++changes; });

    Get<ChangeLightingPresetSignal>().Dispatch(&last);
    Get<ChangeLightingPresetSignal>().Dispatch(&last);

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Light::Main()->color, last.LightColor);
    EXPECT_EQ(Sky::Current().shadowColor, last.ShadowColor);
}

TEST_F(SegmentsTest, AShortLightingColumnIsReportedAndItsLastEntryStandsForTheRest) {
    SetColumn("Rendering_Config", "ControlsLightingPresetLightIntensity", {"0.5"});
    Boot();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ControlsLightingPresetLightIntensity is too short")));
    const auto presets = Get<ILightingController>().Presets();
    // With a single preset, the check below would say nothing about the entries that were filled
    // in.
    ASSERT_GT(presets.size(), 1u);
    EXPECT_TRUE(
        std::ranges::all_of(presets, [](const LightingPreset& preset) { return preset.LightIntensity == 0.5f; }));
}

TEST_F(SegmentsTest, ASegmentThatWaitsForACompletedStationKeepsItsStateOverARestart) {
    // The centre and the teaser now wait for a completed station before they even appear, so the
    // row starts with two segments.
    SetColumn(LayoutSheet, "LocationSegmentType", {"Trucks", "Trains", "LogisticsCentre", "Teaser"});
    SetColumn(LayoutSheet, "SpawnConditionsSegmentType", {"Trucks", "Trucks", "Trains", "Trains"});
    SetColumn(LayoutSheet, "SpawnConditionsCompleted", {"0", "0", "1", "1"});
    SetColumn(LayoutSheet, "UnlockConditionsSegmentType", {"Trucks", "Trucks", "Trains", "Trucks"});
    Boot();
    EXPECT_THAT(Get<ISegmentController>().Segments(), SizeIs(2));
    Station().Unlock();
    // Buying all its slots completes the station. The frames that follow let the waiting segments
    // appear; before that there is no centre to unlock.
    BuyAllSlots(Station().VehicleSlotController());
    RunFrames();
    Segment(LogisticsCentre).Unlock();

    Boot();

    EXPECT_FALSE(Segment(LogisticsCentre).IsLocked());
    EXPECT_THAT(Saved().PlayfieldStates.at(0).SegmentStates, SizeIs(4));
    // The two segments there from the start form one group, and the two that waited for the
    // station form the next.
    EXPECT_THAT(Get<ISegmentController>().SegmentGroups(), ElementsAre(SizeIs(2), SizeIs(2)));
    EXPECT_THAT(Segment(LogisticsCentre).CargoHandler(), IsEmpty());
}

// Two different losses. The harbor has no sheet in this location, so no segment is made or saved
// for it, and four rows give three segments. The station has a sheet but no view: it stays among
// the segments and in the save, yet only two mediators are left.
TEST_F(SegmentsTest, AMissingSheetOrTemplateCostsOnlyThatSegment) {
    SetColumn(LayoutSheet, "LocationSegmentType", {"Trucks", "Harbor", "Trains", "Teaser"});
    SetColumn(StationSheet, "SegmentTrucksSegmentPrefab", {"Nowhere"});
    Boot();
    RunSeconds(1);

    EXPECT_THAT(Get<ISegmentController>().Segments(), SizeIs(3));
    EXPECT_THAT(Saved().PlayfieldStates.at(0).SegmentStates, SizeIs(3));
    EXPECT_THAT(Get<LocationMediator>().SegmentMediators(), SizeIs(2));
    EXPECT_THAT(TakeErrors(), testing::AllOf(Contains(HasSubstr("fallback configuration for type:Harbor")),
                                             Contains(HasSubstr("Segment Views/Nowhere"))));
}

TEST_F(SegmentsTest, AFaultySheetIsMendedWhenItIsRead) {
    SetColumn(YardSheet, "VehicleModelCount", {"3"});
    SetColumn(YardSheet, "VehicleLevel", {"0:0", "0:1", "0:2", "1:0", "1:1"});
    SetColumn(YardSheet, "VehicleCargoCapacity", {"1", "3", "2", "6"});
    Boot();

    // The model count of 3 is raised to 5. A yard's capacity may not fall from one level to the
    // next, so the 2 becomes 3; the 6 is lowered to 5, and the missing fifth row repeats the one
    // before it.
    const auto& sheet = dynamic_cast<const TruckSegmentConfiguration&>(Yard().Configuration());
    EXPECT_EQ(sheet.VehicleModelCount, 5);
    EXPECT_THAT(sheet.CargoCapacity, ElementsAre(1, 3, 3, 5, 5));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("4 of 5 rows of VehicleCargoCapacity")).Times(1));
}

TEST_F(SegmentsTest, AYardAndAHarborOfTheSameIndexEachShowOnlyTheirOwnVehicles) {
    Boot();
    Segment(Trucks, 1).Unlock();
    Segment(Harbor, 1).Unlock();

    std::vector<std::string> kinds;
    // Ships are shown by a TruckVehicleView too, so the model's type has to tell them apart. A
    // vehicle shown by both segments would appear here twice.
    for (const TruckVehicleView* view : ViewsOf<TruckVehicleView>(1)) {
        kinds.push_back(EnumName(view->Model().Configuration().ModelType));
    }
    EXPECT_THAT(kinds, ElementsAre("Truck", "Ship"));
    // Unlike the views, the query leaves the ship out and counts the truck alone.
    EXPECT_THAT(Get<ISegmentQuery>(1).TruckVehicles(), SizeIs(1));
}

} // namespace
} // namespace quayvale::playfield
