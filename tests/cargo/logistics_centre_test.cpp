/*
 * Drives the cargo chain through a booted game: crates come off trucks in the yard, wait in the
 * centre's storages, are packed into containers on platforms and leave over the transfer conveyor
 * for a train. A fixture holds short paths to the first storage, platform and conveyor, and
 * helpers that move cargo to a chosen stage, so that a test can start in the middle of the chain.
 * Sheet columns are changed before Boot, because the configuration that the tests read afterwards
 * is built from them. A second Boot inside a test stands for a new launch and shows what the saved
 * state keeps. Waiting goes through the simulated player, so the outcomes depend on game time
 * passing.
 */
#include "cargo/conveyors/provider_conveyor.h"
#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/core/cargo_holder.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/cranes/crane.h"
#include "cargo/issues/cargo_issue_button_context.h"
#include "cargo/issues/cargo_issue_signals.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor.h"
#include "cargo/logistics_centre/logistics_centre_configuration.h"
#include "cargo/production/producing_platform.h"
#include "cargo/production/producing_platform_view.h"
#include "cargo/storage/cargo_storage.h"
#include "cargo/storage/cargo_storage_view_composite.h"
#include "economy/reputation/companies.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_queries.h"
#include "location_ui/feedback/floating_message_overlay.h"
#include "playfield/camera/camera.h"
#include "playfield/segments/cargo_handler.h"
#include "playfield/segments/segment_configurations.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/train_slot.h"
#include "playfield/vehicles/train_vehicle.h"
#include "state/model/game_state.h"
#include "state/offers/offer.h"
#include "support/built_up_test.h"

namespace quayvale::cargo {
namespace {

using state::DragType;
using testing::ElementsAre;
using testing::IsEmpty;

class CentreTest : public test::BuiltUpTest {
protected:
    static constexpr const char* SheetName = "Segment_LogisticsCentre_Config_CloverVale_0";
    static constexpr const char* StationSheetName = "Segment_Trains_Config_CloverVale_0";

    // Sets the sheet values that the tests count on. The three storage levels hold 12, 14 and 20
    // crates, and the third one also changes the model variant. The station's conveyor makes no
    // cargo of its own, so a container that reaches it has come from the centre; the test of a
    // full station belt turns this back on.
    CentreTest() {
        SetColumn("Constants_Config", "CargoSpecialCargo", {"0:1"});
        SetColumn(SheetName, "ReceiverUpdateLevel", {"0:0", "0:1", "1:0"});
        SetColumn(SheetName, "ReceiverCargoPositions", {"12", "14", "20"});
        SetColumn(SheetName, "ReceiverModelVariant", {"0", "0", "1"});
        SetColumn(SheetName, "TransferConveyorIssueCargoCount", {"2"});
        SetColumn(StationSheetName, "CargoConveyorCreateCargoIndependently", {"false"});
    }

    // Needs a booted game. The cast is to a reference, so a centre with another kind of
    // configuration throws instead of giving null.
    const LogisticsCentreConfiguration& Sheet() const {
        return dynamic_cast<const LogisticsCentreConfiguration&>(Centre().Configuration());
    }

    ICargoStorageModel& Storage(int index = 0) const { return *Centre().CargoStorage().Models()[index]; }
    IProducingPlatformModel& Platform(int index = 0) const {
        return *Centre().ProducingPlatformController().Models()[index];
    }
    ICargoTransferConveyorModel& Conveyor() const { return *Centre().CargoTransferConveyor().Models()[0]; }
    CargoView& ViewOf(const CargoPtr& cargo) const { return *Handle(Get<ICargoViewLookup>().FindView(cargo)); }
    CargoPtr NewCrate(const std::string& type) { return Get<ICargoController>().CreateCargoModel(type, false); }
    // Goes in through the centre's general handler interface, so the centre picks the storage and
    // may refuse. False is an expected answer in some tests, for example for a container.
    bool HandOver(const CargoPtr& crate) {
        return dynamic_cast<playfield::ICargoHandler&>(Centre()).TryReceiveCargo(crate);
    }

    // Adds crates of the first storage's own type until it reports no room. The loop ends only
    // because accepted crates of that type land in that storage. A failed ASSERT leaves this
    // helper but not the calling test.
    void FillStorage() {
        while (Storage().CanReceiveCargo()) {
            ASSERT_TRUE(HandOver(NewCrate(Storage().AcceptedCargoType())));
        }
    }

    // A platform refuses a crate that has not been in a storage, so tests that feed a platform get
    // their crates here. It uses EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    CargoPtr StoredCrate(const std::string& type) {
        CargoPtr crate = NewCrate(type);
        EXPECT_TRUE(HandOver(crate));
        return crate;
    }

    // Fills only the slots that are still empty, so a test may load some by hand first and let
    // this finish the job. It then waits until the platform reaches the Waiting phase and returns
    // the container, which still has to be moved off the platform.
    CargoPtr PackContainer() {
        for (const RecipeSlot& slot : Platform().CargoData()) {
            if (!slot.Cargo) {
                Move(StoredCrate(slot.RequiredType), Platform(), DragType::Automatic);
            }
        }
        EXPECT_TRUE(Player().WaitUntil([&] { return Platform().Phase() == ProducingPhase::Waiting; }, 30));
        return Platform().Container();
    }

    // Waits for the first conveyor slot to clear before moving the container there, so that
    // several calls in a row can queue containers without colliding with the one sent before.
    void SendContainer() {
        const CargoPtr container = PackContainer();
        EXPECT_TRUE(Player().WaitUntil([&] { return Conveyor().CargoSlots()[0]->IsEmpty(); }, 30));
        Move(container, *Conveyor().CargoSlots()[0], DragType::Automatic);
    }

    /// The coins that came in since the last call.
    std::int64_t Earned() { return Balance() - std::exchange(_lastBalance, Balance()); }

    // Copies the reasons into a vector of their own, so the result does not change while the game
    // runs on and can be compared with matchers.
    std::vector<CargoIssueReason> ActiveIssues() const {
        const auto issues = Get<ICargoIssueController>().ActiveIssues();
        return {issues.begin(), issues.end()};
    }

    /// The one warning button that the HUD shows, if any.
    CargoIssueButtonContext* ShownWarning() const {
        // Stops at the first button that is shown; it does not check that the others are hidden.
        for (const auto& button : Get<ICargoIssueMediator>().ButtonContexts()) {
            if (button->IsIssueButtonShown) {
                return button.get();
            }
        }
        return nullptr;
    }

    // Looks at the yard first, so that a camera already standing at the target cannot pass for a
    // successful click. After the click the button must be gone if the warning belongs to the
    // centre, and must still be shown if it belongs to another segment, such as the station.
    void ExpectWarningLeadsTo(CargoIssueReason reason, state::SegmentType segment) {
        LookAt(Yard());
        ASSERT_TRUE(Player().WaitUntil([&] { return ShownWarning() != nullptr; }, 11));
        EXPECT_EQ(ShownWarning()->IssueReason, reason);
        ShownWarning()->IssueOnClick();
        Player().Wait(2);
        EXPECT_EQ(Get<playfield::ICameraController>().CurrentSegmentTypePointingTo(), segment);
        EXPECT_EQ(ShownWarning() == nullptr, segment == state::SegmentType::LogisticsCentre);
    }

private:
    // Balance at the last call of Earned.
    std::int64_t _lastBalance = 0;
};

// Follows a single crate by hand from the truck to the train and reads the income after each
// stage. Since each reading starts from the one before, a payment made at the wrong stage or made
// twice shows up as a wrong amount.
TEST_F(CentreTest, ACrateGoesFromATruckOntoATrainAndIsPaidAtEveryStation) {
    Boot();
    const auto& yardSheet = dynamic_cast<const playfield::InboundSegmentConfiguration&>(Yard().Configuration());
    const auto& trainSheet = dynamic_cast<const playfield::TrainSegmentConfiguration&>(Station().Configuration());
    const ProducingPlatformConfiguration& platformSheet = Sheet().Platforms;
    StartCentre();
    StartStation();

    // The player unloads the truck until it brings the crate that the platform wants first.
    const std::string wanted = Platform().CargoData()[0].RequiredType;
    CargoHolder& truck = Yard().VehicleController().Models()[0]->CargoHolder();
    CargoPtr crate;
    // Crates that the platform does not want first are unloaded as well, each onto the yard
    // conveyor that accepts its type, because only the front crate of the truck is taken.
    while (!crate || crate->CargoType() != wanted) {
        Player().Wait(6);
        ASSERT_TRUE(Player().WaitUntil([&] { return !truck.IsEmpty(); }, 60));
        crate = truck.Contents().front();
        const auto conveyors = Yard().CargoReceiverController().Models();
        // The result is dropped on purpose: it clears earlier income, so the check below sees this
        // one drag alone.
        Earned();
        Move(crate, **std::ranges::find(conveyors, crate->CargoType(), &ICargoReceiverConveyorModel::AcceptsCargoType),
             DragType::Manual);
        ASSERT_EQ(Earned(), yardSheet.CargoValueBonus[0].Value + yardSheet.CargoManualDragReward.Value);
    }
    ASSERT_TRUE(Player().WaitUntil([&] { return crate->HasPassed(CargoTransferTypes::CargoStorage); }, 60));
    // Reaching the storage pays nothing; the yard has already paid for the unloading.
    EXPECT_EQ(Earned(), 0);

    Move(crate, Platform(), DragType::Manual);
    EXPECT_EQ(Earned(), platformSheet.CargoRewardPlatformBonus.Value + platformSheet.CargoRewardManualBonus.Value);
    const CargoPtr container = PackContainer();
    // The platform has four slots. One was filled by hand above, so PackContainer moves three
    // crates automatically, and those earn the platform bonus without the manual one.
    EXPECT_EQ(Earned(), 3 * platformSheet.CargoRewardPlatformBonus.Value);
    EXPECT_EQ(container->CargoType(), ReplaceAll(wanted, "Crate", "Container"));

    Move(container, *Conveyor().CargoSlots()[0], DragType::Manual);
    EXPECT_EQ(Earned(),
              Sheet().Conveyor.TransferRewardCurrency.Value + Sheet().Conveyor.TransferManualRewardCurrency.Value);
    EXPECT_EQ(Get<ICargoViewLookup>().FindView(crate), nullptr) << "The crates went into the container";
    ASSERT_TRUE(
        Player().WaitUntil([&] { return container->HasPassed(CargoTransferTypes::CargoProviderConveyor); }, 60));
    // Gives a late payment time to arrive before checking that the trip along the conveyor pays
    // nothing.
    Player().Wait(10);
    EXPECT_EQ(Earned(), 0);

    const auto& trains = Station().TrainVehicleController().Models();
    const auto train =
        std::ranges::find_if(trains, [&](auto* each) { return each->CanReceiveCargo(container, DragType::Manual); });
    ASSERT_NE(train, trains.end());
    // The rewards expected below come from a full train, so this test needs one that a single
    // container fills.
    ASSERT_EQ((*train)->TrolleySlots().size(), 1u) << "One container must fill the train";
    Move(container, *(*train)->TrolleySlots()[0], DragType::Manual);
    // The drop itself pays only the manual reward. The cargo's value follows later, which is why
    // the two amounts are read on either side of the wait.
    EXPECT_EQ(Earned(), trainSheet.CargoManualDragReward.Value);
    Player().Wait(30);
    EXPECT_EQ(Earned(), trainSheet.CargoValueBonus[0].Value);
    EXPECT_EQ(Balance((*train)->CompanyConfiguration().ReputationCode), trainSheet.TrainReputationReward[0]);
}

// Replaces the location's layout with one that has no station. The container must then stay on the
// centre's side instead of being handed on or lost.
TEST_F(CentreTest, WithoutAStationInItsLocationTheCentreKeepsItsContainers) {
    const std::string layout = "Location_Config_CloverVale";
    SetColumn(layout, "LocationSegmentType", {"Trucks", "LogisticsCentre", "Teaser"});
    SetColumn(layout, "SpawnConditionsSegmentType", {"Trucks", "Trucks", "Trucks"});
    SetColumn(layout, "UnlockConditionsSegmentType", {"Trucks", "Trucks", "Trucks"});
    // Every condition column gets three entries to match the three segments in the replaced
    // layout.
    for (const char* column : {"SpawnConditionsUnlocked", "SpawnConditionsCompleted", "UnlockConditionsUnlocked",
                               "UnlockConditionsCompleted"}) {
        SetColumn(layout, column, {"0", "0", "0"});
    }
    SetColumn(layout, "UnlockConditionsReputation", {"none", "none", "none"});
    Boot();
    ASSERT_EQ(Get<playfield::ISegmentController>().GetSegmentByType<playfield::ISegment>(state::SegmentType::Trains),
              nullptr);
    StartCentre();

    // Does the steps of SendContainer one by one, because the checks at the end need the container
    // itself.
    const CargoPtr container = PackContainer();
    ASSERT_TRUE(Player().WaitUntil([&] { return Conveyor().CargoSlots()[0]->IsEmpty(); }, 30));
    Move(container, *Conveyor().CargoSlots()[0], DragType::Automatic);
    Player().Wait(30);

    EXPECT_THAT(Get<ICargoController>().Models(), testing::Contains(container));
    EXPECT_FALSE(container->HasPassed(CargoTransferTypes::CargoProviderConveyor));
}

// Checks the order of purchases: before the unlock not even the first platform can be bought, and
// after it crates, storage upgrades and the second platform still wait for that first platform.
TEST_F(CentreTest, ItStartsWithItsFirstPlatformAndRefillsAtEveryLaunch) {
    Boot();
    EXPECT_FALSE(TryBuyFrom(Platform()));
    Centre().Unlock();
    EXPECT_FALSE(HandOver(NewCrate("CrateRed")));
    EXPECT_FALSE(TryBuyFrom(Storage()));
    EXPECT_FALSE(TryBuyFrom(Platform(1)));

    BuyFrom(Platform());
    EXPECT_EQ(Storage().Cargo().size(), 4u);
    EXPECT_TRUE(HandOver(NewCrate("CrateRed")));
    EXPECT_FALSE(HandOver(NewCrate("ContainerRed")));

    FillStorage();
    Boot();
    // The storage was filled to its 12 places before this launch, so a count of 2 to 6 shows that
    // its contents were dealt anew and not carried over.
    EXPECT_THAT(Storage().Cargo().size(), testing::AllOf(testing::Ge(2u), testing::Le(6u)));
}

// With only one price in the sheet, the second platform (index 1) falls back to 1300SC. The
// fallback must also be reported, in exactly one error.
TEST_F(CentreTest, APlatformThatTheSheetHasNoPriceForCostsTheLastPrice) {
    SetColumn(SheetName, "ProviderUnlockCurrency", {"1300SC"});
    Boot();
    EXPECT_THAT(Platform(1).Offers().at(0)->RequiredCurrencies(), ElementsAre(state::Currency("SC", 1300)));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no price for platform 1")));
}

// Each changed column breaks one entry in a different way: wrong case, a space, a missing letter
// or a plain 0. The row supplies the right type: "Crate Green" stands in the third row, so it
// becomes CrateGreen, the third crate type. The train column is left empty and must still yield
// all four containers.
TEST_F(CentreTest, ACargoTypeThatNoGroupListsBecomesTheTypeOfItsKindInTheSameRow) {
    const std::vector<std::string> crates{"CrateBlue", "CrateRed", "CrateGreen", "CrateYellow"};
    const std::vector<std::string> containers{"ContainerBlue", "ContainerRed", "ContainerGreen", "ContainerYellow"};
    SetColumn("Segment_Trucks_Config_CloverVale_0", "CargoReceiverReceivesCargoType",
              {"CrateBlue", "crateRed", "CrateGreen", "CrateYellow"});
    SetColumn(SheetName, "ReceiverCargoType", {"CrateBlue", "CrateRed", "Crate Green", "CrateYellow"});
    SetColumn(SheetName, "ProviderCargoType", {"ContainerBlue", "ContainerRed", "ContainerGreen", "ContainerYelow"});
    SetColumn(StationSheetName, "CargoReceiverCreatesCargoType", {});
    SetColumn("Company_Config", "CompanyReceivingCargo", {"ContainerBlue", "ContainerRed", "0", "ContainerYellow"});
    Boot();

    const auto& yardSheet = dynamic_cast<const playfield::InboundSegmentConfiguration&>(Yard().Configuration());
    const auto& trainSheet = dynamic_cast<const playfield::TrainSegmentConfiguration&>(Station().Configuration());
    EXPECT_EQ(yardSheet.CargoReceiverReceivableTypes, crates);
    EXPECT_EQ(Sheet().Storages.ReceiverCargoTypes, crates);
    EXPECT_EQ(Sheet().Platforms.ReceiverCargoTypes, crates);
    EXPECT_EQ(Sheet().Platforms.ProviderCargoTypes, containers);
    EXPECT_EQ(Sheet().Conveyor.ProviderCargoTypes, containers);
    EXPECT_EQ(trainSheet.CargoReceiverReceivableTypes, containers);
    EXPECT_EQ(Get<economy::ICompanyConfigurationProvider>().GetConfiguration("CC").ReceivingCargoType,
              "ContainerGreen");

    // Every cargo type is shown, and goes on through the centre onto a train.
    StartCentre();
    StartStation();
    SendContainer();
    EXPECT_TRUE(Player().WaitUntil([&] { return Conveyor().Cargo().empty(); }, 60));
}

// Row by row, 12 is kept, the unreadable "x" comes out as 12 like the row above it, and 99 is cut
// down to 24.
TEST_F(CentreTest, AStorageHoldsNoMoreThanItsLargestModelCanStack) {
    SetColumn(SheetName, "ReceiverCargoPositions", {"12", "x", "99"});
    Boot();
    EXPECT_THAT(Sheet().Storages.CargoCapacity, ElementsAre(12, 12, 24));
}

TEST_F(CentreTest, APlatformTakesOnlyStoredCratesThatItWantsUnlessARainbowRuns) {
    SetColumn(SheetName, "ProviderCargoType", {"ContainerRed"});
    Boot();
    StartCentre();
    // This crate has the right type but was never stored, and that alone makes the platform refuse
    // it. The next line passes a stored crate of the same type.
    EXPECT_FALSE(Platform().CanReceiveCargo(NewCrate("CrateRed"), DragType::Manual));
    EXPECT_TRUE(Platform().CanReceiveCargo(StoredCrate("CrateRed"), DragType::Manual));
    EXPECT_FALSE(Platform(1).CanReceiveCargo(StoredCrate("CrateRed"), DragType::Manual));

    const auto& types = Sheet().Platforms.ReceiverCargoTypes;
    // Picks a crate type for which the platform has no slot. The recipe must leave out at least
    // one type, as the search result is used without a check for the end.
    const CargoPtr unwanted =
        StoredCrate(*std::ranges::find_if(types, [&](auto& type) { return !Platform().FindSlotFor(type); }));
    EXPECT_FALSE(Platform().CanReceiveCargo(unwanted, DragType::Manual));
    auto& view = *Get<shell::IViewRegistry>().GetViews<ProducingPlatformView>().First();
    // Even cargo without a slot must get a position near the platform, and not one far away such
    // as a default origin.
    EXPECT_LT(glm::distance(view.GetPosition(unwanted), view.Object().Position()), 5) << "A crane still needs a place";

    StartBooster(state::BoosterType::RainbowBooster, 1, 60);
    Move(unwanted, Platform(), DragType::Manual);
    // Under the rainbow booster the unwanted crate takes the first slot, although that slot asks
    // for another type.
    EXPECT_EQ(Platform().CargoData()[0].Cargo, unwanted);
}

// Uses real drags on the screen instead of Move, so it also covers how storages, platform and
// conveyor slots are found under the pointer. The roof must be hidden once the camera looks at the
// centre.
TEST_F(CentreTest, ThePlayerPacksAndSendsAContainerByDragging) {
    Boot();
    StartCentre();
    MeshRenderer& roof = test::Found(Scene::Current().Find("Roof"), "the roof").RequireComponent<MeshRenderer>();
    EXPECT_TRUE(roof.IsEnabled());
    LookAt(Centre());
    EXPECT_FALSE(roof.IsEnabled());

    const auto& types = Sheet().Storages.ReceiverCargoTypes;
    for (const RecipeSlot& slot : Platform().CargoData()) {
        // Storages are named from 1 while types are counted from 0, so the type at index 2 is
        // dragged from "Storage 3".
        const auto storage = std::ranges::find(types, slot.RequiredType) - types.begin();
        Player().Drag(Player().Locate(fmt::format("Storage {}", storage + 1)).value(),
                      Player().Locate("Platform 1").value());
    }
    EXPECT_EQ(Platform().Phase(), ProducingPhase::Loading);
    // The drags have already filled the slots, so this only waits for the packing to finish.
    const CargoPtr container = PackContainer();
    Player().Drag(OnScreen(ViewOf(container).Position()), Player().Locate("Conveyor slot 2").value());
    EXPECT_THAT(Conveyor().Cargo(), ElementsAre(container));
    EXPECT_EQ(Platform().Phase(), ProducingPhase::Receiving);
}

TEST_F(CentreTest, EveryStoredCrateHasAPlaceOfItsOwnAlsoInANewLook) {
    Boot();
    StartCentre();
    // Two upgrades take the storage from 12 places through 14 to 20, and the last one also
    // switches the model variant.
    BuyFrom(Storage());
    BuyFrom(Storage());
    FillStorage();
    ASSERT_EQ(Storage().Cargo().size(), 20u);
    // The position is noted before the crate is removed, since its view cannot be asked for it
    // afterwards.
    const Vec3 gap = ViewOf(Storage().Cargo().front()).Position();
    const CargoPtr taken = Storage().Cargo().front();
    Storage().TryRemoveCargo(DragType::Automatic, taken);
    taken->Destroy();
    // Copied after the removal, so the list holds the 19 crates that remain.
    const CargoList crates = Storage().Cargo();
    Player().RunFrames(3);

    // A set drops equal positions, so two crates in one place make it smaller than the list. The
    // coordinates are compared exactly, so the crate that fills the gap must end precisely where
    // the removed one stood.
    std::set<std::tuple<float, float, float>> places;
    for (const CargoPtr& crate : crates) {
        const Vec3 place = ViewOf(crate).Position();
        places.emplace(place.x, place.y, place.z);
        EXPECT_LT(glm::distance(place, gap), 10);
    }
    EXPECT_EQ(places.size(), crates.size());
    EXPECT_TRUE(places.contains({gap.x, gap.y, gap.z})) << "The crate above has fallen into the gap";
}

TEST_F(CentreTest, AStorageNoLongerOffersTheCrateThatACraneHasJustHandedOver) {
    Boot();
    StartCentre();
    const CargoPtr crate = StoredCrate(Platform().CargoData()[0].RequiredType);
    const Vec3 place = ViewOf(crate).Position();
    // Asks each storage view what can be dragged at the place where the crate was stored. That
    // place is captured before the move, so both calls test the same spot.
    const auto isOffered = [&] {
        return std::ranges::any_of(Get<shell::IViewRegistry>().GetViews<CargoStorageViewComposite>(),
                                   [&](auto* storage) { return storage->ProvideDraggable(place) == &ViewOf(crate); });
    };
    EXPECT_TRUE(isOffered());
    Move(crate, Platform(), DragType::Automatic);
    EXPECT_FALSE(isOffered());
}

// The first centre counts containers sent: two are not enough and the third completes it. The
// launch at the end shows that this is saved.
TEST_F(CentreTest, ThreeContainersCompleteTheFirstCentreForGood) {
    Boot();
    StartCentre();
    SendContainer();
    SendContainer();
    EXPECT_FALSE(Centre().IsProgressionCompleted());
    SendContainer();
    EXPECT_TRUE(Centre().IsProgressionCompleted());
    Boot();
    EXPECT_TRUE(Centre().IsProgressionCompleted());
}

// Here a platform purchase completes the centre without any container being sent, unlike in the
// first centre.
TEST_F(CentreTest, AnyOtherCentreIsCompletedByItsLastPlatform) {
    Boot();
    StartCentre(1);
    EXPECT_FALSE(Centre(1).IsProgressionCompleted());
    BuyFrom(Centre(1).ProducingPlatformController());
    EXPECT_TRUE(Centre(1).IsProgressionCompleted());
    Boot();
    EXPECT_TRUE(Centre(1).IsProgressionCompleted());
}

TEST_F(CentreTest, EachContainerCraneNeedsItsPlatformAndMultipliesTheIdleIncome) {
    SetColumn(SheetName, "ContainerCraneUpdateLevel", {"0:0"});
    SetColumn(SheetName, "ContainerCraneIdleGainMultiplier", {"2"});
    Boot();
    StartCentre();
    const auto cranes = Centre().ContainerCraneController().Models();
    BuyFrom(Centre().BoxCraneController());
    // The box crane gets an hour of running time so that there is an idle income to multiply.
    Centre().BoxCraneController().Models()[0]->SetActivationTimeLeft(TicksPerHour);
    const std::int64_t income = Centre().GetIdleCurrency().at(0).Value;
    // Without this the final check could pass with 0, as four times nothing is still nothing.
    ASSERT_GT(income, 0);

    BuyFrom(*cranes[0]);
    EXPECT_FALSE(TryBuyFrom(*cranes[1]));
    BuyFrom(Platform(1));
    BuyFrom(*cranes[1]);
    // The multipliers are multiplied with each other: two cranes at 2 each give 4 times the
    // income.
    EXPECT_EQ(Centre().GetIdleCurrency().at(0).Value, 4 * income);
}

TEST_F(CentreTest, SavedStoragesAreBroughtIntoLine) {
    Boot();
    // Edits the saved state in place through a reference, so the change takes effect at the next
    // Boot. The cast throws if the second segment state is not the centre's.
    auto& saved = dynamic_cast<state::LogisticsCentrePersistentState&>(*Saved().PlayfieldStates[0].SegmentStates.at(1));
    saved.PlatformStateCollection.States.emplace_back();
    saved.PlatformStateCollection.States[0].Index = 7;
    Boot();
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(Centre().CargoStorage().Models().size(), 4u);
    EXPECT_EQ(Storage().AcceptedCargoType(), Sheet().Storages.ReceiverCargoTypes[0]);
}

TEST_F(CentreTest, AFullStorageWarnsOnlyIfItStaysFull) {
    Boot();
    StartCentre();
    FillStorage();
    // Nine seconds full and five with a free place add up to more than the warning needs, so the
    // check below fails if the time is not reset when a crate leaves.
    Player().Wait(9);
    Storage().TryRemoveCargo(DragType::Manual, Storage().Cargo().back());
    Player().Wait(5);
    EXPECT_THAT(ActiveIssues(), IsEmpty());

    FillStorage();
    ExpectWarningLeadsTo(CargoIssueReason::CargoStorage, state::SegmentType::LogisticsCentre);
    EXPECT_TRUE(Player().Locate("Issue marker"));
    Storage().TryRemoveCargo(DragType::Manual, Storage().Cargo().back());
    Player().RunFrames(2);
    EXPECT_THAT(ActiveIssues(), IsEmpty());
    EXPECT_FALSE(Player().Locate("Issue marker"));
}

// What a full storage pays rises from beside its marker: it passes the marker by, which stays whole to be tapped.
TEST_F(CentreTest, APayoutAtAFullStorageLeavesItsMarkerWhole) {
    Boot();
    StartCentre();
    FillStorage();
    LookAt(Centre());
    ASSERT_TRUE(Player().WaitUntil([&] { return FindVisibleElement("Issue marker") != nullptr; }, 11));
    const auto storages = Get<shell::IViewRegistry>().GetViews<CargoStorageViewComposite>();
    // Finds the storage by its shown warning, because the order of the views says nothing about
    // which one is full.
    const auto full = std::ranges::find_if(storages, [](const auto* storage) { return storage->IsWarningShown(); });
    ASSERT_NE(full, storages.end());
    location_ui::FloatingMessageOverlayMV& messages = Payouts();
    for (const Vec2 size : ScreenShapes) {
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        host.screenSize = size;
        // Lets the layout settle in the new screen shape before the marker is measured.
        Player().Wait(0.6);
        // One where the marker stands, and some below it, which rise into it.
        RectTransform* marker = FindVisibleElement("Issue marker");
        ASSERT_NE(marker, nullptr) << shape;
        const Vec2 foot(marker->ScreenRect().Centre().x, marker->ScreenRect().min.y);
        messages.ScheduleCurrencyFloatinMessage({"SC", 35}, (*full)->WarningWorldPosition(),
                                                state::CurrencySourceContext::CargoTransferManual);
        for (const float below : {10.0f, 40.0f, 80.0f}) {
            // The offset grows with the screen width: 40 becomes 80 pixels on a width of 1080. The
            // screen point is turned into a world position because payouts are placed in the
            // world.
            messages.ScheduleCurrencyFloatinMessage({"SC", 35}, OnGround(foot - Vec2(0, below * size.x / 540)),
                                                    state::CurrencySourceContext::CargoTransferManual);
        }
        int shownFrames = 0;
        for (int frame = 0; frame < 100; ++frame) {
            Player().RunFrames(1);
            // Looked up again in each frame, so the comparison uses the marker's present place and
            // fails if it disappears.
            marker = FindVisibleElement("Issue marker");
            ASSERT_NE(marker, nullptr) << shape;
            for (const Rect& payout : ShownPayouts()) {
                ++shownFrames;
                EXPECT_FALSE(test::Covers(payout, marker->ScreenRect()))
                    << "a payout covers the marker in frame " << frame << " on " << shape;
            }
        }
        // Counts each payout in each frame: four payouts seen for 60 frames make 240. Without
        // this, the overlap check would also pass if no payout ever appeared.
        EXPECT_GT(shownFrames, 4 * 60) << "the payouts were seen on " << shape;
        // Lets these payouts fade before the next screen shape, so they are not counted there.
        Player().Wait(2);
    }
}

TEST_F(CentreTest, ALongJamOnTheConveyorIsOneWarningThatEndsWithIt) {
    Boot();
    StartCentre();
    // The station is not started in this test, so nothing takes the containers and all five pile
    // up.
    for (int i = 0; i < 5; ++i) {
        SendContainer();
    }
    ExpectWarningLeadsTo(CargoIssueReason::CargoTransferConveyor, state::SegmentType::LogisticsCentre);
    Player().Wait(20);
    EXPECT_EQ(Conveyor().Cargo().size(), 5u);
    EXPECT_THAT(ActiveIssues(), ElementsAre(CargoIssueReason::CargoTransferConveyor));

    // Stands in for the station. Both sinks accept everything and differ only in whether they say
    // they need the cargo.
    struct Sink final : playfield::ICargoHandler {
        bool IsRequiringThisCargo(const CargoPtr& /*cargo*/) const override { return isInNeed; }
        bool CanReceiveCargo(const CargoPtr& /*cargo*/) const override { return true; }
        bool TryReceiveCargo(const CargoPtr& /*cargo*/) override { return ++taken > 0; }
        bool isInNeed = false;
        int taken = 0;
    } first, needy;
    needy.isInNeed = true;
    // The needy sink is listed second, so it gets the first containers because of its need and not
    // its position. Two go to it and, once its need ends, the other three of the five go to the
    // first sink.
    Centre().SetCargoHandler({&first, &needy});
    EXPECT_TRUE(Player().WaitUntil([&] { return needy.taken == 2; }, 30));
    EXPECT_EQ(first.taken, 0);
    needy.isInNeed = false;
    EXPECT_TRUE(Player().WaitUntil([&] { return first.taken == 3; }, 30));
    EXPECT_THAT(ActiveIssues(), IsEmpty());
    // The centre holds pointers to two local objects, so they must be taken out before the test
    // body ends. The checks in between use EXPECT, which lets a failing test still get here.
    Centre().SetCargoHandler({});
}

TEST_F(CentreTest, ABoxCraneWithoutTimeWarnsButAFullStorageComesFirst) {
    Boot();
    StartCentre();
    BuyFrom(Centre().BoxCraneController());
    ICraneModel& crane = *Centre().BoxCraneController().Models()[0];
    // Both kinds of activation time have to run out, as either one would keep the crane working.
    crane.SetActivationTimeLeft(0);
    crane.SetSCActivationTimeLeft(0);
    ExpectWarningLeadsTo(CargoIssueReason::CraneIdle, state::SegmentType::LogisticsCentre);

    FillStorage();
    Player().Wait(11);
    // The crane is still without time here, so two issues are active and the storage must win the
    // single button. Giving the crane time then leaves only the storage issue.
    ExpectWarningLeadsTo(CargoIssueReason::CargoStorage, state::SegmentType::LogisticsCentre);
    crane.SetActivationTimeLeft(TicksPerHour);
    Player().RunFrames(2);
    EXPECT_THAT(ActiveIssues(), ElementsAre(CargoIssueReason::CargoStorage));
}

TEST_F(CentreTest, ABoxCraneNeitherGainsNorLosesTimeWhenTheClockIsSetBack) {
    Boot();
    StartCentre();
    BuyFrom(Centre().BoxCraneController());
    // Fetches the crane again at each call, so it remains usable after the second Boot has rebuilt
    // the models.
    const auto timeLeft = [this] { return Centre().BoxCraneController().Models()[0]->AllActivationTimeLeft(); };
    Centre().BoxCraneController().Models()[0]->SetActivationTimeLeft(TicksPerHour);

    // If the negative span were simply subtracted from the 3600 seconds left, the crane would end
    // up with 10800. The tolerance of one second covers the frames that run in between.
    Player().Away(-7200);
    Player().RunFrames(3);
    EXPECT_NEAR(TicksToSeconds(timeLeft()), 3600, 1) << "while suspended";
    Boot(-7200);
    EXPECT_NEAR(TicksToSeconds(timeLeft()), 3600, 1) << "while closed";
}

TEST_F(CentreTest, AFullStationBeltWarnsUntilSomethingIsTakenOffIt) {
    // Overrides the fixture's setting, so the belt fills up without any container from the centre.
    SetColumn(StationSheetName, "CargoConveyorCreateCargoIndependently", {"true"});
    Boot();
    StartStation();
    ASSERT_TRUE(Player().WaitUntil([&] { return Station().IsProviderFull(); }, 300));
    ExpectWarningLeadsTo(CargoIssueReason::TrainCargoProvider, state::SegmentType::Trains);

    ICargoProviderConveyorController& belt = Station().CargoProviderConveyorController();
    // Removes one piece of cargo at a time until the belt is no longer full. The issue must end at
    // once, as no frame is run before the check.
    while (Station().IsProviderFull()) {
        ASSERT_TRUE(belt.TryRemoveCargo(DragType::Manual, belt.GetReleasebleCargo(DragType::Manual).at(0)));
    }
    EXPECT_THAT(ActiveIssues(), IsEmpty());
}

TEST_F(CentreTest, AWarningThatTheSheetSwitchesOffNeverComes) {
    SetColumn("Constants_Config", "IssuesShowLogisticStorageFull", {"false"});
    Boot();
    StartCentre();
    FillStorage();
    // Slightly longer than the 11 seconds within which the other tests expect a warning, so a late
    // one would still be caught.
    Player().Wait(12);
    EXPECT_THAT(ActiveIssues(), IsEmpty());
}

} // namespace
} // namespace quayvale::cargo
