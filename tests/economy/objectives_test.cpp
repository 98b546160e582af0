/*
 * Runs objectives through a booted game: a chain from Lane to Haul to Save, and Trucks on its own.
 * Start dispatches the signal that begins one, purchases, Deliver and Give move it along, and
 * Running and the balances show the outcome. Lane and Save, shown in the tutorial's HUD, finish as
 * soon as they are met, while Haul, in the menu, waits for a press of Claim. Progress and
 * completed ids outlast a second Boot.
 */
#include "cargo/core/cargo_signals.h"
#include "economy/economy_test.h"
#include "economy/objectives/objective_signals.h"
#include "economy/objectives/objectives.h"
#include "engine/scene/scene.h"
#include "state/config/objective_configuration.h"
#include "state/model/game_state.h"

namespace quayvale::economy {
namespace {

using cargo::CargoTransferTypes;
using state::DragType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Objectives : public test::EconomyTest {
protected:
    Objectives() {
        // The one bundle there is pays 1 HC, so the HC balance counts the rewards paid.
        WriteBundles({{"Gem", "HC", "1", "ValueAndIcon"}});
        const std::string yard = "Location1.TruckSegment1.";
        WriteSheet(
            "Objectives_Config",
            {{"ObjectiveId", "ObjectiveNextId", "ObjectiveType", "ObjectiveDisplayingType", "ObjectiveRewardBundle",
              "ObjectiveTargetCurrency", "ObjectiveTargetEntity", "ObjectiveTargetAmount", "ObjectiveCargoType",
              "ObjectiveCargoLocation", "ObjectiveCargoDragType", "ObjectiveTargetUpgradeLevel"},
             {"Lane", "Haul", "UnlockEntity", "TutorialHUD", "Gem", "0SC", yard + "VehicleSlot2", "1", "-", "None",
              "None", "0:0"},
             {"Haul", "Save", "Cargo", "InMenu", "Gem", "0SC", "-", "3", "Container", "Trains", "Manual", "0:0"},
             {"Save", "-", "Currency", "TutorialHUD", "-", "500SC", "-", "0", "-", "None", "None", "0:0"},
             {"Trucks", "-", "UpgradeEntity", "InMenu", "Gem", "0SC", yard + "TruckVehicle", "5", "-", "None", "None",
              "0:1"}});
        // One value for each of the four rows, since a shorter list would leave the last rows
        // without.
        SetColumn("Objectives_Config", "ObjectiveDescriptionKey", Cells(4, "Objective_Savings1"));
        SetColumn("Objectives_Config", "ObjectiveIconType", Cells(4, "Trucks"));
        Boot();
    }

    void Start(const std::string& id) { Get<SetNewObjectiveSignal>().Dispatch(id); }
    IObjectiveController& Controller() const { return Get<IObjectiveController>(); }

    std::vector<std::string> Running() const {
        std::vector<std::string> ids;
        for (const auto& objective : Controller().Objectives()) {
            ids.push_back(objective->Configuration().ObjectiveId);
        }
        return ids;
    }

    void Deliver(const std::string& type = "ContainerRed",
                 CargoTransferTypes station = CargoTransferTypes::TrainReceiver, DragType dragType = DragType::Manual) {
        Get<cargo::CargoReceivedSuccessfullySignal>().Dispatch(type, station, dragType);
    }
};

TEST_F(Objectives, AChainRunsPaysAndSurvivesRestarts) {
    Start("Lane");
    // Starting an objective that runs already, or an id that the sheet lacks, changes nothing.
    Start("Lane");
    Start("Unknown");
    EXPECT_THAT(Running(), ElementsAre("Lane"));
    EXPECT_FALSE(Shows("Objectives"));

    // The purchase meets Lane, which pays at once and hands over to Haul; the delivery below is
    // Haul's first of three.
    BuyNamed("TruckSegment1.VehicleSlot2");
    EXPECT_EQ(Balance("HC"), 1);
    EXPECT_TRUE(Controller().HasNotIntroducedObjectives());
    Deliver();

    Boot();
    SettleAndPress("Objectives");
    EXPECT_FALSE(Controller().HasNotIntroducedObjectives());
    EXPECT_TRUE(Sees("1/3"));
    EXPECT_FALSE(Shows("Claim"));
    Deliver();
    EXPECT_TRUE(Sees("2/3"));
    Deliver();

    Boot();
    // All three are delivered, but the reward waits for Claim, even across a start.
    EXPECT_EQ(Balance("HC"), 1);
    SettleAndPress("Objectives");
    SettleAndPress("Claim");
    EXPECT_EQ(Balance("HC"), 2);
    EXPECT_THAT(Running(), ElementsAre("Save"));
    Player().Wait(0.5);
    EXPECT_TRUE(Sees("Save up 500"));

    Give(500);
    // The 500 SC meet Save, which names no bundle and so leaves HC at 2. Lane is among the
    // completed ids and does not start again.
    Start("Lane");
    EXPECT_THAT(Running(), IsEmpty());
    EXPECT_THAT(Saved().ObjectiveSystemState.CompletedObjectiveIds, ElementsAre("Lane", "Haul", "Save"));
    EXPECT_EQ(Balance("HC"), 2);
}

TEST_F(Objectives, ARowStaysWithItsObjectiveWhileOthersComeAndGoAndFollowsIt) {
    Start("Lane");
    Player().Wait(0.5);
    const SceneObject* lane = Scene::Current().Find("Objective");
    ASSERT_NE(lane, nullptr);

    Start("Haul");
    EXPECT_EQ(Scene::Current().Find("Objective"), lane);
    SettleAndPress("Objectives");
    EXPECT_TRUE(Sees("0/3"));
    for (int delivery = 0; delivery < 3; ++delivery) {
        Deliver();
    }
    SettleAndPress("Close");
    SettleAndPress("Objectives");
    SettleAndPress("Claim");
    EXPECT_THAT(Running(), ElementsAre("Lane", "Save"));
    SettleAndPress("Close");
    // Compared by address: Haul has come and gone and Save has started, yet Lane's row is still
    // the same object and still the first one found.
    EXPECT_EQ(Scene::Current().Find("Objective"), lane);
}

TEST_F(Objectives, OnlyThoseWhoseKindNeedsWhatAShortColumnLacksAreReportedAndNeverStart) {
    options.mode = RunMode::Development;
    // Two values for four rows, so Save and Trucks both go without. Save is a Currency objective
    // and needs the amount; Trucks counts upgrades and does not.
    SetColumn("Objectives_Config", "ObjectiveTargetCurrency", Cells(2, "0SC"));
    Boot();
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::AllOf(HasSubstr("Objectives_Config"), HasSubstr("ObjectiveTargetCurrency"),
                                                 HasSubstr("Save"))));
    Start("Save");
    EXPECT_THAT(Running(), IsEmpty());
    Start("Trucks");
    EXPECT_THAT(Running(), ElementsAre("Trucks"));
}

TEST_F(Objectives, OneThatIsAlreadyMetIsRewardedAsItStarts) {
    BuyNamed("TruckSegment1.VehicleSlot2");
    Start("Lane");
    EXPECT_EQ(Balance("HC"), 1);
    EXPECT_THAT(Running(), ElementsAre("Haul"));
}

TEST_F(Objectives, OnlyTheRightCargoInTheRightPlaceByTheRightHandCounts) {
    Start("Haul");
    Deliver("CrateRed");
    Deliver("ContainerRed", CargoTransferTypes::CargoTransferConveyor);
    Deliver("ContainerRed", CargoTransferTypes::TrainReceiver, DragType::Automatic);
    Deliver("ContainerBlue");
    // The blue container alone counts: the first cargo is a crate, the second arrives at the
    // conveyor and the third is moved automatically. Container in the sheet takes containers of
    // either colour.
    EXPECT_EQ(Controller().Objectives().at(0)->CurrentValue(), 1);
}

TEST_F(Objectives, AnUpgradeGoalWaitsForEveryTruckAndForTheLanesNotYetBought) {
    Start("Trucks");
    const auto objective = Controller().Objectives().at(0);
    for (int lane = 1; lane <= 5; ++lane) {
        if (lane > 1) {
            BuyNamed(fmt::format("TruckSegment1.VehicleSlot{}", lane));
        }
        // A lane whose truck is not yet upgraded adds nothing: with lane 3 just bought, the count
        // is 2. Lane 1 is there from the start, so the loop buys only the other four.
        EXPECT_EQ(objective->CurrentValue(), lane - 1);
        EXPECT_FALSE(objective->IsAchieved());
        BuyNamed(fmt::format("TruckSegment1.TruckVehicle{}", lane));
    }
    EXPECT_TRUE(Controller().HasCompletedObjectives());

    Get<ObjectiveRewardClaimedSignal>().Dispatch(objective);
    // A repeated claim pays nothing.
    Get<ObjectiveRewardClaimedSignal>().Dispatch(objective);
    EXPECT_EQ(Balance("HC"), 1);
}

} // namespace
} // namespace quayvale::economy
