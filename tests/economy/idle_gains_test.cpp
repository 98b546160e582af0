/*
 * Checks what the player is paid for time away: the amount, its cap, the share of boosters, and
 * the popup that hands it over, plain or doubled by a video. The constructor sets the cap and the
 * popup's threshold before it boots, and a test that changes either boots again. Time passes
 * through Suspend, through Boot with seconds away, or by a direct call to the controller;
 * Uncollected reads what has piled up.
 */
#include "economy/economy_test.h"
#include "economy/idle_gains/amounts.h"
#include "economy/idle_gains/idle_gains.h"
#include "state/boosters/booster_controller.h"
#include "state/boosters/booster_signals.h"

namespace quayvale::economy {
namespace {

class IdleGains : public test::EconomyTest {
protected:
    IdleGains() {
        SetColumn("Constants_Config", "IdleGainsMaxTime", {"2"});
        SetColumn("Constants_Config", "IdleGainsMinSpawnPopup", {"1000"});
        Boot();
    }

    IIdleGainsController& Gains() const { return Get<IIdleGainsController>(); }
    std::int64_t Uncollected() const { return SoftCurrencyAmong(Gains().AccumulatedGains()); }

    void Suspend(double seconds) {
        Player().Away(seconds);
        Player().RunFrames(3);
    }
};

TEST_F(IdleGains, ArePaidByTheMinuteUpToTheCapWithAShareForEachBooster) {
    struct Case {
        int minutesAway = 0;
        std::vector<state::BoostedSpan> boosted;
        std::int64_t paid = 0;
    };
    Earn({{"SC", 70}});
    Earn({{"SC", 30}});
    // The two earners make 100 a minute, and the cap of 2 is in hours. A booster adds its
    // multiplier less one over its own span: 60 minutes give 6000, x2 for 30 of them another 3000
    // and x3 for 15 another 3000, so 12000. The cap holds the base alone: 240 minutes count as
    // 120, or 12000, while x2 over 4 hours adds 24000. Negative spans, and absences of zero or
    // less, add nothing.
    for (const Case& absence : std::vector<Case>{{60, {}, 6000},
                                                 {60, {{2, 30 * TicksPerMinute}}, 9000},
                                                 {60, {{2, 30 * TicksPerMinute}, {3, 15 * TicksPerMinute}}, 12000},
                                                 {60, {{2, -TicksPerHour}}, 6000},
                                                 {180, {}, 12000},
                                                 {240, {{2, 4 * TicksPerHour}}, 36000},
                                                 {0, {{2, TicksPerHour}}, 0},
                                                 {-60, {}, 0}}) {
        Gains().AddIdleGainsForPeriodOfTime(absence.minutesAway * 60, absence.boosted);
        EXPECT_EQ(SoftCurrencyAmong(Gains().CollectIdleCurrency(false)), absence.paid) << absence.minutesAway;
    }
}

TEST_F(IdleGains, ACapLongerThanTheClockCanCountPaysTheWholeAbsence) {
    SetColumn("Constants_Config", "IdleGainsMaxTime", {"1e30"});
    Boot();
    Earn({{"SC", 100}});
    const std::int64_t tenYears = 10 * 365 * 24 * 3600LL;
    EXPECT_EQ(Gains().AddIdleGainsForPeriodOfTime(tenYears, {}), tenYears);
    // 315,360,000 seconds are 5,256,000 minutes, which at 100 each make 525,600,000.
    EXPECT_EQ(SoftCurrencyAmong(Gains().CollectIdleCurrency(false)), tenYears / 60 * 100);
}

TEST_F(IdleGains, AreTheSameWhetherTheGameWasSuspendedOrClosed) {
    BuyNamed("TruckSegment1.Crane");
    const std::int64_t perMinute = Gains().SoftCurrencyPerMinute();
    ASSERT_GT(perMinute, 0);

    Suspend(3600);
    EXPECT_EQ(Uncollected(), 60 * perMinute);
    Boot(3600);
    // Loading takes a second or two, which count as time away.
    EXPECT_NEAR(Uncollected(), 120 * perMinute, perMinute / 10 + 1);
}

TEST_F(IdleGains, CountTheProfitBoosterThatRanMeanwhile) {
    Earn({{"SC", 100}});
    Get<state::AddBoosterSignal>().Dispatch(2, 30 * TicksPerMinute, state::BoosterType::SoftCurrency);
    Get<state::ActivateBoosterSignal>().Dispatch(2, state::BoosterType::SoftCurrency);
    Player().RunFrames(2);
    Suspend(3600);
    // Half of the hour is doubled: 60 * 100 + 30 * 100.
    EXPECT_NEAR(Uncollected(), 9000, 2);
}

TEST_F(IdleGains, NeitherPayNorTakeWhenTheClockIsSetBack) {
    BuyNamed("TruckSegment1.Crane");
    Suspend(600);
    const std::int64_t before = Uncollected();
    Suspend(-7200);
    Boot(-7200);
    EXPECT_EQ(Uncollected(), before);
}

TEST_F(IdleGains, AreShownOnceTheyAddUpToMoreThanTheThreshold) {
    Earn({{"SC", 100}});
    // Ten minutes pay 1000, which only equals the threshold, and the popup needs more.
    Suspend(600);
    EXPECT_FALSE(Shows("CollectDouble"));

    Suspend(60);
    Player().Wait(1);
    EXPECT_TRUE(Sees("+1100"));
    // The plain button comes up later than the one that doubles.
    EXPECT_FALSE(Shows("Collect"));
    Player().Wait(1.5);
    SettleAndPress("Collect");
    EXPECT_EQ(Balance(), 1100);
    EXPECT_EQ(Uncollected(), 0);
    EXPECT_FALSE(Shows("CollectDouble"));
}

TEST_F(IdleGains, OfferNothingToDoubleWhateverTheThreshold) {
    SetColumn("Constants_Config", "IdleGainsMinSpawnPopup", {"-1"});
    Boot();
    // Nothing earns here, so the gains are 0. That is above -1, and still there is no popup.
    Suspend(600);
    EXPECT_FALSE(Shows("CollectDouble"));
}

TEST_F(IdleGains, AreDoubledByAVideoAndStillPaidIfItIsClosedEarly) {
    Earn({{"SC", 100}, {"CB", 1}});
    Suspend(1200);
    WatchVideo("CollectDouble");
    EXPECT_EQ(Balance(), 4000);
    EXPECT_EQ(Balance("CB"), 40);

    Player().Wait(30);
    Suspend(1200);
    AbandonVideo("CollectDouble");
    // Twenty minutes at 100 make 2000. The first 2000 were doubled to 4000; these are added once.
    EXPECT_EQ(Balance(), 6000);
    EXPECT_EQ(Uncollected(), 0);
}

} // namespace
} // namespace quayvale::economy
