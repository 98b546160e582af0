/*
 * Checks three conveyors: the receivers that take crates and pay for them, the tube that carries
 * crates on after a delay, and the belt that supplies containers. Each has a fixture over
 * Workshop, and those of the tube and the belt tie the controller's update to the fixture's clock,
 * so that Work moves it. The receivers are also updated directly with chosen time steps where the
 * exact moment matters. Cargo enters through transfers or TryReceiveCargo, and much of the outcome
 * is gathered by listeners in lists that the tests compare.
 */
#include "cargo/conveyors/hand_over.h"
#include "cargo/conveyors/hand_over_mediator.h"
#include "cargo/conveyors/provider_conveyor.h"
#include "cargo/conveyors/provider_conveyor_mediator.h"
#include "cargo/conveyors/receiver_view.h"
#include "cargo/core/cargo_services.h"
#include "cargo/issues/cargo_issue_signals.h"
#include "engine/animation/animator.h"
#include "playfield/vehicles/update_item_param.h"
#include "workshop.h"

namespace quayvale::cargo {
namespace {

using state::Currency;
using state::DragType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

class Receivers : public test::Workshop {
protected:
    // The vector is a temporary, but it holds pointers, so the reference to the composite outlives
    // it. The at call throws for an index that has no receiver.
    CargoReceiverViewComposite& Composite(int index) {
        return *Local<shell::IViewRegistry>().GetViews<CargoReceiverViewComposite>().ToVector().at(index);
    }
};

TEST_F(Receivers, PayAtOnceAndTakeTheNextCrateOnlyWhenTheLastIsHalfwayIn) {
    PutUpReceivers();
    CargoList finished;
    receivers->FinishedWithCargo().Subscribe(this, [&](const CargoPtr& cargo) { finished.push_back(cargo); });
    const CargoPtr first = Deliver("CrateRed");
    const CargoPtr second = Deliver("CrateRed");
    first->AddValue({{"SC", 7}, state::ValueModifierContext::VehicleBonus});

    Transfer(first, Receiver(1), DragType::Automatic);
    // Payment comes with the transfer itself, before any update has carried the crate in.
    EXPECT_THAT(paid, ElementsAre(Currency("SC", 7)));
    // Two seconds are not yet halfway and 2.1 are, so the second crate is refused here and
    // accepted after the next small step.
    receivers->Update(2);
    EXPECT_FALSE(Receiver(1).CanReceiveCargo(second, DragType::Manual));
    receivers->Update(0.1f);
    Transfer(second, Receiver(1), DragType::Manual);

    // Ten seconds are enough for both crates, yet this update reports just the later one. The step
    // of 0 adds no time and still brings out the other, so a listener must not expect all finished
    // crates at once or in the order they came.
    receivers->Update(10);
    EXPECT_THAT(finished, ElementsAre(second));
    receivers->Update(0);
    EXPECT_THAT(finished, ElementsAre(second, first));
    // The receiver has nothing left inside, but a crate that has been through it is not taken
    // again.
    EXPECT_FALSE(Receiver(1).CanReceiveCargo(first, DragType::Manual));
}

TEST_F(Receivers, GlowUnderTheirOwnTypeOrAnyDuringARainbow) {
    PutUpReceivers();
    CargoReceiverView& view = *Composite(0).ActiveCargoReceiver();
    // A frame has to pass before the colour is read, here and after each hover, because the
    // resting colour is the measure for all that follows.
    RunFrames();
    const Color resting = view.BodyColor();
    const auto glowsUnder = [&](const std::string& type) {
        view.OnHover(ViewOf(Create(type)));
        RunFrames();
        return view.BodyColor() != resting;
    };

    EXPECT_TRUE(glowsUnder("CrateBlue"));
    // This also shows that the glow from the blue crate is gone, since the colour must be back to
    // the one at rest.
    EXPECT_FALSE(glowsUnder("CrateGreen"));
    StartRainbow(10);
    RunFrames();
    EXPECT_TRUE(glowsUnder("CrateGreen"));
}

// A booster that has been started but whose timer has yet to run (as after a restart) already colours the crates.
TEST_F(Receivers, TakeAnyTypeFromTheMomentTheCratesTurnRainbow) {
    PutUpReceivers();
    const CargoPtr crate = Deliver("CrateGreen");
    StartRainbow(10);

    // The crate must already look like a rainbow, or accepting it would not show that look and
    // rule agree. Receiver 0 takes blue crates otherwise, so a green one gets in through the
    // booster alone.
    ASSERT_TRUE(ViewOf(crate).RainbowBoostVisualization());
    EXPECT_TRUE(Receiver(0).CanReceiveCargo(crate, DragType::Manual));
}

TEST_F(Receivers, ShakeForHalfASecondWhenTheyRefuse) {
    PutUpReceivers();
    // Reads the model's place inside its receiver, so it does not matter where the receiver stands
    // and rest is exactly 0.
    const auto offset = [&](int index) {
        return test::Found(Composite(index).ActiveCargoReceiver()->Object().FindDescendant("Model"),
                           "the receiver's model")
            .LocalPosition()
            .x;
    };
    // Receiver 0 takes blue crates and refuses this red one. Receiver 1 is not asked and must stay
    // still.
    Transfer(Deliver("CrateRed"), Receiver(0), DragType::Manual);

    RunFrames(3);
    EXPECT_NE(offset(0), 0);
    EXPECT_EQ(offset(1), 0);
    RunSeconds(0.5);
    EXPECT_EQ(offset(0), 0);
}

TEST_F(Receivers, ChangeTheirLookAndCardWithTheirLevelAndAnswerEachTapOnce) {
    PutUpReceivers();
    std::vector<std::size_t> openedGroups;
    Local<economy::EntityGroupInteractedSignal>().AddListener(
        this, [&](auto, const auto& group) { openedGroups.push_back(group.size()); });
    CargoReceiverView* shed = Composite(2).ActiveCargoReceiver();
    // A tap on a locked receiver opens nothing, so the single entry expected at the end comes from
    // the second tap.
    shed->Interact();
    EXPECT_THAT(openedGroups, IsEmpty());
    receivers->SetIsUnlocked(true);
    const economy::IUpgradableEntity& card = Receiver(2).UpgradableData();
    // The name counts receivers from 1, so index 2 appears as 3, while the levels in it count from
    // 0.
    EXPECT_EQ(card.UpgradeOffer()->GetMetaInformation(), "Workshop.CargoReceiverConveyor3.Upgrade.Major0.Minor0");

    ASSERT_TRUE(Purchase(card.UpgradeOffer()));

    // The receiver has reached its last level, so there is no further offer. The card was fetched
    // before the purchase and shows the new values without being fetched again.
    EXPECT_EQ(card.UpgradeOffer(), nullptr);
    EXPECT_EQ(card.UpgradeProperties()[0].CurrentValue, 2);
    // The level is written to the saved state as well, not just to the card.
    EXPECT_EQ(receiverStates.States[2].LevelState.MinorLevel, 1);
    // Each look is an object of its own: the old one is switched off, so the next tap has to go to
    // the entity that the composite names now.
    EXPECT_FALSE(shed->Object().IsActiveSelf());
    Composite(2).Entity()->Interact();
    // One tap gives one signal, which carries the whole group of four receivers.
    EXPECT_THAT(openedGroups, ElementsAre(4));
}

TEST_F(Receivers, ThatTheSheetLacksAreReportedAndHidden) {
    // Both numbers are set before the receivers are put up: four saved states against three in the
    // sheet. The surplus one is reported twice, once for the state and once for the view without a
    // model.
    receiverStates.States.resize(4);
    receiverSheet.CargoReceiverModelCount = 3;

    PutUpReceivers();
    RunFrames();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Phase 4 removed"), HasSubstr("Views count: 4. Models count: 3.")));
    EXPECT_EQ(Local<shell::IViewRegistry>().GetViews<economy::IUpgradableEntityView>().Count(), 3);
    EXPECT_EQ(context->GetContextView().FindDescendant("Receiver 4", Inactive::Skip), nullptr);
}

/// A long tube, and what it has been sent and has handed on.
class HandOver : public test::Workshop {
protected:
    // The update is bound to the tube and the arrivals to the fixture. A test has just to send
    // crates and let time pass, and can then compare sent with arrived.
    HandOver() {
        tube->Initialize(true, false);
        updated.Subscribe(tube.get(), &ICargoTransferController::Update);
        tube->FinishWithCargo().Subscribe(this, [this](const CargoPtr& cargo) { arrived.push_back(cargo); });
    }

    // Keeps each crate before handing it over, so the order of sending can be compared later. All
    // pieces are offered at the same moment, so any gap between them is the tube's doing.
    void Send(int count) {
        for (int piece = 0; piece < count; ++piece) {
            tube->TryReceiveCargo(sent.emplace_back(Create("CrateBlue")));
        }
    }

    std::shared_ptr<ICargoTransferController> tube = New<ICargoTransferController>();
    CargoList sent;
    CargoList arrived;
};

// A quarter of 7 seconds is 1.75, so the five crates start at 0, 1.75, 3.5, 5.25 and 7 seconds and
// arrive 7 seconds after that.
TEST_F(HandOver, CarriesEachCrateForSevenSecondsAndAQuarterOfThatApart) {
    PutUp<CargoTransferMediator>("HandOver").Initialize(*tube);
    Send(5);

    Work(6.9);
    EXPECT_THAT(arrived, IsEmpty());
    // At 6.9 seconds four crates are on their way and the fifth still waits for its start at 7.
    EXPECT_EQ(tube->Model().ConsumptionProcesses().size(), 4u);
    EXPECT_GT(ViewOf(sent[0]).Position().x, ViewOf(sent[1]).Position().x + 4);
    Work(0.3);
    EXPECT_THAT(arrived, ElementsAre(sent[0]));
    // A crate that has arrived belongs to no holder until somebody takes it.
    EXPECT_EQ(sent[0]->Holder(), nullptr);
    Work(6.7);
    // At 13.9 seconds the arrivals due at 7, 8.75, 10.5 and 12.25 have come. The last is due at 14
    // and is there at 14.3.
    EXPECT_EQ(arrived.size(), 4u);
    Work(0.4);
    EXPECT_EQ(arrived, sent);
}

TEST_F(HandOver, PassesOnAtOnceWhatWouldWaitBeyondATubeful) {
    Send(12);

    Work(0.5);
    // Of the twelve crates the first travels and the last four wait, so the seven between them, at
    // indexes 1 to 7, are passed on at once. The oldest of the waiting crates go first, and the
    // newest stay.
    ASSERT_THAT(arrived, ElementsAreArray(sent.begin() + 1, sent.begin() + 8));
    EXPECT_EQ(arrived.back()->Holder(), nullptr);
    EXPECT_THAT(tube->Model().ConsumptionProcesses(), testing::SizeIs(1));
    EXPECT_THAT(dynamic_cast<const ICargoHolder&>(tube->Model()).Cargo(),
                ElementsAreArray(sent.begin() + 8, sent.end()));
}

/// A belt that steps once a second, with one gate and three places, and then with two gates and five.
class Belt : public test::Workshop {
protected:
    // Level and sheet must be set before this call, since the belt is initialized with them here.
    // Balancing comes before the belt that uses it, and the view and the listener come before the
    // first updates, so no report is missed. The closing 0.1 seconds count towards the first step
    // of the belt.
    void PutUpBelt(bool isCreatingCargo) {
        sheet.IsCreatingCargo = isCreatingCargo;
        balancing->Initialize(
            {"ContainerRed", "ContainerBlue"}, [this] { return belt->CountCargoSlotsTypes(); },
            [] {
                return CargoCounts{{"ContainerBlue", 1}};
            });
        belt->Initialize(saved, sheet, *balancing, Local<ICargoController>(), *offers, {});
        view = &PutUp<CargoProviderConveyorMediator>("ProviderBelt");
        view->Initialize(*belt);
        belt->SetIsUnlocked(true);
        Local<CargoIssueAppearsSignal>().AddListener(this, [this](auto, bool isFull) { reports.push_back(isFull); });
        updated.Subscribe(belt.get(), &ICargoProviderConveyorController::Update);
        Work(0.1);
    }

    /// Gates are -1, -2 and -3, and the points of the belt count from 0.
    std::vector<int> Places() {
        std::vector<int> places;
        for (const CargoPtr& cargo : belt->Cargo()) {
            const Vec3 offset = ViewOf(cargo).Position() - view->Object().Position();
            const int column = static_cast<int>(std::lround(offset.x / 4.6f));
            // Columns are 4.6 apart, and a place with z above 1 is a gate. An offset of 9.2 is
            // point 2 on the belt and gate -3 off it, so gates and points never share a number.
            places.push_back(offset.z > 1 ? -1 - column : column);
        }
        return places;
    }

    // The last two pairs hold the gates and the places for each level. The places include the
    // gates: three are one gate and points 0 and 1, five are two gates and points 0 to 2.
    CargoProviderConveyorConfiguration sheet{false,  {1, 1}, {1, 1}, Levels(2), {{{"SC", 1}}, {{"SC", 1}}},
                                             {1, 2}, {3, 5}};
    state::CargoProviderConveyorState saved;
    std::shared_ptr<ICargoBalancingController> balancing = New<ICargoBalancingController>();
    std::shared_ptr<ICargoProviderConveyorController> belt = New<ICargoProviderConveyorController>();
    Handle<CargoProviderConveyorMediator> view;
    std::vector<bool> reports;
};

TEST_F(Belt, FillsFromItsEndWarnsWhenFullAndMovesUpWhenCargoIsTaken) {
    PutUpBelt(true);

    Work(10);
    // The list starts with the container that is furthest along, so the far point 1 comes first
    // and the gate last.
    EXPECT_THAT(Places(), ElementsAre(1, 0, -1));
    // One blue container is wanted and no red one, so balancing picks blue first.
    EXPECT_EQ(belt->Cargo().front()->CargoType(), "ContainerBlue");
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_TRUE(test::Found(view->Object().GetComponentInChildren<Animator>(), "its animator").IsInState("Blink"));
    EXPECT_FALSE(belt->TryReceiveCargo(Create("ContainerRed")));

    // A copy, because the belt's own list changes with the removal and the steps after it.
    const CargoList before = belt->Cargo();
    ASSERT_TRUE(belt->TryRemoveCargo(DragType::Automatic, before[0]));
    // The end of the full state is reported with the removal itself, before the belt has moved.
    EXPECT_THAT(reports, ElementsAre(true, false));
    Work(3);
    EXPECT_THAT(Places(), ElementsAre(1, 0, -1));
    // The two that remained have moved up in their old order, and the third is a new container.
    EXPECT_THAT(belt->Cargo(), ElementsAre(before[1], before[2], testing::_));
}

TEST_F(Belt, GainsAGateAndASectionWithItsLevel) {
    PutUpBelt(true);
    Work(10);

    ASSERT_TRUE(Purchase(view->UpgradeOffer()));
    Work(10);

    // Going from three places to five adds point 2 and gate -2. The order in which they fill is
    // left open.
    EXPECT_THAT(Places(), testing::UnorderedElementsAre(2, 1, 0, -1, -2));
}

TEST_F(Belt, KeepsWhatArrivesBetweenStepsOutOfSightAndLetsTheNewerInFirst) {
    saved.LevelState.MinorLevel = 1;
    PutUpBelt(false);
    const CargoList sent{Create("ContainerRed"), Create("ContainerBlue"), Create("ContainerRed")};
    for (const CargoPtr& container : sent) {
        // Moves the container away from the parking place first, so that finding it there later is
        // the belt's doing.
        ViewOf(container).SetPosition({});
        ASSERT_TRUE(belt->TryReceiveCargo(container));
    }

    // With the 0.1 seconds of the setup this makes 0.6, so the belt has not stepped yet and all
    // three containers wait.
    Work(0.5);
    EXPECT_THAT(belt->GetReleasebleCargo(DragType::Manual), IsEmpty());
    EXPECT_EQ(ViewOf(sent[0]).Position(), CargoView::ParkingPosition);
    // Waiting containers are counted too, so balancing does not ask again for what has already
    // been sent.
    EXPECT_EQ(belt->CountCargoSlotsTypes().CountOf("ContainerRed"), 2);

    Work(1.2);
    // One step at 1 second has opened the two gates. Of the first two containers the later one,
    // sent[1], takes the first gate, and sent[2] waits for another step.
    EXPECT_THAT(belt->Cargo(), ElementsAre(sent[1], sent[0]));
    EXPECT_THAT(Places(), ElementsAre(-1, -2));
    EXPECT_THAT(belt->CargoInBuffer(), ElementsAre(sent[2]));
}

} // namespace
} // namespace quayvale::cargo
