/*
 * Checks how reputation with four companies turns into rewards: milestones reached, collected and
 * shown, the lock of the second location, and the bundles that pay out. The constructor writes the
 * sheets without booting, so a test can still change a column before its own Boot. Give raises a
 * company's reputation. OpenStation comes before OpenScreen, which presses the button and answers
 * the context that the screen was made with.
 */
#include "cargo/drones/drone_inventory.h"
#include "economy/economy_test.h"
#include "economy/reputation/companies.h"
#include "economy/reputation/reputation.h"
#include "economy/reputation/reputation_contexts.h"
#include "economy/reputation/reputation_signals.h"
#include "economy/rewards/reward_bundles.h"
#include "economy/rewards/reward_signals.h"
#include "engine/ui/ui_queries.h"
#include "shell/gui/gui_parameters.h"
#include "shell/world/location_query.h"
#include "state/localization/localization.h"
#include "state/model/game_state.h"
#include "state/offers/price_formatter.h"

namespace quayvale::economy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::array Companies{"CA", "CB", "CC", "CD"};

/// Each company has a gem at 10 (ids 0 to 3), and its part of the key to the second location at 20 (ids 4 to 7).
class Reputation : public test::EconomyTest {
protected:
    Reputation() {
        // Comes first, as it also sets the three reputation columns below, to a single milestone.
        WriteBundles({{"Gem", "HC", "1", "ValueAndIcon"},
                      {"UnlockLocation2", "HC", "100", "ValueAndIcon"},
                      {"Mixed", "SC", "30", "IdleTime"},
                      {"Mixed", "HC", "4.9", "ValueAndIcon"},
                      {"Mixed", "Swif1", "2.5", "Drone"},
                      {"Mixed", "CA", "7", "ValueAndIcon"},
                      {"Long", "SC", "1530", "IdleTime"}});
        SetColumn("Reputation_Config", "ReputationForRewardValue", {"10", "10", "10", "10", "20", "20", "20", "20"});
        SetColumn("Reputation_Config", "ReputationForRewardCompany", {"CA", "CB", "CC", "CD", "CA", "CB", "CC", "CD"});
        Cells types(4, "Gem");
        // Leaves the four gems as they are and fills ids 4 to 7.
        types.resize(8, "UnlockLocation2");
        SetColumn("Reputation_Config", "ReputationRewardType", types);
        DropUnlockConditions();
    }

    IReputationController& Controller() const { return Get<IReputationController>(); }

    void OpenStation() {
        UnlockSegments();
        BuyNamed("TrainSegment1.VehicleSlot1");
    }

    std::shared_ptr<ReputationScreenContext> OpenScreen() {
        std::shared_ptr<ReputationScreenContext> screen;
        Trackable listener;
        Get<shell::CreateMenuSignal>().AddListener(&listener, [&](const shell::MenuRequest& request) {
            // Each request overwrites the one before, and a failed cast gives null, so a later
            // request for another menu would lose the screen. Callers assert on the result.
            screen = std::dynamic_pointer_cast<ReputationScreenContext>(request->Context());
        });
        Player().WaitUntil([&] { return Shows("Reputation"); }, 3);
        SettleAndPress("Reputation");
        return screen;
    }
};

TEST_F(Reputation, MilestonesAreCollectedOnceAndOpenTheSecondLocation) {
    Boot();
    OpenStation();
    Give(10, "CB");
    ASSERT_TRUE(OpenScreen());
    // CA has no reputation yet, so a press on its reward pays nothing. CB's 10 reach id 1, which
    // pays once, although it is both pressed and collected by a call.
    SettleAndPress("Reward0");
    EXPECT_EQ(Balance("HC"), 0);
    SettleAndPress("Reward1");
    Controller().CollectReward(1);
    EXPECT_EQ(Balance("HC"), 1);
    Player().Wait(0.5);
    EXPECT_TRUE(Sees("Emberly thanks you"));

    for (const char* company : Companies) {
        EXPECT_TRUE(Get<shell::ILocationQuery>().IsLocationLocked(1));
        Give(20, company);
        Player().RunFrames(2);
    }
    EXPECT_FALSE(Get<shell::ILocationQuery>().IsLocationLocked(1));
    // The lock opens with the fourth company's 20. The key then pays its 100 HC by itself, on top
    // of the 1 from CB's gem, while the gems of CA, CC and CD still wait to be collected.
    EXPECT_EQ(Balance("HC"), 101);
    EXPECT_THAT(Controller().AchievedUncollectedIds(), ElementsAre(0, 2, 3));

    Boot();
    EXPECT_TRUE(Controller().IsRewardReceived("UnlockLocation2"));
    EXPECT_EQ(Balance("HC"), 101);
}

TEST_F(Reputation, ACardCollectsFromTheTagThatHangsOffItsEdge) {
    Boot();
    OpenStation();
    Give(10, "CA");
    Give(10, "CB");
    ASSERT_TRUE(OpenScreen());
    EXPECT_THAT(TextsOutOfReach(), IsEmpty());

    SettleAndPress("Collect");
    EXPECT_EQ(Balance("HC"), 1);
    EXPECT_TRUE(Controller().IsRewardReceived(0));
    SettleAndPress("Collect");
    EXPECT_EQ(Balance("HC"), 2);
    EXPECT_FALSE(Shows("Collect"));
}

TEST_F(Reputation, BarsRunFromMarkToMark) {
    Boot();
    OpenStation();
    Give(5, "CA");
    Give(15, "CB");
    Give(25, "CC");
    const auto screen = OpenScreen();
    ASSERT_TRUE(screen);

    // CA at 5 is halfway to its first milestone and CB at 15 halfway from its first to its second.
    // The fills fit marks at 32 and 182 on a bar 182 long: 16 is half of 32, and 107 lies midway
    // between 32 and 182. CC is past the last mark and stays at 1, though its text below still
    // reads 25/20.
    EXPECT_EQ(screen->CompanyProgress[0]->MaxReputation(), 182);
    EXPECT_FLOAT_EQ(screen->CompanyProgress[0]->BarFill(), 16.0f / 182);
    EXPECT_FLOAT_EQ(screen->CompanyProgress[1]->BarFill(), 107.0f / 182);
    EXPECT_FLOAT_EQ(screen->CompanyProgress[2]->BarFill(), 1);
    // Measured from the last milestone to the next: (15 - 10) / (20 - 10).
    EXPECT_FLOAT_EQ(Controller().GetProgressToNextReward("CB"), 0.5f);
    EXPECT_EQ(Controller().TopReputationCompanyCode(), "CC");

    SettleAndPress("Info");
    Player().Wait(0.5);
    EXPECT_TRUE(Sees("15/20"));
    EXPECT_TRUE(Sees("25/20"));
}

TEST_F(Reputation, AMilestoneThatAPaymentReachesOnTheWayIsUnlockedOnce) {
    WriteBundles({{"Gem", "HC", "1", "ValueAndIcon"}, {"UnlockLocation2", "CA", "5", "ValueAndIcon"}});
    SetColumn("Reputation_Config", "ReputationForRewardValue", {"10", "10", "10", "10", "20", "20", "20", "20", "25"});
    SetColumn("Reputation_Config", "ReputationForRewardCompany",
              {"CA", "CB", "CC", "CD", "CA", "CB", "CC", "CD", "CA"});
    Cells types(4, "Gem");
    types.resize(8, "UnlockLocation2");
    types.push_back("Gem");
    SetColumn("Reputation_Config", "ReputationRewardType", types);
    Boot();
    OpenStation();
    std::vector<int> unlocked;
    Trackable listener;
    Get<NewReputationRewardUnlockedSignal>().AddListener(&listener, [&](int id) { unlocked.push_back(id); });

    for (const char* company : Companies) {
        Give(20, company);
    }
    // The last company's share of the key pays 5 to the first company, which takes it past its third milestone while
    // the share is being unlocked.
    EXPECT_EQ(Balance("CA"), 25);
    // Id 8 is announced from within the unlocking of 7, hence before it. The shares of the key, 4
    // to 7, need no collecting and are absent from the list below.
    EXPECT_THAT(unlocked, ElementsAre(0, 4, 1, 5, 2, 6, 3, 8, 7));
    EXPECT_THAT(Controller().AchievedUncollectedIds(), ElementsAre(0, 1, 2, 3, 8));
}

TEST_F(Reputation, RefusesALockedRewardAndPassesOverIdsThatTheSheetHasLost) {
    Boot();
    Controller().CollectReward(0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying to collect locked reward!"));

    // The sheet has ids 0 to 7. Saved ids outside that range count towards no reward and no rank,
    // but they stay in the list of received ones.
    Saved().ReputationRewardsPersistentState = {.ReceivedRewardsId = {99, -1}, .UncollectedRewardsId = {98}};
    Boot();
    EXPECT_FALSE(Controller().IsRewardReceived("Gem"));
    EXPECT_FALSE(Controller().HasCollectableRewards("CA"));
    EXPECT_EQ(Controller().GetCompanyRank("CA"), 0);
    EXPECT_THAT(Controller().ReceivedRewardsIds(), ElementsAre(99, -1));
}

TEST_F(Reputation, SkipsTheRowsOfAColumnThatWasCutShort) {
    SetColumn("Reputation_Config", "ReputationRewardType", Cells(4, "Gem"));
    Boot();
    Give(50, "CA");
    // 50 is past CA's second milestone too, but the row of id 4 has no reward type and is passed
    // over.
    EXPECT_THAT(Controller().AchievedUncollectedIds(), ElementsAre(0));
}

TEST_F(Reputation, AMilestoneWithoutACompanyLeavesEveryBarItsLength) {
    SetColumn("Reputation_Config", "ReputationForRewardCompany", {"", "CB", "CC", "CD", "CA", "CB", "CC", "CD"});
    Boot();
    OpenStation();
    const auto screen = OpenScreen();
    ASSERT_TRUE(screen);
    // CA is left with its share of the key alone, and CB's bar is as long as it would be
    // otherwise.
    EXPECT_EQ(screen->CompanyProgress[1]->MaxReputation(), 182);
    EXPECT_EQ(screen->CompanyProgress[0]->RewardsCollectionCompany.Count(), 1);
}

TEST_F(Reputation, ACompanyThatAShortColumnCutsOffKeepsItsTrainsAndAnUnknownOneGetsTheFirst) {
    options.mode = RunMode::Development;
    SetColumn("Company_Config", "CompanyReceivingCargo", {"ContainerBlue", "ContainerRed", "ContainerGreen"});
    Boot();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Company_Config")));
    const ICompanyConfigurationProvider& companies = Get<ICompanyConfigurationProvider>();
    EXPECT_EQ(companies.GetConfiguration("CC").ReceivingCargoType, "ContainerGreen");
    // The three values end before CD, which falls back to ContainerYellow. The report on the sheet
    // was taken above, so the check below sees the one about CE alone.
    EXPECT_EQ(companies.GetConfiguration("CD").ReceivingCargoType, "ContainerYellow");
    EXPECT_EQ(companies.GetConfiguration("CE").TypeCode, "CA");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("configuration of type CE")));
}

TEST_F(Reputation, ABundlePaysWhatItsNoticePromisesAndHoldsReputationBackUntilATrainEarnsIt) {
    Boot();
    const auto dronesBefore = Get<cargo::IDroneInventoryController>().DroneIdsInStock().size();
    Get<GiveRewardBundleSignal>().Dispatch("mixed");
    Get<GiveRewardBundleSignal>().Dispatch("Mixed");
    Get<ShowRewardNotificationSignal>().Dispatch({"Mixed", RewardSource::Objective});
    Player().Wait(1);
    EXPECT_TRUE(Sees("300"));
    // The name has to match in case, as "mixed" adds nothing. Thirty minutes of income come to 300
    // although nothing earns, amounts are cut to whole units (4.9 HC to 4, 2.5 drones to 2), and
    // reputation is not credited yet.
    EXPECT_EQ(Balance(), 300);
    EXPECT_EQ(Balance("HC"), 4);
    EXPECT_EQ(Balance("CA"), 0);
    EXPECT_EQ(Get<cargo::IDroneInventoryController>().DroneIdsInStock().size(), dronesBefore + 2);

    OpenStation();
    Earn({{"SC", 120}});
    Get<GiveRewardBundleSignal>().Dispatch("Mixed");
    // Now thirty minutes are worth 30 * 120 = 3600, on top of the 300. CA has 7 and not 14, so
    // what the first bundle held back is not paid later.
    EXPECT_EQ(Balance(), 3900);
    EXPECT_EQ(Balance("CA"), 7);
}

TEST_F(Reputation, ACardIsLabelledByTheFirstRowOfItsBundle) {
    Boot();
    const auto label = [&](std::string_view bundle) {
        return FaceOfBundle(Get<IRewardsConfiguration>(), bundle, Get<state::ILocalizationController>(),
                            Get<state::IPriceFormatter>())
            .Label;
    };
    EXPECT_THAT(label("Mixed"), HasSubstr("00:30"));
    // 1530 minutes are a day, an hour and a half, and the hours shown are those within the day. A
    // bundle that the sheet lacks, as below, still gets a label.
    EXPECT_THAT(label("Long"), HasSubstr("01:30"));
    EXPECT_EQ(label("UnlockLocation2"), "100");
    EXPECT_EQ(label("Missing"), "5");
}

} // namespace
} // namespace quayvale::economy
