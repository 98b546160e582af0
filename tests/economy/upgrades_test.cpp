#include "cargo/cranes/crane.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "economy/economy_test.h"
#include "economy/upgrades/stat_upgrade_mv.h"
#include "economy/upgrades/upgrade_menu.h"
#include "economy/upgrades/upgrade_menu_context.h"
#include "economy/upgrades/upgrade_signals.h"
#include "playfield/segments/segment_query.h"
#include "playfield/vehicles/entity_level_model.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/train_vehicle.h"
#include "state/offers/offer.h"

namespace quayvale::economy {
namespace {

class Upgrades : public test::EconomyTest {
protected:
    UpgradeMenuContext& Menu() const {
        return *Location().GetContextView().GetComponentInChildren<UpgradeMenuMV>(Inactive::Include)->Context();
    }

    void Open(IUpgradableEntity& entity) { Get<EntityGroupInteractedSignal>().Dispatch(&entity, {&entity}); }
    IUpgradableEntity& Truck(int lane) const {
        return Get<playfield::ISegmentQuery>().TruckVehicles().at(lane)->UpgradableData();
    }
};

TEST_F(Upgrades, AnArrowComesWithTheMoneyAndOpensTheScreenThatSpendsIt) {
    Boot();
    Player().Wait(6);
    EXPECT_FALSE(IsShown("UpgradeArrow"));
    Give(Truck(0).UpgradeOffer()->RequiredCurrencies().at(0).Value);
    Press("UpgradeArrow");
    ASSERT_TRUE(Menu().UpgradableEntity);
    EXPECT_TRUE(Menu().IsAffordable());

    Press("Upgrade");
    EXPECT_EQ(Menu().MinorLevel(), 1);
    EXPECT_FALSE(Menu().IsAffordable());
    Press("Upgrade");
    EXPECT_EQ(Menu().UpgradableEntity->LevelModel().CurrentIndex(), 1);

    Press("Close");
    EXPECT_FALSE(IsShown("Upgrade"));
}

TEST_F(Upgrades, PagingWrapsRoundTheGroup) {
    Boot();
    Buy("TruckSegment1.VehicleSlot2");
    Buy("TruckSegment1.VehicleSlot3");
    Open(Truck(0));
    EXPECT_FALSE(IsShown("Next"));

    Get<EntityGroupInteractedSignal>().Dispatch(&Truck(0), {&Truck(0), &Truck(1), &Truck(2)});
    Press("Previous");
    EXPECT_EQ(Menu().UpgradableEntity, &Truck(2));
    Press("Next");
    Press("Next");
    EXPECT_EQ(Menu().UpgradableEntity, &Truck(1));
}

TEST_F(Upgrades, TheLastLevelLeavesNothingToPress) {
    SetColumn("Segment_Trucks_Config_CloverVale_0", "VehicleLevel", {"0:0", "0:1", "1:0"});
    Boot();
    Give(1'000'000);
    Open(Truck(0));
    Press("Upgrade");
    EXPECT_TRUE(Sees("1 / 2 Minor"));
    Press("Upgrade");
    EXPECT_TRUE(Sees("Level 2"));
    EXPECT_TRUE(IsShown("Maxed"));
    EXPECT_FALSE(IsShown("Upgrade"));
}

TEST_F(Upgrades, ATrainThatStartsToEarnReputationSaysSoOnce) {
    DropUnlockConditions();
    SetColumn("Segment_Trains_Config_CloverVale_0", "VehicleLevel", {"0:0", "0:1", "0:2"});
    SetColumn("Segment_Trains_Config_CloverVale_0", "VehicleReputationReward", {"0", "1", "1"});
    Boot();
    UnlockSegments();
    Buy("TrainSegment1.VehicleSlot1");
    Give(1'000'000);
    Open(Get<playfield::ISegmentQuery>().TrainVehicles().at(0)->UpgradableData());
    EXPECT_TRUE(Menu().IsUnlockingReputation());

    Press("Upgrade");
    Press("Confirm");
    Press("Upgrade");
    EXPECT_TRUE(Menu().LevelMaxed());
    EXPECT_FALSE(IsShown("Confirm"));
}

TEST_F(Upgrades, EachTimeRowKeepsBuyingItsOwnOffer) {
    const std::string centre = "Segment_LogisticsCentre_Config_CloverVale_0";
    SetColumn(centre, "CraneTimeAddEntryType", {"HardCurrency", "HardCurrency", "Free"});
    SetColumn(centre, "CraneTimeAddEntryOneDurationMinutes", {"1", "10", "100"});
    SetColumn(centre, "CraneTimeAddEntryPrice", {"1HC", "20HC", "0SC"});
    DropUnlockConditions();
    Boot();
    UnlockSegments();
    Buy("LogisticCentre1.ProducingPlatform1");
    Buy("LogisticCentre1.Crane");
    cargo::ICraneModel& crane =
        *Get<playfield::ISegmentQuery>().LogisticCentres().at(0)->BoxCraneController().Models()[0];
    const auto minutesLeft = [&] { return static_cast<double>(crane.AllActivationTimeLeft()) / TicksPerMinute; };
    const double minutesBefore = minutesLeft();
    Open(crane.UpgradableData());

    Give(40, "HC");
    Menu().TimerAdds[1]->SelectTimeAdd();
    Menu().TimerAdds[1]->SelectTimeAdd();
    EXPECT_EQ(Balance("HC"), 0);
    AbandonVideo("AddTime2");
    EXPECT_NEAR(minutesLeft() - minutesBefore, 20, 0.5);
    WatchVideo("AddTime2");
    EXPECT_NEAR(minutesLeft() - minutesBefore, 120, 0.5);
}

TEST_F(Upgrades, AStatRowKeepsItsLastPriceWhenItIsMaxed) {
    Boot();
    auto& row = Build(R"(<Object><StatUpgradeMV button="."/></Object>)", &Location().GetContextView())
                    .RequireComponent<StatUpgradeMV>();
    row.Initialize({"Stat_Speed", [](int level) { return 1234.9 * (level + 1); }, [](int level) { return level == 0; }},
                   {});

    row.UpdateState(0, false);
    EXPECT_EQ(row.LevelString(), "1 lvl");
    EXPECT_TRUE(row.CanAffordPriceAndNotMaxedOut());
    row.UpdateState(1, true);
    EXPECT_EQ(row.PriceString(), "1234");
    EXPECT_TRUE(row.CanAffordPrice());
    EXPECT_FALSE(row.CanAffordPriceAndNotMaxedOut());
}

} // namespace
} // namespace quayvale::economy
