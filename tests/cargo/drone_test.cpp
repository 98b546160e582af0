/*
 * Plays the drones through a booted game: buying one, letting it scan a truck's load for pay, and
 * keeping, assigning and fusing drones in the inventory. Tests that need other configuration or
 * saved data change it and then Boot, so that the game starts from it, and let game time pass
 * through the player's waits. The helpers look up model, view and inventory afresh at each call,
 * so they still reach the right objects after another boot. Stocked drones are written as kind and
 * id, as in Swif2#7.
 */
#include "cargo/core/cargo_holder.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/drones/drone.h"
#include "cargo/drones/drone_abilities.h"
#include "cargo/drones/drone_inventory.h"
#include "cargo/drones/drone_inventory_configuration.h"
#include "cargo/drones/drone_view.h"
#include "economy/reputation/companies.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/train_segment.h"
#include "playfield/slots/vehicle_slot.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "shell/app/app_signals.h"
#include "shell/world/world_signals.h"
#include "state/model/game_state.h"
#include "support/built_up_test.h"

namespace quayvale::cargo {
namespace {

using state::DroneIdentity;
using testing::ElementsAre;

class DroneTest : public test::BuiltUpTest {
protected:
    IDroneModel& Drone(int location = 0) const { return Yard(location).Drone().Model(); }
    IDroneInventoryController& Inventory() const { return Get<IDroneInventoryController>(); }
    // Finds the first drone view in the current scene at the time of the call, so tests ask again
    // after a new drone is assigned.
    DroneView& View() const {
        return test::Found(
            test::Found(Scene::Current().Find("Drones"), "the drones").GetComponentInChildren<DroneView>(), "a drone");
    }
    void Assign(IDroneModel& slot, const DroneIdentity& drone) { Get<AssignDroneSignal>().Dispatch(&slot, drone); }

    // Ids are handed out in the order of adding, starting at 1 in a fresh game. The tests rely on
    // this when they assign a drone by kind and id.
    void AddDrones(std::initializer_list<const char*> kinds) {
        for (const char* kind : kinds) {
            Inventory().AddDrone(kind);
        }
    }

    std::vector<std::string> Stock() const {
        std::vector<std::string> names;
        for (const DroneIdentity& drone : Inventory().DroneIdsInStock()) {
            names.push_back(fmt::format("{}#{}", drone.ConfigurationId(), drone.Id));
        }
        return names;
    }

    /// Buys the yard's drone and lets it scan the first truck's load. Answers the load and what the scans paid.
    std::pair<CargoList, std::int64_t> ScanALoad() {
        BuyFrom(Drone());
        // Taken after the purchase, so that the price of the drone does not count against what the
        // scans paid.
        const std::int64_t before = Balance();
        Player().Wait(40);
        CargoList load = Yard().VehicleController().Models()[0]->CargoHolder().Cargo();
        EXPECT_FALSE(load.empty());
        // All crates must be marked within the 40 seconds, or the payment would cover just a part
        // of the load.
        EXPECT_TRUE(std::ranges::all_of(load, &ICargoModel::IsMarked));
        return {std::move(load), Balance() - before};
    }
};

TEST_F(DroneTest, ABoughtDroneScansEachCrateOnceAndFliesHome) {
    Boot();
    const Vec3 base = View().Object().Position();
    Player().Wait(10);
    // The drone has not been bought yet, so it must not have moved at all.
    EXPECT_EQ(View().Object().Position(), base);

    const auto [load, paid] = ScanALoad();
    // One reward for each crate: a crate scanned twice or left out would change the sum.
    EXPECT_EQ(paid, std::ssize(load) * Drone().ScanReward()[0].Value);
    // The limit allows a little movement around the base, so the drone need not stand exactly
    // where it started.
    EXPECT_LT(glm::distance(View().Object().Position(), base), 0.11f);
}

TEST_F(DroneTest, AKindWithAnEmptyRewardRowScansForNothing) {
    // The first row belongs to the drone that the yard starts with. Its empty cell must mean no
    // reward, not an error and not the 10SC of the row below.
    SetColumn("Segment_Trucks_Config_CloverVale_0", "DroneScanningReward", {"", "10SC"});
    Boot();
    EXPECT_EQ(ScanALoad().second, 0);
}

TEST_F(DroneTest, AKindListedTwiceIsReportedAndFliesByItsFirstRow) {
    SetColumn("Segment_Trucks_Config_CloverVale_0", "DroneType", {"DefaultDrone", "Swif1", "DefaultDrone"});
    SetColumn("Segment_Trucks_Config_CloverVale_0", "DroneMovingSpeed", {"6", "7.5", "9"});
    Boot();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("DroneType DefaultDrone is listed more than once")));
    // DefaultDrone has the speeds 6 and 9 in its two rows, and the first one counts.
    EXPECT_EQ(Drone().MovingSpeed(), 6);
}

TEST_F(DroneTest, PickingTheCrateUpLosesTheScan) {
    Boot();
    BuyFrom(Drone());
    ASSERT_TRUE(Player().WaitUntil([&] { return View().IsScanning(); }, 30));
    const CargoPtr crate = Drone().CargoTargets().at(0);
    // Stops 0.1 seconds short of a finished scan, so that picking the crate up costs nearly all of
    // the work done.
    Player().Wait(Drone().ScanningTime() - 0.1);
    Get<ICargoViewLookup>().FindView(crate)->OnDragStarted(state::DragType::Manual);
    Player().Wait(20);
    // The interrupted crate is still a target 20 seconds later, so it was neither counted as
    // scanned nor given up.
    EXPECT_THAT(Drone().CargoTargets(), ElementsAre(crate));
}

TEST_F(DroneTest, AFindComesByChanceAndAtTheLatestAfterTwiceTheExpectedMisses) {
    Boot();
    auto& catalogue = Get<IDroneInventoryConfiguration>();
    const int row = catalogue.DroneIdIndexMap("DefaultDrone").value();
    // The amount loses its fraction, so 7.9 pays 7 gems at each find.
    catalogue.DroneSpecialAbilityParameter1[row] = 7.9f;
    catalogue.DroneSpecialAbilityParameter2[row] = 25;
    const auto gems = Location().Binder().CreateInstance<IDroneAbility>(DroneSpecialAbilityType::ToolsFinding);

    std::set<int> waits;
    for (int find = 0; find < 200; ++find) {
        const std::int64_t before = Balance("HC");
        int scans = 0;
        // Counts the scans up to and including the one that pays: a find at the first scan gives
        // 1. The limit of 100 ends the loop if a find never comes, and the check below then fails.
        for (; Balance("HC") == before && scans < 100; ++scans) {
            gems->OnScan(Drone(), nullptr);
        }
        ASSERT_EQ(Balance("HC") - before, 7);
        waits.insert(scans);
    }
    // The set is sorted, so its ends are the shortest and the longest wait. Over 200 finds the
    // shortest must be a single scan, which shows chance at work, and the longest must be 10,
    // which shows the guarantee.
    EXPECT_EQ(*waits.begin(), 1);
    EXPECT_EQ(*waits.rbegin(), 10);

    const auto reputation = Location().Binder().CreateInstance<IDroneAbility>(DroneSpecialAbilityType::RPEarning);
    for (int scan = 0; scan < 200; ++scan) {
        reputation->OnScan(Drone(), nullptr);
    }
    // Each company must have gained something, so the reputation may not always go to the same
    // one.
    for (const std::string& code : Get<economy::ICompanyConfigurationCollection>().CompanyReputationCode) {
        EXPECT_GT(Balance(code), 0) << code;
    }
}

TEST_F(DroneTest, FusingJoinsEachFreePairOnceAndKeepsTheSlotSupplied) {
    Boot();
    // The ids follow the list: Swif1 has 1, 2, 5 and 6, and Coin1 has 3 and 4.
    AddDrones({"Swif1", "Swif1", "Coin1", "Coin1", "Swif1", "Swif1"});
    Assign(Drone(), {"Swif1", 1});
    Assign(Drone(1), {"Coin1", 3});
    Get<DroneAutoFuseSignal>().Dispatch(&Drone());

    // Four Swif1 make two pairs and so Swif2#7 and Swif2#8, and those two are not joined in the
    // same run. Coin1#3 sits in the other slot, so Coin1#4 has no free partner and both stay.
    EXPECT_THAT(Stock(), ElementsAre("Coin1#3", "Coin1#4", "Swif2#7", "Swif2#8"));
    // The drone in the slot was used up by the fusion, so the slot gets one of the new ones
    // instead of being left empty.
    EXPECT_EQ(Drone().Identity(), DroneIdentity("Swif2", 7));
    EXPECT_FALSE(Inventory().IsReadyToFuse());
    // Swif2#7 in the slot and Swif2#8 in stock are a pair again. That pair counts for this slot
    // but not as a free one, so the inventory as a whole reports nothing to fuse.
    EXPECT_TRUE(Inventory().AssignedDroneCanBeFused(Drone()));
    EXPECT_EQ(Get<shell::IViewRegistry>().GetViews<DroneView>().Count(), 2) << "One for the yard, one for the station";
}

TEST_F(DroneTest, TheScreenAssignsReassignsAndFusesInEveryLocation) {
    Boot();
    AddDrones({"Scan1"});
    for (int location = 0; location < 3; ++location) {
        SCOPED_TRACE(location);
        Yard(location).Unlock();
        if (location > 0) {
            BuyFrom(Yard(location).VehicleSlotController());
            Get<shell::SwitchToLocationContextSignal>().Dispatch(location);
        }
        BuyFrom(Drone(location));
        // Each round adds a partner for the best drone so far: two Scan1 become Scan2, with
        // another Scan2 they become Scan3, and so on up to Scan4 in the third location.
        AddDrones({fmt::format("Scan{}", location + 1).c_str()});
        Player().Wait(1);
        PressAndSettle("Drone base");
        PressAndSettle("Tab Scan");
        EXPECT_FALSE(Player().Locate("Drone DefaultDrone"));

        PressAndSettle(fmt::format("Drone Scan{}", location + 1));
        if (location > 0) {
            // From the second location on, the chosen drone still serves the one before. Nothing
            // changes until the player accepts, and then the earlier location falls back to the
            // default drone.
            EXPECT_EQ(Drone(location).Identity(), DroneIdentity());
            PressAndSettle("Accept");
            EXPECT_EQ(Drone(location - 1).Identity(), DroneIdentity());
        }
        EXPECT_TRUE(Sees("Hawkeye"));
        PressAndSettle("Fuse");
        EXPECT_EQ(Drone(location).Identity().ConfigurationId(), fmt::format("Scan{}", location + 2));
        PressAndSettle("Close");
    }
    // The second boot shows that the last assignment was saved and not just held in memory.
    Boot();
    EXPECT_EQ(Drone(2).Identity().ConfigurationId(), "Scan4");
}

TEST_F(DroneTest, AKindWithoutALookFliesAsTheFirstAndEachTapOnTheBaseOpensTheScreenOnce) {
    Boot();
    // The first boot is there to read the list of looks. The changed list takes effect with the
    // boot after it.
    std::vector<std::string> looks = Get<IDroneInventoryConfiguration>().DroneViewName;
    looks.at(1) = "Unpainted";
    SetColumn("Drones_Config", "DroneViewName", looks);
    Boot();
    BuyFrom(Drone());
    AddDrones({"Swif1", "Swif2"});
    int opened = 0;
    Get<DroneInteractedSignal>().AddListener(this, [&](IDroneModel*) { ++opened; });

    // Swif2 comes first because its look exists. The later change to DroneDefault is then a real
    // fallback and not the look that the drone had from the start.
    Assign(Drone(), {"Swif2", 2});
    Player().RunFrames(1);
    EXPECT_EQ(View().Object().Name(), "DroneSwif");
    Assign(Drone(), {"Swif1", 1});
    Player().RunFrames(1);
    EXPECT_EQ(View().Object().Name(), "DroneDefault");
    PressAndSettle("Drone base");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Player().Locate("Drone Swif1"));
}

TEST_F(DroneTest, TheDroneOfAStationPlacedDuringPlayCarriesItsStockDrone) {
    const std::string layout = "Location_Config_CloverVale";
    SetColumn(layout, "SpawnConditionsSegmentType", {"Trucks", "Trucks", "LogisticsCentre", "Trucks"});
    SetColumn(layout, "SpawnConditionsUnlocked", {"0", "0", "1", "0"});
    Boot();
    ASSERT_EQ(Get<playfield::ISegmentController>().GetSegmentByType<playfield::ISegment>(state::SegmentType::Trains),
              nullptr);
    // Counted before the centre starts, so the last check can show that the placed station adds
    // exactly one drone controller.
    const std::size_t drones = Inventory().DroneControllers().size();
    StartCentre();
    Player().Wait(1);

    AddDrones({"Swif1"});
    Assign(Station().DroneController().Model(), {"Swif1", 1});
    // The only drone in stock now serves the station, so none is left to assign.
    EXPECT_THAT(Inventory().DroneIdsAvailableToAssign(), testing::IsEmpty());
    EXPECT_EQ(Inventory().DroneControllers().size(), drones + 1);
}

TEST_F(DroneTest, AKindThatTheSheetsNoLongerListStaysSavedAndFliesLikeTheDefault) {
    Boot();
    BuyFrom(Drone());
    // Read while the default drone is still in the slot, as the measure for the unknown kind after
    // the boot.
    const float defaultSpeed = Drone().MovingSpeed();
    Saved().DroneInventoryState.DroneIdsInStock = {{"Gone1", 1}, {"Gone1", 2}};
    Assign(Drone(), {"Gone1", 1});
    ExpectErrors(testing::HasSubstr("does not list drone Gone1"));

    Boot();
    Player().Wait(20);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2)) << "Once for the segment's sheet and once for the catalogue";
    EXPECT_EQ(Drone().MovingSpeed(), defaultSpeed);
    PressAndSettle("Drone base");
    EXPECT_TRUE(Sees("Scout"));
    EXPECT_FALSE(Player().Locate("Drone Gone1"));
    // Two drones of the same kind are in stock, but an unknown kind has nothing to be fused into.
    EXPECT_FALSE(Inventory().AssignedDroneCanBeFused(Drone()));
    // Both stay in stock under their old ids, although the screen does not offer them.
    EXPECT_THAT(Stock(), ElementsAre("Gone1#1", "Gone1#2"));
}

} // namespace
} // namespace quayvale::cargo
