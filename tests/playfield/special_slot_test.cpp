/*
 * Plays the special truck through a running game: buying it, handing it cargo, filling its gauge,
 * boosting its pay and telling whether it is in sight. The fixture writes a small sheet before a
 * test boots, so the expected sums follow from 10 gems per delivery, a trigger of 2 deliveries and
 * a boost of 6 seconds that pays threefold. Every case but the first boots and then calls
 * BuyLanesAndTruck, since the truck cannot be bought or loaded before the lanes are there. Deliver
 * measures one payment and leaves the truck free for the next.
 */
#include "cargo/core/cargo_holder.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "economy/upgrades/upgradable_entity.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_queries.h"
#include "playfield/camera/camera.h"
#include "playfield/slots/vehicle_slot.h"
#include "playfield/special_slots/special_slot.h"
#include "playfield/special_slots/special_slot_view.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/update_item_param.h"
#include "state/model/game_state.h"
#include "support/built_up_test.h"

namespace quayvale::playfield {
namespace {

using state::DragType;

class SpecialSlotTest : public test::BuiltUpTest {
protected:
    static constexpr const char* Sheet = "Segment_Trucks_Config_CloverVale_0";

    // Writes columns without booting, so a test can still replace one before its own Boot. The
    // rows follow the levels: the first pays 10 gems and keeps a cargo for 1 second, the second
    // pays 15 and keeps it for 0.5.
    SpecialSlotTest() {
        SetColumn("Constants_Config", "CargoSpecialCargo", {"1:0"});
        SetColumn(Sheet, "SpecialCargoLevel", {"0:0", "0:1"});
        SetColumn(Sheet, "CurrencySpecialCargoReword", {"10HC", "15HC"});
        SetColumn(Sheet, "SpecialCargoCargoConsumingDuration", {"1", "0.5"});
        SetColumn(Sheet, "SpecialCargoBonusTrigger", {"2"});
        SetColumn(Sheet, "SpecialCargoBonusTime", {"6"});
        SetColumn(Sheet, "SpecialCargoBonus", {"3"});
    }

    // Looks the model up at each call, so it needs a booted game whose yard has a special slot.
    ISpecialSlotModel& Truck() const { return *Yard().SpecialTruck().Models()[0]; }

    void BuyLanesAndTruck() {
        BuyFrom(Yard().VehicleSlotController());
        BuyFrom(Yard().VehicleSlotController());
        Player().Wait(1);
        BuyFrom(Truck());
        // Gives the bought truck time to drive in; a moving truck would spoil the deliveries that
        // follow.
        Player().Wait(8);
    }

    cargo::CargoPtr NewCargo(bool isSpecial = true) {
        return Get<cargo::ICargoController>().CreateCargoModel("CrateRed", isSpecial);
    }

    /// Answers the gems that it paid, once the truck is free again.
    std::int64_t Deliver() {
        // The difference is taken, so gems from earlier deliveries do not count.
        const std::int64_t before = Balance("HC");
        EXPECT_TRUE(Truck().TryReceive(NewCargo(), DragType::Manual));
        // Slightly longer than the 1 second for which the first level keeps a cargo; with less,
        // the next delivery would find the truck occupied.
        Player().Wait(1.1);
        return Balance("HC") - before;
    }
};

TEST_F(SpecialSlotTest, ItNeedsThreeTrucksAndThenDrivesIn) {
    Boot();
    // Before the two lanes are bought, both the purchase and a special cargo offered by hand are
    // refused.
    EXPECT_FALSE(TryBuyFrom(Truck()));
    EXPECT_FALSE(Truck().CanReceiveCargo(NewCargo(), DragType::Manual));
    BuyFrom(Yard().VehicleSlotController());
    BuyFrom(Yard().VehicleSlotController());
    Player().Wait(1);

    ASSERT_TRUE(TryBuyFrom(Truck()));
    EXPECT_TRUE(Truck().IsMoving());
    // The truck has at most 5 seconds to arrive, after which the construction site must have given
    // way to it.
    EXPECT_TRUE(Player().WaitUntil([&] { return !Truck().IsMoving(); }, 5));
    EXPECT_FALSE(Player().Locate("Construction site"));
}

TEST_F(SpecialSlotTest, ItTakesOneSpecialCargoAtATimeAndOnlyByHand) {
    Boot();
    BuyLanesAndTruck();
    // Each refusal breaks one condition alone: first an ordinary cargo by hand, then a special one
    // that arrives automatically.
    EXPECT_FALSE(Truck().TryReceive(NewCargo(false), DragType::Manual));
    EXPECT_FALSE(Truck().TryReceive(NewCargo(), DragType::Automatic));

    // The cargo comes from the last truck in the yard and goes through a real drag, which also
    // proves that the view on screen accepts the drop.
    const cargo::CargoPtr cargo = Yard().VehicleController().Models().back()->CargoHolder().Contents().at(0);
    const Vec2 from = OnScreen(Get<cargo::ICargoViewLookup>().FindView(cargo)->Position());
    Player().Drag(from, Player().Locate("Special truck").value());
    EXPECT_THAT(Truck().Cargo(), testing::ElementsAre(cargo));
    // The gems are there while the cargo is still in the truck, so payment comes on receipt and
    // not when the cargo is used up.
    EXPECT_EQ(Balance("HC"), 10);
    EXPECT_FALSE(Truck().CanReceiveCargo(NewCargo(), DragType::Manual));

    Player().Wait(1.1);
    EXPECT_TRUE(Truck().IsAvailable());
}

TEST_F(SpecialSlotTest, DeliveriesFillTheGaugeAndTheBoostDrainsIt) {
    Boot();
    BuyLanesAndTruck();
    EXPECT_EQ(Deliver(), 10);
    // One delivery of the two that trigger the boost fills half the gauge.
    EXPECT_FLOAT_EQ(Truck().NormalizedValue(), 0.5f);
    EXPECT_EQ(Deliver(), 10);
    EXPECT_TRUE(Truck().IsBoosted());
    // The second delivery started the boost but was itself paid at 10; the third gets 10 * 3.
    EXPECT_EQ(Deliver(), 30);
    // Two deliveries' waits of 1.1 seconds have passed since the boost began, so 2.2 of its 6
    // seconds are gone and about 0.63 remains.
    EXPECT_NEAR(Truck().NormalizedValue(), 1 - 2.2f / 6, 0.01f);

    // Brings the boost to 6.2 seconds, just past its end.
    Player().Wait(4);
    EXPECT_FALSE(Truck().IsBoosted());
    // Had the delivery made during the boost counted, the gauge would stand at 0.5 here.
    EXPECT_EQ(Truck().NormalizedValue(), 0) << "Deliveries during the boost are forgotten";
    EXPECT_EQ(Deliver(), 10);
}

TEST_F(SpecialSlotTest, AGemBoosterTakesThePlaceOfTheBoost) {
    Boot();
    BuyLanesAndTruck();
    Deliver();
    Deliver();
    // The boost is already running when the booster starts. The pay becomes 10 * 2, neither 30 nor
    // the 60 that both factors together would give.
    StartBooster(state::BoosterType::HardCurrency, 2, 60);
    EXPECT_EQ(Deliver(), 20);
    // Long enough for the boost to run out, while the booster still doubles the pay.
    Player().Wait(6);
    EXPECT_EQ(Deliver(), 20);
    // Two deliveries under the booster would be enough to trigger the boost again, so an empty
    // gauge shows that they were not counted.
    EXPECT_EQ(Truck().NormalizedValue(), 0);
}

TEST_F(SpecialSlotTest, ALevelBeyondAShortColumnHasItsLastRow) {
    SetColumn(Sheet, "SpecialCargoCargoConsumingDuration", {"1"});
    Boot();
    // The gap is reported while booting, exactly once; taking the error here also keeps it from
    // later checks.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("current index out of range")));
    BuyLanesAndTruck();
    // The second purchase from the same truck is its upgrade, which raises the pay from 10 to 15.
    BuyFrom(Truck());
    EXPECT_EQ(Deliver(), 15);
    // The second level has no row of its own in the shortened column and so keeps the 1 second of
    // the first. It is also the last level, so nothing more can be bought.
    EXPECT_EQ(Truck().UpgradableData().UpgradeProperties()[1].CurrentValue, 1);
    EXPECT_FALSE(TryBuyFrom(Truck()));
}

TEST_F(SpecialSlotTest, OnlyTheFirstTapExplainsIt) {
    Boot();
    BuyLanesAndTruck();
    for (const bool isFirstTap : {true, false}) {
        Player().Press("Special truck");
        Player().Wait(0.5);
        EXPECT_EQ(Sees("violet frame"), isFirstTap);
        // The explanation lies in front on the first tap and has to be confirmed before the
        // truck's own screen can be closed.
        if (isFirstTap) {
            Player().Press("Ok");
            Player().Wait(0.5);
        }
        Player().Press("Close");
        Player().Wait(0.5);
    }
}

// The truck is in sight along a ray when nothing that rays meet stands before it, whatever stands behind; a truck that
// rays do not meet is hidden by what they meet beyond it.
TEST_F(SpecialSlotTest, ItIsInSightUnlessABoxStandsBeforeIt) {
    Boot();
    BuyLanesAndTruck();
    const std::vector<SpecialSlotView*> views = Scene::Current().FindAll<SpecialSlotView>();
    ASSERT_EQ(views.size(), 1);
    const SpecialSlotView& view = *views[0];
    Vec3 middle{};
    for (const Vec3& corner : view.TruckCorners()) {
        // The mean of the eight corners is the middle of the truck.
        middle += corner / 8.0f;
    }
    const Ray down{middle + Vec3(0, 40, 0), -UpAxis};
    EXPECT_TRUE(view.IsTruckFirstAlong(down));

    SceneObject& below = SceneObject::Create("Below");
    // The ray starts 40 above the middle and points down, so this box lies behind the truck and
    // must not count.
    below.SetPosition(middle - Vec3(0, 10, 0));
    below.AddComponent<BoxCollider>();
    EXPECT_TRUE(view.IsTruckFirstAlong(down));

    SceneObject& above = SceneObject::Create("Above");
    above.SetPosition(middle + Vec3(0, 10, 0));
    above.AddComponent<BoxCollider>();
    EXPECT_FALSE(view.IsTruckFirstAlong(down));
    // Moved 30 aside, the same box no longer meets the ray.
    above.SetPosition(middle + Vec3(30, 10, 0));
    EXPECT_TRUE(view.IsTruckFirstAlong(down));

    // Without its collider the truck lets the ray through to the box below, which is then the
    // first thing met.
    view.Object().RequireComponent<BoxCollider>().SetEnabled(false);
    EXPECT_FALSE(view.IsTruckFirstAlong(down));
    view.Object().RequireComponent<BoxCollider>().SetEnabled(true);
    EXPECT_TRUE(view.IsTruckFirstAlong(down));
}

// A truck that is off the screen has no gauge, and is not looked for until it comes back: what came before it or went
// while it was away counts in the frame in which it is seen again.
TEST_F(SpecialSlotTest, ItsGaugeCountsAtOnceWhatCameBeforeTheTruckWhileItWasOffScreen) {
    Boot();
    BuyLanesAndTruck();
    const SpecialSlotView& view = *Scene::Current().FindAll<SpecialSlotView>().at(0);
    Vec3 middle{};
    for (const Vec3& corner : view.TruckCorners()) {
        middle += corner / 8.0f;
    }
    const auto isGaugeShown = [] { return FindVisibleElement("SpecialSpotBar") != nullptr; };
    const float away = middle.x + GroundSeenAcross() * 2;
    StandCameraAt(middle.x);
    Player().RunFrames(2);
    ASSERT_TRUE(isGaugeShown());
    // The eye is taken while the camera faces the truck, because the box must stand on that line
    // of sight and not on the one from far away.
    const Vec3 eye = Get<ICameraController>().GetCurrentCamera()->Object().Position();

    StandCameraAt(away);
    Player().RunFrames(2);
    EXPECT_FALSE(isGaugeShown());
    SceneObject& before = SceneObject::Create("Before the truck");
    before.SetPosition(Lerp(eye, middle, 0.5f));
    before.AddComponent<BoxCollider>();
    // Forty frames give any periodic look plenty of time to run while the truck is away.
    Player().RunFrames(40);
    StandCameraAt(middle.x);
    // A single frame is the point of the test: an answer kept from before the truck left would
    // still show the gauge.
    Player().RunFrames(1);
    EXPECT_FALSE(isGaugeShown());

    StandCameraAt(away);
    Player().RunFrames(2);
    // Now the opposite change is made out of sight, and the gauge must be back within one frame.
    before.SetActive(false);
    Player().RunFrames(40);
    StandCameraAt(middle.x);
    Player().RunFrames(1);
    EXPECT_TRUE(isGaugeShown());
}

} // namespace
} // namespace quayvale::playfield
