/*
 * Checks how a piece of cargo is chosen, paid for, moved between holders, shown and taken away.
 * Apart from the balancing case, which stands alone, the tests run on the Workshop fixture: they
 * create cargo loose or deliver it to the truck, then act through signals, controllers and
 * transfers and let frames or seconds pass. Results are read from what the fixture records, such
 * as payments, refusals and errors, and from the cargo's own model and view. The fixture's
 * switches and records are plain fields, so a test sets or clears them just before the call they
 * are meant for.
 */
#include "cargo/core/cargo_balancing_controller.h"
#include "cargo/core/cargo_controller_wrapper.h"
#include "cargo/core/cargo_signals.h"
#include "cargo/core/train_cargo_holder.h"
#include "cargo/rewards/cargo_rewards.h"
#include "cargo/rewards/reward_signals.h"
#include "playfield/special_slots/special_slot_signals.h"
#include "playfield/vehicles/train_slot.h"
#include "state/boosters/booster_controller.h"
#include "state/boosters/booster_signals.h"
#include "tutorial/core/tutorial_signals.h"
#include "workshop.h"

namespace quayvale::cargo {
namespace {

using state::Currency;
using state::DragType;
using testing::ElementsAre;
using testing::IsEmpty;
using enum state::CurrencySourceContext;
using enum state::ValueModifierContext;

using Cargo = test::Workshop;

// The first set of counts is what there is and the second what is wanted, so a delta is wanted
// minus present. The list given to Initialize decides which types are covered, which is why C
// appears although neither set names it.
TEST(CargoBalancing, ChoosesWhatIsLackingMostOrElseWhatThereIsLeastOf) {
    CargoBalancingController balancing;
    balancing.Initialize(
        {"A", "B", "C"},
        [] {
            return CargoCounts{{"A", 1}, {"B", 1}};
        },
        [] {
            return CargoCounts{{"A", 3}, {"B", 1}};
        });

    // A is 3 - 1 = 2 and B is 0 - 2 = -2, since a type that a set leaves out counts as zero.
    EXPECT_EQ(balancing.GetDeltaInSubsets({{"A", 1}, {"B", 2}}, {{"A", 3}}),
              (CargoCounts{{"A", 2}, {"B", -2}, {"C", 0}}));
    // The deltas are A 2, B 1 and C 0, and the largest is chosen alone.
    EXPECT_THAT(balancing.GetTypesSubset({{"A", 1}, {"B", 1}}, {{"A", 3}, {"B", 2}}), ElementsAre("A"));
    // With nothing wanted, the choice falls to what is scarcest: A has 2 while B and C tie at 0,
    // and a tie returns both.
    EXPECT_THAT(balancing.GetTypesSubset({{"A", 2}}, {}), ElementsAre("B", "C"));
}

// A full payment merges the values of one currency, while the manual-only signal pays each bonus
// by itself. The empty currency adds no entry in any of the three payments.
TEST_F(Cargo, IsPaidByCurrencyAndItsManualBonusOnlyForADeliveryByHand) {
    const CargoPtr crate = Create("CrateBlue");
    crate->AddValue({{"SC", 5}, VehicleBonus});
    crate->AddValue({{"SC", 3}, ManualDragBonus});
    crate->AddValue({{"HC", 1}, VehicleBonus});
    crate->AddValue({Currency(), ManualDragBonus});
    crate->AddValue({{"SC", 2}, ManualDragBonus});

    Local<RewardCargoSignal>().Dispatch(crate, CargoTransferManual);
    // SC is 5 + 3 + 2 = 10. The exchange empties the record, so the next payment is compared on
    // its own.
    EXPECT_THAT(std::exchange(paid, {}), ElementsAre(Currency("SC", 10), Currency("HC", 1)));
    Local<RewardCargoSignal>().Dispatch(crate, CargoTransferAutomatic);
    // Without a hand the bonuses of 3 and 2 drop out and 5 is left.
    EXPECT_THAT(std::exchange(paid, {}), ElementsAre(Currency("SC", 5), Currency("HC", 1)));
    Local<RewardCargoManualOnlySignal>().Dispatch(crate, CargoTransferManual);
    EXPECT_THAT(paid, ElementsAre(Currency("SC", 3), Currency("SC", 2)));
}

// The crate is destroyed straight after it pays, so the amount shown must come from what was kept
// at payment and not from the cargo.
TEST_F(Cargo, ShowsItsBoostedPaymentThreeFramesLaterEvenIfItIsGoneByThen) {
    Local<state::AddBoosterSignal>().Dispatch(2, TicksPerHour, state::BoosterType::SoftCurrency);
    Local<state::ActivateBoosterSignal>().Dispatch(2, state::BoosterType::SoftCurrency);
    RunFrames(2);
    std::vector<Currency> shown;
    Local<ShowCargoRewardSignal>().AddListener(this,
                                               [&](auto, const Currency& amount, auto) { shown.push_back(amount); });
    const CargoPtr crate = Create("CrateBlue");
    crate->AddValue({{"SC", 5}, VehicleBonus});

    Local<RewardCargoSignal>().Dispatch(crate, CargoTransferAutomatic);
    crate->Destroy();
    RunFrames(2);
    Local<ICargoRewardController>().Update();
    // Two frames have passed, one short of the delay, so even an update shows nothing yet.
    EXPECT_THAT(shown, IsEmpty());
    RunFrames();
    Local<ICargoRewardController>().Update();
    // The booster's factor of 2 turns the 5 into 10.
    EXPECT_THAT(shown, ElementsAre(Currency("SC", 10)));
}

// An event grants one special piece, and the first creation that allows special cargo uses the
// grant up.
TEST_F(Cargo, ComesOutSpecialOnceAfterThePlayerGetsAUseForIt) {
    auto& factory = Local<ICargoController>();
    const auto isNextSpecial = [&](bool allowed) { return factory.CreateCargoModel("CrateRed", allowed)->IsSpecial(); };
    EXPECT_FALSE(isNextSpecial(true));

    Local<playfield::SpecialSlotUnlockedSignal>().Dispatch(nullptr);
    // A creation that does not allow special cargo gets a plain piece and leaves the grant in
    // place, as the next creation proves.
    EXPECT_FALSE(isNextSpecial(false));
    EXPECT_TRUE(isNextSpecial(true));
    EXPECT_FALSE(isNextSpecial(true));

    Local<tutorial::TutorialStateChangedSignal>().Dispatch(state::TutorialState::ThirdLanePurchase);
    Local<tutorial::TutorialStateChangedSignal>().Dispatch(state::TutorialState::SpecialTrucks);
    // The tutorial brings a new grant without another slot being unlocked.
    EXPECT_TRUE(isNextSpecial(true));
}

TEST_F(Cargo, OfASegmentIsOfTheScarcestTypeAndCarriesItsManualBonus) {
    const CargoConfiguration sheet{{"SC", 4}};
    CargoControllerWrapper factory(Local<ICargoController>(), sheet);

    // Red has 1 against 2 and 2, so it is the scarcest. The wrapper then adds the sheet's 4 SC as
    // a manual bonus, which is why the reward is empty when the delivery is not by hand.
    const CargoPtr crate = factory.CreateCargoBalanced({{"CrateBlue", 2}, {"CrateRed", 1}, {"CrateGreen", 2}}, false);

    EXPECT_EQ(crate->CargoType(), "CrateRed");
    EXPECT_THAT(crate->GetReward(true), ElementsAre(Currency("SC", 4)));
    EXPECT_THAT(crate->GetReward(false), IsEmpty());
}

TEST_F(Cargo, StaysWhereItIsUnlessBothHolderAndReceiverAgree) {
    PutUpReceivers();
    const CargoPtr crate = Deliver("CrateBlue");
    int moves = 0;
    crate->HolderChanged().Subscribe(this, [&] { ++moves; });
    std::vector<std::tuple<std::string, CargoTransferTypes, DragType>> deliveries;
    Local<CargoReceivedSuccessfullySignal>().AddListener(this,
                                                         [&](auto... values) { deliveries.emplace_back(values...); });

    // The truck stays away to the end of the test, yet the last transfer succeeds: its absence
    // blocks an automatic release but not one by hand.
    isTruckParked = false;
    // Each of the three has its own reason to be refused: receiver 1 takes another type, the
    // absent truck does not release to an automatic drag, and the last crate was never put on a
    // holder that could let it go.
    Transfer(crate, Receiver(1), DragType::Manual);
    Transfer(crate, Receiver(0), DragType::Automatic);
    Transfer(Create("CrateBlue"), Receiver(0), DragType::Manual);
    EXPECT_EQ(refusals, 3);
    // A refused transfer must not even announce a change of holder.
    EXPECT_EQ(moves, 0);
    EXPECT_THAT(truck.Cargo(), ElementsAre(crate));

    Transfer(crate, Receiver(0), DragType::Manual);
    EXPECT_EQ(crate->Holder(), &Receiver(0));
    EXPECT_TRUE(truck.IsEmpty());
    EXPECT_THAT(deliveries,
                ElementsAre(std::tuple("CrateBlue", CargoTransferTypes::CargoReceiverConveyor, DragType::Manual)));
}

TEST_F(Cargo, FillsTheWagonsOfItsTypeAndNeverLeavesThem) {
    const CargoHolderConfiguration wagons{{1, 2}, {}};
    // The callback agrees to any drag, so the refusals below come from the type, the capacity or
    // the train's own rule against letting cargo go.
    TrainCargoHolder train(wagons, "ContainerRed", Local<state::IBoosterController>(), [](DragType) { return true; });
    // Called once after construction and again after the change of index, so that the room follows
    // the active configuration: 1 place at index 0 and 2 at index 1.
    train.UpdateHoldersCapacity();
    // Gives a new container a record of having passed the provider conveyor before it is offered
    // to the train.
    const auto offTheBelt = [&](const std::string& type) {
        CargoPtr container = Create(type);
        container->CargoTransfers().push_back(CargoTransferTypes::CargoProviderConveyor);
        return container;
    };
    const CargoPtr first = offTheBelt("ContainerRed");

    EXPECT_FALSE(train.TryAddCargo(offTheBelt("ContainerBlue"), DragType::Manual));
    EXPECT_TRUE(train.TryAddCargo(first, DragType::Manual));
    EXPECT_EQ(first->Holder(), &train);
    // The type is right, but the single place of the first configuration is taken.
    EXPECT_FALSE(train.TryAddCargo(offTheBelt("ContainerRed"), DragType::Manual));

    train.SetActiveConfigurationIndex(1);
    train.UpdateHoldersCapacity();
    EXPECT_TRUE(train.CanReceive(offTheBelt("ContainerRed")));
    // Being listed as releasable does not mean that the container can leave: its view refuses a
    // drag and TryRemoveCargo answers false.
    EXPECT_THAT(train.GetReleasebleCargo(DragType::Automatic), ElementsAre(first));
    EXPECT_FALSE(ViewOf(first).CanBeDragged());
    EXPECT_FALSE(train.TryRemoveCargo(DragType::Automatic, first));

    train.ClearSlots();
    EXPECT_EQ(Local<ICargoViewLookup>().FindView(first), nullptr);
}

TEST_F(Cargo, TakesItsViewWithItAndMayBeDestroyedTwice) {
    const CargoPtr crate = Create("CrateGreen");
    // The handle turns false once the view is gone, so it can still be tested afterwards, which a
    // raw pointer could not.
    const Handle view = &ViewOf(crate);

    crate->Destroy();
    // The second call finds nothing left to do and must neither fail nor give the view back again.
    crate->Destroy();
    RunFrames();

    EXPECT_FALSE(view);
    EXPECT_THAT(Local<ICargoController>().Models(), IsEmpty());
    EXPECT_TRUE(Local<shell::IViewRegistry>().GetViews<CargoView>().IsEmpty());
    // The test's own pointer is the one owner left, so nothing else keeps the destroyed crate
    // alive.
    EXPECT_EQ(crate.use_count(), 1);
}

// A view is given back with its cargo and taken again for a later one, which it shows as a new view would.
TEST_F(Cargo, AViewThatServedBeforeShowsItsNewCargoAsANewOneWould) {
    // Copies the traits that a used view could carry over into a tuple, so they can be compared
    // after the view has gone to other cargo.
    const auto shown = [&](const CargoPtr& cargo) {
        const CargoView& view = ViewOf(cargo);
        return std::tuple(view.BodyColor(), view.Object().FindDescendant("Special marker", Inactive::Skip) != nullptr,
                          view.BodyLocalScale(), view.IsDragged(), view.TypeColor());
    };
    // This crate stays on the truck, so its view remains in use and cannot be the one that serves
    // the later crate.
    const auto asNew = shown(Deliver("CrateGreen", true));
    const CargoPtr first = Deliver("CrateGreen", true);
    const SceneObject* served = &ViewOf(first).Object();
    // Type, marker and scale are all moved off their starting values before the view is given
    // back, so a reset that misses one of them shows up in the comparison.
    Local<ICargoController>().ChangeCargoTypeTo(first, "CrateYellow");
    Local<ICargoController>().MarkCargoAsUnSpecial(first);
    ViewOf(first).SetBodyLocalScale(Vec3(3));
    first->Destroy();
    RunFrames(5);

    const CargoPtr next = Deliver("CrateGreen", true);
    // Without this check the comparison could pass on a view that had never been used.
    ASSERT_EQ(&ViewOf(next).Object(), served) << "the view of the first serves the next";
    EXPECT_EQ(shown(next), asNew);
    EXPECT_EQ(ViewOf(next).Model(), next);
}

TEST_F(Cargo, ShowsItsNewTypeAndLosesItsSpecialMarker) {
    // Inactive parts are skipped, so a part counts as shown only while it is active.
    const auto shows = [&](const CargoPtr& cargo, std::string_view part) {
        return ViewOf(cargo).Object().FindDescendant(part, Inactive::Skip) != nullptr;
    };
    const CargoPtr container = Create(std::string(UnassignedContainerType));
    const CargoPtr crate = Deliver("CrateYellow", true);
    const Color blank = ViewOf(container).BodyColor();
    EXPECT_TRUE(shows(crate, "Special marker"));

    Local<ICargoController>().ChangeCargoTypeTo(container, "ContainerRed");
    Local<ICargoController>().MarkCargoAsUnSpecial(crate);

    EXPECT_TRUE(shows(container, "Flame"));
    EXPECT_NE(ViewOf(container).BodyColor(), blank);
    EXPECT_FALSE(shows(crate, "Special marker"));
    // The part that belongs to the type stays when the marker goes.
    EXPECT_TRUE(shows(crate, "Bolt"));
}

TEST_F(Cargo, OfATypeThatNoGroupListsLooksLikeTheFirstGroupAndIsReportedOnce) {
    const CargoPtr stranger = Create("CrateTeal");
    // A second crate of the same unlisted type must not add a second error.
    Create("CrateTeal");

    EXPECT_EQ(ViewOf(stranger).BodyColor(), ViewOf(Create("CrateBlue")).BodyColor());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("does not list \"CrateTeal\"")));
}

// Boosters queue instead of running side by side, so two of 1 second last 2. At 1.5 seconds the
// second one still colours the crate, and at 2.5 both are over.
TEST_F(Cargo, KeepsItsRainbowColoursUntilTheLastQueuedBoosterEnds) {
    StartRainbow(1);
    StartRainbow(1);
    const CargoView& view = ViewOf(Create("CrateBlue"));

    RunSeconds(1.5);
    EXPECT_NE(view.BodyColor(), view.TypeColor());
    RunSeconds(1);
    EXPECT_EQ(view.BodyColor(), view.TypeColor());
}

TEST_F(Cargo, FallsFromTheFingerOntoItsNewPlaceWithoutAJump) {
    PutUpReceivers();
    const CargoPtr crate = Deliver("CrateBlue");
    CargoView& view = ViewOf(crate);
    view.SetDragPosition({4, 6, 17});
    view.OnDragStarted(DragType::Manual);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(view.BodyLocalScale().x, 1.5f);

    Vec3 last = view.BodyPosition();
    view.OnDragEnded();
    Transfer(crate, Receiver(0), DragType::Manual);
    // Answering false keeps Work going for the full 1.5 seconds. Each step measures how far the
    // body has moved since the step before, so a leap to the new place would show as one long
    // step.
    Work(1.5, [&] {
        EXPECT_LT(glm::distance(std::exchange(last, view.BodyPosition()), view.BodyPosition()), 0.7f);
        return false;
    });

    EXPECT_FALSE(view.IsAnimating());
    // The body moves apart from the view while it is dragged or falling. At rest the two must meet
    // again, and the drag scale of 1.5 must be gone.
    EXPECT_LT(glm::distance(view.BodyPosition(), view.Position()), 0.001f);
    EXPECT_EQ(view.BodyLocalScale(), Vec3(1));
}

} // namespace
} // namespace quayvale::cargo
