/*
 * Drives the upgrade screen of a booted game through its buttons and its context, and checks the
 * levels, prices, time rows and texts that result. The menu opens on a signal that carries the
 * chosen entity and its group, or through the entity's own Interact. Tests that need particular
 * numbers overwrite config columns before Boot, then open the menu, press by name and read the
 * context or the visible texts. The second fixture searches a late-game location for a machine
 * whose card has the wanted stat.
 */
#include "cargo/cranes/crane.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "driver/game_probe.h"
#include "economy/economy_test.h"
#include "economy/upgrades/stat_upgrade_mv.h"
#include "economy/upgrades/upgrade_menu.h"
#include "economy/upgrades/upgrade_menu_context.h"
#include "economy/upgrades/upgrade_signals.h"
#include "engine/ui/ui_queries.h"
#include "playfield/interaction/interactable.h"
#include "playfield/segments/segment_query.h"
#include "playfield/special_slots/special_slot.h"
#include "playfield/special_slots/special_slot_booster_view.h"
#include "playfield/vehicles/entity_level_model.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/train_vehicle.h"
#include "shell/gui/view_registry.h"
#include "state/localization/localization.h"
#include "state/offers/offer.h"
#include "support/built_up_test.h"

namespace quayvale::economy {
namespace {

class Upgrades : public test::EconomyTest {
protected:
    // Inactive objects are searched too, so the context can be reached while the menu is closed.
    // Nothing is cached between calls.
    UpgradeMenuContext& Menu() const {
        return *test::Found(Location().GetContextView().GetComponentInChildren<UpgradeMenuMV>(Inactive::Include),
                            "the upgrade menu")
                    .Context();
    }

    // The entity is sent as the only member of its group, so there is nothing to page to and Next
    // stays hidden. Paging needs a dispatch with a longer list.
    void Open(IUpgradableEntity& entity) { Get<EntityGroupInteractedSignal>().Dispatch(&entity, {&entity}); }
    // Lanes count from zero: the paging test buys VehicleSlot2 and VehicleSlot3 before it asks for
    // lanes 1 and 2.
    IUpgradableEntity& Truck(int lane) const {
        return Get<playfield::ISegmentQuery>().TruckVehicles().at(lane)->UpgradableData();
    }
};

TEST_F(Upgrades, AnArrowComesWithTheMoneyAndOpensTheScreenThatSpendsIt) {
    Boot();
    Player().Wait(6);
    EXPECT_FALSE(Shows("UpgradeArrow"));
    // Gives just the price of the first upgrade, so that one purchase leaves the next out of
    // reach.
    Give(Truck(0).UpgradeOffer()->RequiredCurrencies().at(0).Value);
    SettleAndPress("UpgradeArrow");
    ASSERT_TRUE(Menu().UpgradableEntity);
    EXPECT_TRUE(Menu().IsAffordable());

    SettleAndPress("Upgrade");
    EXPECT_EQ(Menu().MinorLevel(), 1);
    EXPECT_FALSE(Menu().IsAffordable());
    // Pressed without enough money, so it must change nothing: the index stays at 1, where the
    // first purchase put it.
    SettleAndPress("Upgrade");
    EXPECT_EQ(Menu().UpgradableEntity->LevelModel().CurrentIndex(), 1);

    SettleAndPress("Close");
    EXPECT_FALSE(Shows("Upgrade"));
}

TEST_F(Upgrades, PagingWrapsRoundTheGroup) {
    Boot();
    BuyNamed("TruckSegment1.VehicleSlot2");
    BuyNamed("TruckSegment1.VehicleSlot3");
    Open(Truck(0));
    EXPECT_FALSE(Shows("Next"));

    // Starting from truck 0 of three, Previous wraps to 2, the first Next wraps back to 0 and the
    // second reaches 1.
    Get<EntityGroupInteractedSignal>().Dispatch(&Truck(0), {&Truck(0), &Truck(1), &Truck(2)});
    SettleAndPress("Previous");
    EXPECT_EQ(Menu().UpgradableEntity, &Truck(2));
    SettleAndPress("Next");
    SettleAndPress("Next");
    EXPECT_EQ(Menu().UpgradableEntity, &Truck(1));
}

TEST_F(Upgrades, TheLastLevelLeavesNothingToPress) {
    // Three rows make two upgrades. The first goes from 0:0 to 0:1 and reads "1 / 2 Minor"; the
    // second goes to 1:0, which reads "Level 2" because the major number counts from zero, and
    // ends the list.
    SetColumn("Segment_Trucks_Config_CloverVale_0", "VehicleLevel", {"0:0", "0:1", "1:0"});
    Boot();
    Give(1'000'000);
    Open(Truck(0));
    SettleAndPress("Upgrade");
    EXPECT_TRUE(Sees("1 / 2 Minor"));
    SettleAndPress("Close");
    // The language changes while the menu is closed, so the reopened screen has to build its text
    // in Polish. The switch back happens with the menu open.
    Get<state::ILocalizationController>().LoadLanguage(state::Language::Polish);
    Open(Truck(0));
    Player().Wait(0.5);
    EXPECT_TRUE(Sees("Podpoziom 1 / 2"));
    Get<state::ILocalizationController>().LoadLanguage(state::Language::English);
    SettleAndPress("Upgrade");
    EXPECT_TRUE(Sees("Level 2"));
    EXPECT_TRUE(Shows("Maxed"));
    EXPECT_FALSE(Shows("Upgrade"));
}

TEST_F(Upgrades, ATrainThatStartsToEarnReputationSaysSoOnce) {
    DropUnlockConditions();
    SetColumn("Segment_Trains_Config_CloverVale_0", "VehicleLevel", {"0:0", "0:1", "0:2"});
    // The reward rises from 0 to 1 on the first upgrade only; the second goes from 1 to 1. The
    // announcement is therefore due once, before level index 1.
    SetColumn("Segment_Trains_Config_CloverVale_0", "VehicleReputationReward", {"0", "1", "1"});
    Boot();
    UnlockSegments();
    BuyNamed("TrainSegment1.VehicleSlot1");
    Give(1'000'000);
    Open(Get<playfield::ISegmentQuery>().TrainVehicles().at(0)->UpgradableData());
    EXPECT_TRUE(Menu().IsUnlockingReputation());

    SettleAndPress("Upgrade");
    // The first upgrade brings up a confirmation, which has to be pressed away before the second.
    // After the second, none may appear.
    SettleAndPress("Confirm");
    SettleAndPress("Upgrade");
    EXPECT_TRUE(Menu().LevelMaxed());
    EXPECT_FALSE(Shows("Confirm"));
}

TEST_F(Upgrades, EachTimeRowKeepsBuyingItsOwnOffer) {
    const std::string centre = "Segment_LogisticsCentre_Config_CloverVale_0";
    // Row 1 sells 10 minutes for 20 HC, and row 2 gives 100 minutes for a watched video.
    SetColumn(centre, "CraneTimeAddEntryType", {"HardCurrency", "HardCurrency", "Free"});
    SetColumn(centre, "CraneTimeAddEntryOneDurationMinutes", {"1", "10", "100"});
    SetColumn(centre, "CraneTimeAddEntryPrice", {"1HC", "20HC", "0SC"});
    DropUnlockConditions();
    Boot();
    UnlockSegments();
    BuyNamed("LogisticCentre1.ProducingPlatform1");
    BuyNamed("LogisticCentre1.Crane");
    cargo::ICraneModel& crane =
        *Get<playfield::ISegmentQuery>().LogisticCentres().at(0)->BoxCraneController().Models()[0];
    // Reads the crane afresh on each call. The cast keeps fractions of a minute, which a division
    // of whole numbers would drop.
    const auto minutesLeft = [&] { return static_cast<double>(crane.AllActivationTimeLeft()) / TicksPerMinute; };
    const double minutesBefore = minutesLeft();
    Open(crane.UpgradableData());

    Give(40, "HC");
    // The same row is used twice in a row to show that it still holds its own offer after a
    // purchase: 2 x 20 HC uses up the 40, and 2 x 10 minutes are added.
    Menu().TimerAdds[1]->SelectTimeAdd();
    Menu().TimerAdds[1]->SelectTimeAdd();
    EXPECT_EQ(Balance("HC"), 0);
    // An abandoned video must add nothing, so the gain is still 20; the watched one brings it to
    // 20 + 100 = 120. The tolerance of half a minute leaves room for the timer running on
    // meanwhile.
    AbandonVideo("AddTime2");
    EXPECT_NEAR(minutesLeft() - minutesBefore, 20, 0.5);
    WatchVideo("AddTime2");
    EXPECT_NEAR(minutesLeft() - minutesBefore, 120, 0.5);
}

TEST_F(Upgrades, AStatRowKeepsItsLastPriceWhenItIsMaxed) {
    Boot();
    auto& row = Build(R"(<Object><StatUpgradeMV button="."/></Object>)", &Location().GetContextView())
                    .RequireComponent<StatUpgradeMV>();
    // At level 0 the price is 1234.9, shown as "1234" because the fraction is cut off, not
    // rounded. At level 1 the two functions would answer 2469.8 and false, so the checks after the
    // second UpdateState can tell kept values from fresh ones.
    row.Initialize({"Stat_Speed", [](int level) { return 1234.9 * (level + 1); }, [](int level) { return level == 0; }},
                   {});

    row.UpdateState(0, false);
    EXPECT_EQ(row.LevelString(), "Level 1");
    Get<state::ILocalizationController>().LoadLanguage(state::Language::German);
    // The level text follows the language without another UpdateState.
    EXPECT_EQ(row.LevelString(), "Stufe 1");
    Get<state::ILocalizationController>().LoadLanguage(state::Language::English);
    EXPECT_TRUE(row.CanAffordPriceAndNotMaxedOut());
    row.UpdateState(1, true);
    EXPECT_EQ(row.PriceString(), "1234");
    EXPECT_TRUE(row.CanAffordPrice());
    EXPECT_FALSE(row.CanAffordPriceAndNotMaxedOut());
}

/// Frost Peak fully built, which the late profile shows first.
class UnitsOnTheCard : public test::BuiltUpTest {
protected:
    static constexpr int FrostPeak = 2;

    UnitsOnTheCard() { StartFromTheLateGame(); }

    /// Opens the upgrade screen of each machine in turn, special trucks first, up to the first of this kind (of any,
    /// for an empty one) that has this stat, and answers the texts on screen then.
    std::vector<std::string> TextsOfTheCard(std::string_view entityId, std::string_view stat) {
        // Taken once and reused for each machine tried, since no Boot happens during the search.
        UpgradeMenuContext& menu =
            *test::Found(Location(FrostPeak).GetContextView().GetComponentInChildren<UpgradeMenuMV>(Inactive::Include),
                         "the upgrade menu")
                 .Context();
        // On a match the menu is left open, because the caller reads the visible texts next.
        // Otherwise it is closed and given time to go before another machine is opened.
        const auto isShown = [&](const std::function<void()>& open) {
            open();
            Player().Wait(0.6);
            const bool hasStat =
                std::ranges::any_of(menu.UpgradeStats, [&](const auto& row) { return row.IconId == stat; });
            // The null check has to come before EntityId is read, as opening may have left the
            // menu without an entity.
            if (menu.UpgradableEntity != nullptr && hasStat &&
                (entityId.empty() || menu.UpgradableEntity->EntityId() == entityId)) {
                return true;
            }
            Player().Press("Close");
            Player().Wait(0.6);
            return false;
        };
        const auto& views = Get<shell::IViewRegistry>(FrostPeak);
        for (playfield::ISpecialSlotBoosterView* truck : views.GetViews<playfield::ISpecialSlotBoosterView>()) {
            IUpgradableEntity& entity = truck->Model().UpgradableData();
            // The unlock check comes first, so a locked truck is never opened.
            if (truck->IsUnlocked() &&
                isShown([&] { Get<EntityGroupInteractedSignal>(FrostPeak).Dispatch(&entity, {&entity}); })) {
                return VisibleTexts();
            }
        }
        for (IUpgradableEntityView* machine : views.GetViews<IUpgradableEntityView>()) {
            if (machine->IsUnlocked() && isShown([&] { machine->Entity()->Interact(); })) {
                return VisibleTexts();
            }
        }
        // Records the failure without stopping the test; the empty answer then fails the caller's
        // Contains, and the remaining cases still run.
        ADD_FAILURE() << "No " << entityId << " has " << stat;
        return {};
    }
};

TEST_F(UnitsOnTheCard, FollowWhatTheMachinePaysAndSayOneForOne) {
    const std::vector<std::string> yards{"Segment_Trucks_Config_FrostPeak_0", "Segment_Trucks_Config_FrostPeak_1",
                                         "Segment_Trucks_Config_FrostPeak_2"};
    const std::vector<std::string> centre{"Segment_LogisticsCentre_Config_FrostPeak_0"};
    // Each case pairs a config value with the text expected for it: "1HC" must read "1 GEM" but
    // "3HC" "3 GEMS". An empty entityId accepts the first machine of any kind with that stat. The
    // sheets are held by reference, so yards and centre must outlive the table.
    const struct {
        const std::vector<std::string>& sheets;
        std::string column;
        std::string entityId;
        std::string stat;
        std::string value;
        std::string shown;
    } cases[]{
        {yards, "CurrencySpecialCargoReword", "SpecialSlot", "Reward", "1HC", "1 GEM"},
        {yards, "CurrencySpecialCargoReword", "SpecialSlot", "Reward", "3HC", "3 GEMS"},
        {yards, "CurrencySpecialCargoReword", "SpecialSlot", "Reward", "2SC", "2 COINS"},
        {centre, "CraneLevelIdleGain", "Crane", "Reward", "1SC", "1 COIN"},
        {centre, "CraneLevelIdleGain", "Crane", "Reward", "5HC", "5 GEMS"},
        {yards, "VehicleCargoCapacity", "", "Capacity_Truck", "1", "1 PC"},
    };
    for (const auto& [sheets, column, entityId, stat, value, shown] : cases) {
        // Every listed sheet gets the value, so it does not matter which of those segments the
        // found machine belongs to.
        for (const std::string& sheet : sheets) {
            // A row for every level, and more.
            SetColumn(sheet, column, std::vector<std::string>(100, value));
        }
        Boot();
        // The search looks only in Frost Peak, so the test stops here if another location is on
        // screen.
        ASSERT_EQ(driver::ShownLocation(), FrostPeak);
        EXPECT_THAT(TextsOfTheCard(entityId, stat), testing::Contains(shown)) << column << " of " << value;
    }
}

} // namespace
} // namespace quayvale::economy
