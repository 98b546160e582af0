/*
 * Checks a crane that carries crates from the truck to the receivers, from its purchase and
 * upgrades to the time it may have to buy before it works. The fixture starts with a crane already
 * bought at its first level, and a test alters the sheet or the saved state before PutUpCrane
 * connects controller, view and clock. Work then lets the crane run, while the tests act as the
 * player by dragging, transferring or buying. What happened is read from the holder and view of
 * each crate, the saved state and the remaining time.
 */
#include "cargo/cranes/crane.h"
#include "cargo/cranes/crane_configuration.h"
#include "cargo/cranes/crane_mediator.h"
#include "cargo/cranes/crane_view.h"
#include "economy/upgrades/time_add_entry.h"
#include "playfield/interaction/cargo_receiver_view.h"
#include "workshop.h"

namespace quayvale::cargo {
namespace {

using economy::CostType;
using state::Currency;
using state::DragType;
using testing::ElementsAre;
using testing::HasSubstr;

/// A bought crane between the truck and the four conveyors.
class Crane : public test::Workshop {
protected:
    // The price, cost, gain and speed lists run by level, so the values for one level stand at the
    // same index. Tests that need an unbought crane clear the state added here.
    Crane() {
        sheet.ModelCount = 1;
        sheet.CraneIndexCollection = Levels(2);
        sheet.CraneUnlockPrice = {{{"SC", 100}}};
        sheet.CraneUpdateCost = {{{"SC", 200}}, {{"SC", 300}}};
        sheet.CraneIdleGains = {{"SC", 10}, {"SC", 20}};
        sheet.CraneBodyMoveSpeed = sheet.CraneArrowMoveSpeed = sheet.CraneHookMoveSpeed = {10, 20};
        sheet.CraneTowerRotatingSpeed = {180, 360};
        saved.States.push_back({.IsUnlocked = true});
        PutUpReceivers();
    }

    /// Sells 2 hours for coins, 90 minutes for gems and 45 seconds for a video, up to 8 hours.
    void MakeItABoxCrane() {
        sheet.CraneType = CraneType::LogisticsBoxCrane;
        sheet.CraneTimeAddEntryMaxDurationHours = 8;
        // The four time lists are parallel: row 0 is for coins, row 1 for gems and row 2 is free.
        // 0.75 minutes are the 45 seconds, and the 999 SC in the free row are not charged.
        sheet.CraneTimeAddEntryOneDurationMinutes = {120, 90, 0.75f};
        sheet.CraneTimeAddEntryTypes = {CostType::SoftCurrency, CostType::HardCurrency, CostType::Free};
        sheet.CraneTimeAddEntryPrice = {{"SC", 50}, {"HC", 5}, {"SC", 999}};
    }

    void PutUpCrane() {
        // Builds the list anew from the receivers at each call, so it follows the controller's
        // models. The question whether cranes are on sale also reads the field each time, so a
        // test can change the answer later.
        const auto conveyors = [this] {
            return std::vector<ICargoReceiver*>(receivers->Models().begin(), receivers->Models().end());
        };
        cranes->Initialize({saved, truck, conveyors, sheet, *offers, [this] { return isOnSale; }});
        auto& mediator = PutUp<CraneMediator>("YardCrane");
        mediator.Initialize(*cranes);
        view = mediator.Object().GetComponentInChildren<CraneView>();
        updated.Subscribe(cranes.get(), &ICraneController::Update);
        updated.Subscribe(&mediator, &CraneMediator::OnUpdate);
    }

    ICraneModel& Model() { return *cranes->Models().front(); }

    economy::TimeAddEntry& TimeRow(CostType type) {
        // The cast throws if the card sells no time, which is the case unless the box crane was
        // set up. The row is found by the number of the cost type, so the sheet must list the
        // types in that order.
        const auto& card = dynamic_cast<economy::ITimedUpgradableEntity&>(Model().UpgradableData());
        return *card.TimeAddEntries()[static_cast<int>(type)];
    }

    bool BuyTime(CostType type) { return Purchase(TimeRow(type).TimeAddOffer); }

    // ASSERT_TRUE returns without a value when it fails, so this helper has to be void.
    void WorkUntilCarrying(const CargoPtr& crate) {
        ASSERT_TRUE(Work(10, [&] { return ViewOf(crate).IsDraggedBy(DragType::Automatic); }));
    }

    CraneConfiguration sheet;
    state::CargoCraneStateCollection saved;
    bool isOnSale = true;
    std::shared_ptr<ICraneController> cranes = New<ICraneController>();
    Handle<CraneView> view;
};

TEST_F(Crane, IsBoughtOnceItsSegmentAllowsAndThenUpgradedToItsLastLevel) {
    saved.States.clear();
    isOnSale = false;
    PutUpCrane();
    int firstUnlocks = 0;
    cranes->FirstCraneUnlocked().Subscribe(this, [&] { ++firstUnlocks; });
    const CargoPtr crate = Deliver("CrateBlue");
    // A crane that is not bought leaves the cargo alone, even with a crate on the truck and a
    // receiver for it.
    EXPECT_FALSE(Work(5, [&] { return ViewOf(crate).IsDragged(); }));
    EXPECT_FALSE(Purchase(view->UnlockOffer()));

    isOnSale = true;
    ASSERT_TRUE(Purchase(view->UnlockOffer()));
    // The saved states were empty, so setting up the crane added the entry that the purchase
    // marks.
    EXPECT_TRUE(saved.States[0].IsUnlocked);
    EXPECT_THAT(view->UpgradeOffer()->RequiredCurrencies(), ElementsAre(Currency("SC", 200)));
    ASSERT_TRUE(Purchase(view->UpgradeOffer()));

    EXPECT_EQ(Model().BodyMovingSpeed(), 20);
    // Two levels allow one upgrade, which used the first cost of 200. The second cost of 300 is
    // never offered.
    EXPECT_EQ(view->UpgradeOffer(), nullptr);
    // The upgrade must not be taken for another first purchase.
    EXPECT_EQ(firstUnlocks, 1);
}

TEST_F(Crane, UnloadsAParkedTruckSmoothlyWithSpecialCargoLastAndThenGoesHome) {
    PutUpCrane();
    const Vec3 home = view->DragPosition();
    // The special crate stands first on the truck, so it can come out last only if the crane ranks
    // it lower.
    const CargoList load{Deliver("CrateBlue", true), Deliver("CrateYellow"), Deliver("CrateRed")};
    CargoList unloaded;
    truck.CargoRemoved().Subscribe(this, [&](const CargoPtr& cargo) { unloaded.push_back(cargo); });
    isTruckParked = false;
    Work(3);
    EXPECT_LT(glm::distance(view->DragPosition(), home), 0.01f);

    isTruckParked = true;
    Vec3 last = ViewOf(load[1]).BodyPosition();
    // Follows the first crate to be moved through being lifted, carried and set down. Answering
    // false lets the full 25 seconds run, enough for all three crates and the way home.
    Work(25, [&] {
        const Vec3 now = ViewOf(load[1]).BodyPosition();
        EXPECT_LT(glm::distance(std::exchange(last, now), now), 0.5f);
        return false;
    });

    EXPECT_THAT(unloaded, ElementsAre(load[1], load[2], load[0]));
    // The crane must ask whether a receiver will take a crate before it lets go, so no transfer is
    // refused on the way.
    EXPECT_EQ(refusals, 0);
    EXPECT_LT(glm::distance(view->DragPosition(), home), 0.01f);
}

TEST_F(Crane, LetsThePlayerTakeCargoOffItsHookAndTurnsToTheNext) {
    PutUpCrane();
    const CargoPtr taken = Deliver("CrateBlue");
    const CargoPtr next = Deliver("CrateRed");
    WorkUntilCarrying(taken);

    // The player's drag replaces the crane's while the crate is in the air.
    ViewOf(taken).OnDragStarted(DragType::Manual);

    EXPECT_TRUE(Work(10, [&] { return next->Holder() == &Receiver(1); }));
    EXPECT_TRUE(ViewOf(taken).IsDraggedBy(DragType::Manual));
    // Carrying does not change the holder, so a crate taken off the hook still belongs to the
    // truck.
    EXPECT_EQ(taken->Holder(), &truck);
}

TEST_F(Crane, PutsItsLoadBackWhenTheReceiverFillsFirstAndTriesAgainLater) {
    sheet.IsUpdatingReceivability = true;
    PutUpCrane();
    const CargoPtr carried = Deliver("CrateYellow");
    WorkUntilCarrying(carried);

    // A second yellow crate reaches receiver 3 by hand while the first is on the hook. The
    // receiver then refuses more until that crate is halfway in, so the load has nowhere to go for
    // a while.
    Transfer(Deliver("CrateYellow"), Receiver(3), DragType::Manual);
    Work(0.1);

    // Within 0.1 seconds the load is let go instead of being held over the busy receiver. It stays
    // on the truck, where the crane can pick it up again.
    EXPECT_FALSE(ViewOf(carried).IsDragged());
    EXPECT_TRUE(Work(10, [&] { return carried->Holder() == &Receiver(3); }));
    EXPECT_EQ(refusals, 0);
}

TEST_F(Crane, GoesOnWhenItsLoadIsDestroyed) {
    PutUpCrane();
    const CargoPtr lost = Deliver("CrateBlue");
    const CargoPtr next = Deliver("CrateGreen");
    WorkUntilCarrying(lost);

    // The crate leaves the truck before it is destroyed, so the crane loses its load both as cargo
    // and as a view while it is carrying it.
    truck.TryRemoveCargo(DragType::Manual, lost);
    lost->Destroy();

    EXPECT_TRUE(Work(10, [&] { return next->Holder() == &Receiver(2); }));
}

TEST_F(Crane, LetsGoOfCargoThatLiesRightBesideItsReceiver) {
    PutUpCrane();
    const CargoPtr crate = Deliver("CrateBlue");
    auto* intake = Local<shell::IViewRegistry>().GetViews<playfield::ICargoReceiverView>().First();
    // With 0.05 to go there is hardly any way to travel, and the drag must still come to its end.
    ViewOf(crate).SetPosition(intake->GetPosition(crate) + Vec3(0, 0, 0.05f));
    WorkUntilCarrying(crate);

    EXPECT_TRUE(Work(2, [&] { return !ViewOf(crate).IsDragged(); }));
}

TEST_F(Crane, OfACentreWorksOnlyOnBoughtTimeAndTurnsToReachBehindItsRail) {
    MakeItABoxCrane();
    PutUpCrane();
    const CargoPtr crate = Deliver("CrateGreen");
    ViewOf(crate).SetPosition({5, 0.5f, 37});
    // The crane is bought but has no time left, so it stands still and shows its warning.
    EXPECT_FALSE(Work(5, [&] { return ViewOf(crate).IsDragged(); }));
    EXPECT_TRUE(view->IsWarningShown());

    ASSERT_TRUE(BuyTime(CostType::Free));

    // The warning goes with the purchase itself, before any time has passed.
    EXPECT_FALSE(view->IsWarningShown());
    EXPECT_TRUE(Work(10, [&] { return crate->Holder() == &Receiver(2); }));
}

TEST_F(Crane, SellsTimeUpToItsCapAndOnlyOnePortionForCoins) {
    MakeItABoxCrane();
    saved.States[0].ActivationTimeLeft = 7 * TicksPerHour;
    PutUpCrane();
    // Seven hours are left under a cap of eight, so the portion of 90 minutes is cut to 1 hour and
    // the card shows the shorter time.
    EXPECT_EQ(TimeRow(CostType::HardCurrency).TimeAddedValue.Get(), 1);
    EXPECT_EQ(TimeRow(CostType::HardCurrency).TimeAddedDesignationTag.Get(), "UI_Hours_Short");
    // The free offer costs 0 HC and not the 999 SC of its row.
    EXPECT_THAT(TimeRow(CostType::Free).TimeAddOffer->RequiredCurrencies(), ElementsAre(Currency("HC", 0)));

    EXPECT_TRUE(BuyTime(CostType::SoftCurrency));
    // The coin portion of 120 minutes is cut to 1 hour as well, and it is kept apart from the
    // other time.
    EXPECT_EQ(Model().SCActivationTimeLeft(), TicksPerHour);
    EXPECT_FALSE(BuyTime(CostType::SoftCurrency));
    EXPECT_TRUE(BuyTime(CostType::HardCurrency));
    // Seven hours and the coin hour already made eight. The gem purchase still goes through, and
    // the total stays at the cap.
    EXPECT_EQ(Model().AllActivationTimeLeft(), 8 * TicksPerHour);

    sheet.CraneTimeAddEntryMaxDurationHours = 7.5f;
    // The sheet is read at the purchase, so the lowered cap counts at once: 8 hours are more than
    // 7.5, and nothing is sold.
    EXPECT_FALSE(BuyTime(CostType::HardCurrency));
}

TEST_F(Crane, SpendsTimeBoughtWithCoinsFirstAndEarnsOnlyWhileItLasts) {
    MakeItABoxCrane();
    saved.States[0] = {
        .ActivationTimeLeft = 100 * TicksPerSecond, .SCActivationTimeLeft = 30 * TicksPerSecond, .IsUnlocked = true};
    PutUpCrane();
    int incomeChanges = 0;
    cranes->IdleValueChanged().Subscribe(this, [&] { ++incomeChanges; });

    // The 70 seconds take the 30 of coin time first and then 40 from the other 100, which leaves
    // 60 seconds, one minute.
    cranes->UpdateOperatingTime(Model(), 70 * TicksPerSecond);
    EXPECT_EQ(Model().SCActivationTimeLeft(), 0);
    EXPECT_EQ(Model().ActivationTimeLeft(), TicksPerMinute);
    // The level earns 10 a minute, and an hour away counts just for the minute that is left, so it
    // yields 10. Half a minute yields 5.
    EXPECT_THAT(Model().GetIdleCurrency(TicksPerHour), ElementsAre(Currency("SC", 10)));
    EXPECT_THAT(Model().GetIdleCurrency(30 * TicksPerSecond), ElementsAre(Currency("SC", 5)));

    cranes->UpdateOperatingTime(Model(), TicksPerHour);
    EXPECT_EQ(Model().AllActivationTimeLeft(), 0);
    // With no time left the answer is an amount of 0 and not an empty list.
    EXPECT_THAT(Model().GetIdleCurrency(), ElementsAre(Currency("SC", 0)));
    // The first call left some time and so did not change the income. The one report comes when
    // the time runs out.
    EXPECT_EQ(incomeChanges, 1);
}

TEST_F(Crane, LeavesLoadingTimeAndTimeAwayToBeSpentWithTheIdleGains) {
    MakeItABoxCrane();
    saved.States[0].ActivationTimeLeft = TicksPerHour;
    PutUpCrane();

    Work(2);
    host.Advance(TicksPerMinute);
    Work(1);

    // The 2 + 1 seconds worked are spent here, but the minute in which the clock ran on between
    // them is not. Spending it here too would charge it twice, since the idle gains account for
    // it.
    EXPECT_NEAR(TicksToSeconds(TicksPerHour - Model().AllActivationTimeLeft()), 3, 0.1);
}

TEST_F(Crane, ThatTheProfileHasButTheSceneLacksIsReportedAndTheRestWork) {
    // The profile now holds two cranes against one in the sheet and one in the scene, and each
    // mismatch gives its own error.
    saved.States.emplace_back();
    PutUpCrane();
    const CargoPtr crate = Deliver("CrateBlue");

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("count is 1, but existing 2"), HasSubstr("Views count: 1. Models count: 2.")));
    EXPECT_TRUE(Work(10, [&] { return crate->Holder() == &Receiver(0); }));
}

} // namespace
} // namespace quayvale::cargo
