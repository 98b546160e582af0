/*
 * Plays through the offers that give boosters, income and gifts for watching videos, and through
 * the timed happy hours. The fixtures write their sheets before the game boots, and a test may
 * overwrite single columns before it calls Boot itself, which is why no fixture boots. Time passes
 * through the simulated player, and results are read from signals, the balance, what is on screen
 * and the reported errors. Two tests at the start need no game and check the sequence's arithmetic
 * and its reading of the sheet directly.
 */
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "economy/boosters/booster_sequence.h"
#include "economy/economy_test.h"
#include "economy/happy_hour/happy_hour_signals.h"
#include "engine/core/files.h"
#include "engine/platform/time.h"
#include "state/boosters/booster_controller.h"
#include "state/requirements/requirement.h"

namespace quayvale::economy {
namespace {

using enum BoosterSequenceStep;
using testing::ElementsAre;
using testing::HasSubstr;

// Starts from sheets in which no banner or sponsor comes up by itself within a test. Tests that
// want one shorten the delay before they boot.
class Offers : public test::EconomyTest {
protected:
    Offers() {
        WriteBundles({{"HcSponsor", "HC", "5", "ValueAndIcon"}, {"Present", "HC", "100", "ValueAndIcon"}});
        SetColumn("Rewards_Config", "AdIncentiveReward", {"Present"});
        // With 6000 seconds here and for the sponsor below, neither gets in the way of tests about
        // something else.
        Tune("BoosterSequenceInitialAppearanceTimeSeconds", {"6000"});
        Tune("HcSponsorDelaySeconds", {"6000"});
        Tune("InvestorIdleTimeMinutes", {"30"});
        SetColumn("Boosters_Config", "BoosterProfitDuration", {"1800", "1800", "60"});
        SetColumn("Boosters_Config", "BoosterProfitMaxCount", {"3"});
    }

    void Tune(const std::string& key, const Cells& values) { SetColumn("Booster_Sequence_Config", key, values); }
    state::IBoosterController& Boosters() const { return Get<state::IBoosterController>(); }

    // Measures to the end of the last booster in the queue, so boosters waiting behind the running
    // one are counted in.
    double SecondsLeft(state::BoosterType type) const {
        return TicksToSeconds(Boosters().LastBoosterExpireTime(type) - Time::UtcNow());
    }

    std::vector<BoosterSequenceStep> BannersOfTheNext(double seconds) {
        std::vector<BoosterSequenceStep> shown;
        // The callback writes into a local vector, so it is tied to a listener that goes out of
        // scope with it and not to the fixture, which lives on.
        Trackable listener;
        Get<ShowBannerButtonSignal>().AddListener(&listener, [&](BoosterSequenceStep step) { shown.push_back(step); });
        Player().Wait(seconds);
        return shown;
    }
};

// The delay is the base plus the increase for each showing, held at the maximum. One showing gives
// 60 + 30 = 90; three would give 150 and are held at 120. With the largest possible increase the
// plain sum would overflow, yet the result must still be 120.
TEST(BoosterSequenceItem, WaitsLongerAfterEachShowingAndNeverOverflows) {
    BoosterSequenceItemConfig item{.DelayBeforeNextButton = 60,
                                   .DelayBeforeNextButtonIncrease = 30,
                                   .DelayBeforeNextButtonMax = 120,
                                   .ShowCount = 1};
    EXPECT_EQ(item.AccumulatedDelayBeforeNextButton(), 90);
    item.ShowCount = 3;
    EXPECT_EQ(item.AccumulatedDelayBeforeNextButton(), 120);
    item.DelayBeforeNextButtonIncrease = std::numeric_limits<Ticks>::max();
    EXPECT_EQ(item.AccumulatedDelayBeforeNextButton(), 120);
}

TEST(BoosterSequenceItem, OnlyStepsThatHaveAllThreeTimesAreBuilt) {
    IBoosterSequenceConfiguration sheet;
    sheet.IsInvestorOffered = true;
    sheet.MarkedCargoChanceBooster = TimedBooster{.Multiplier = 2, .Duration = 60 * TicksPerSecond};
    sheet.MarkedCargoValueMultiplier = TimedBooster{.Multiplier = 2, .Duration = 60 * TicksPerSecond};
    sheet.BoosterSequenceTimeSecondsBeforeStep = {10, 20, 30};
    // The second step has no increase, so the marked cargo chance is left out although its booster
    // is set. The third step keeps its own column entry, 3, and does not slip into the gap.
    sheet.BoosterSequenceTimeSecondsIncrement = {1, std::nullopt, 3};
    sheet.BoosterSequenceTimeSecondsMax = {100, 200, 300};
    const std::vector<BoosterSequenceItemConfig> items = sheet.GetItemConfigs();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Step, BoosterSequenceStep::Investor);
    EXPECT_EQ(items[1].Step, BoosterSequenceStep::MarkedCargoValueMultiplier);
    EXPECT_EQ(items[1].DelayBeforeNextButtonIncrease, 3 * TicksPerSecond);
    EXPECT_EQ(items[1].SegmentAssociation, state::SegmentType::None);
}

// The player looks at the Trucks segment, so the second step, tied to Trains, is passed over,
// while the third has no segment and fits anywhere. From second 6 on, a banner follows about every
// 2 seconds, which makes three before second 11.
TEST_F(Offers, BannersTakeTurnsAndSkipThoseOfAnotherSegment) {
    Tune("BoosterSequenceInitialAppearanceTimeSeconds", {"6"});
    Tune("BoosterSequenceTimeSecondsMax", {"2", "2", "2"});
    Tune("BoosterSequenceSegmentAssociation", {"Trucks", "Trains"});
    Boot();
    // The time since the start already includes booting. Subtracting it ends the window at second
    // 11 however long that took.
    EXPECT_THAT(BannersOfTheNext(11 - Time::RealSeconds()),
                ElementsAre(Investor, MarkedCargoValueMultiplier, Investor));
}

TEST_F(Offers, TheSequenceTriesAgainLaterWhenNoBannerFits) {
    Tune("BoosterSequenceInitialAppearanceTimeSeconds", {"6"});
    // No step belongs to the segment in view, so each attempt ends without a banner.
    Tune("BoosterSequenceSegmentAssociation", Cells(3, "Airport"));
    Boot();
    EXPECT_THAT(BannersOfTheNext(8), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Unable to show booster offer while looking at segment Trucks")));
}

TEST_F(Offers, WithoutAWaitTheSequenceTriesAgainInEveryFrameButTellsOnceThatNoBannerFits) {
    Tune("BoosterSequenceInitialAppearanceTimeSeconds", {"6"});
    Tune("BoosterSequenceTimeSecondsBeforeStep", Cells(3, "0"));
    Tune("BoosterSequenceTimeSecondsMax", Cells(3, "0"));
    Tune("BoosterSequenceSegmentAssociation", Cells(3, "Airport"));
    Boot();
    // Each report is sent on as an analytics event of its own.
    const auto told = [&] {
        // A file that does not exist yet counts as no reports.
        const std::string events = engine::ReadFile(dataFolder.Path() / "analytics.jsonl").value_or("");
        const std::string_view report = "Unable to show booster offer while looking at segment Trucks";
        int count = 0;
        for (std::size_t at = events.find(report); at != std::string::npos; at = events.find(report, at + 1)) {
            ++count;
        }
        return count;
    };
    // The window ends half a second after the first attempt is due at second 6, so the first
    // report must be in by then. The 5 seconds that follow hold many more attempts, none of which
    // may add to the count.
    EXPECT_THAT(BannersOfTheNext(6.5 - Time::RealSeconds()), testing::IsEmpty());
    const int first = told();
    EXPECT_GT(first, 0);
    EXPECT_THAT(BannersOfTheNext(5), testing::IsEmpty());
    EXPECT_EQ(told(), first);
}

// Earn sets an income and leaves the balance at zero. At 120 a minute, the 30 minutes set in the
// fixture come to 3600, the sum that the menu shows and the video pays.
TEST_F(Offers, TheInvestorPaysMinutesOfIncomeOnlyForAWholeVideo) {
    Boot();
    Earn({{"SC", 120}});
    Get<OpenInvestorOfferMenuSignal>().Dispatch();
    AbandonVideo("WatchAds");
    EXPECT_EQ(Balance(), 0);
    EXPECT_FALSE(Shows("WatchAds"));

    // The second visit goes through the banner's button, which has to vanish once the offer is
    // taken.
    Get<ShowBannerButtonSignal>().Dispatch(Investor);
    Player().Wait(1);
    SettleAndPress("Investor");
    EXPECT_TRUE(Sees("3600"));
    WatchVideo("WatchAds");
    EXPECT_EQ(Balance(), 3600);
    Player().Wait(2);
    EXPECT_FALSE(Shows("Investor"));
}

// The first wait of 3 seconds passes the delay of 2. A broken-off video also counts as a visit: it
// takes the button away, pays nothing and starts the 4 seconds until the next appearance. The
// second visit pays the bundle's 5.
TEST_F(Offers, TheSponsorWaitsForAnAnswerAndComesBackAfterEachVisit) {
    Tune("HcSponsorDelaySeconds", {"2"});
    Tune("HcSponsorReappearSeconds", {"4"});
    Boot();
    EXPECT_FALSE(Shows("Sponsor"));
    Player().Wait(3);
    SettleAndPress("Sponsor");
    AbandonVideo("WatchAds");
    EXPECT_FALSE(Shows("Sponsor"));
    EXPECT_EQ(Balance("HC"), 0);

    Player().Wait(4);
    SettleAndPress("Sponsor");
    WatchVideo("WatchAds");
    EXPECT_EQ(Balance("HC"), 5);
}

TEST_F(Offers, AnOfferThatCannotPayPutsUpNoButton) {
    Tune("HcSponsorDelaySeconds", {"2"});
    // Boots anew at each call, so it shows what the sheets as they stand at that moment lead to.
    const auto buttonsAfterAWhile = [&] {
        Boot();
        Earn({{"SC", 120}});
        Player().Wait(3);
        return std::pair{Shows("Rainbow"), Shows("Sponsor")};
    };
    // Both buttons must come up with sound sheets first; otherwise their absence below would prove
    // nothing.
    ASSERT_EQ(buttonsAfterAWhile(), std::pair(true, true));

    // A multiplier of 1 boosts nothing, and the new bundle list has no entry for the sponsor to
    // pay.
    Tune("RainbowBoosterMultiplierValue", {"1"});
    WriteBundles({{"Present", "HC", "100", "ValueAndIcon"}});
    EXPECT_EQ(buttonsAfterAWhile(), std::pair(false, false));
    // Shows that the screen with its buttons is up, so the other two are missing for their own
    // reasons.
    EXPECT_TRUE(Shows("Boost"));
}

// Three videos at 1800 seconds queue up to 5400, or an hour and a half. Some seconds pass while
// they are watched, hence the tolerance of 30 and the text that already reads 1h 29m. Three is
// also the limit, so the button for more time goes away.
TEST_F(Offers, ProfitBoostersQueueUpToTheLimitAndThreeVideosEarnAGift) {
    Boot();
    SettleAndPress("Boost");
    AbandonVideo("AddTime");
    EXPECT_TRUE(Boosters().ActiveBoosterModels().empty());
    EXPECT_TRUE(Sees("No boost running"));
    for (int video = 0; video < 3; ++video) {
        EXPECT_FALSE(Shows("Gift"));
        WatchVideo("AddTime");
    }
    EXPECT_NEAR(SecondsLeft(state::BoosterType::SoftCurrency), 5400, 30);
    EXPECT_TRUE(Sees("1h 29m"));
    EXPECT_FALSE(Shows("AddTime"));

    SettleAndPress("Gift");
    EXPECT_EQ(Balance("HC"), 100);
    EXPECT_FALSE(Shows("Full"));
}

TEST_F(Offers, AProfitBoosterSheetWithoutAWholeRowIsReportedAndSellsNothing) {
    // A development build shows in the log what the sheets' readers report.
    options.mode = RunMode::Development;
    for (const std::string column : {"BoosterProfitDuration", "BoosterCurrencyCode"}) {
        const Cells whole = column == "BoosterCurrencyCode" ? Cells(3, "SC") : Cells{"1800", "1800", "60"};
        SetColumn("Boosters_Config", column, {});
        Boot();
        SettleAndPress("Boost");
        // The button may be missing or may lead to nothing; either way no booster may come of it.
        if (Shows("AddTime")) {
            WatchVideo("AddTime");
        }
        EXPECT_TRUE(Boosters().ActiveBoosterModels().empty()) << column;
        // The emptied column must be named, and no other error may turn up beside it.
        EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Contains(HasSubstr("Boosters_Config: " + column)),
                                                 testing::Each(HasSubstr(column))))
            << column;
        // Puts the column back, so that the second pass tests its own gap alone.
        SetColumn("Boosters_Config", column, whole);
    }
}

// The gift is earned with three videos as usual, but no bundle is set for it. Pressing it must
// report this once and must not use up the gift.
TEST_F(Offers, AGiftWithoutAnythingToGiveStaysOnOffer) {
    SetColumn("Rewards_Config", "AdIncentiveReward", {});
    Boot();
    SettleAndPress("Boost");
    for (int video = 0; video < 3; ++video) {
        WatchVideo("AddTime");
    }
    SettleAndPress("Gift");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no bundle to give")));
    EXPECT_TRUE(Shows("Gift"));
    EXPECT_EQ(Balance("HC"), 0);
}

TEST_F(Offers, TheRainbowShowsOnShellsAndCargoFromPurchaseOrRestartUntilTheLastBoosterEnds) {
    Tune("RainbowBoosterDurationSeconds", {"20"});
    Boot();
    // Looks up the location at each call, because the second Boot replaces the one from before.
    // The two frames let the component react before the crate is examined.
    const auto putUpCrate = [&]() -> SceneObject& {
        SceneObject& crate =
            Build(R"(<Object><MeshRenderer><Box size="1"/></MeshRenderer><RainbowBoostComponent/></Object>)",
                  &Location().GetContextView());
        Player().RunFrames(2);
        return crate;
    };
    // The shell is expected as the first child of the crate and counts as shown when that child's
    // first component is enabled.
    const auto hasShell = [](const SceneObject& crate) { return crate.Child(0).Components().front()->IsEnabled(); };
    EXPECT_FALSE(hasShell(putUpCrate()));

    // Two videos queue two boosters of 20 seconds, so that the moment when the first hands over to
    // the second lies within the test.
    for (int video = 0; video < 2; ++video) {
        Get<OpenRainbowBoosterMenuSignal>().Dispatch();
        WatchVideo("WatchAds");
    }
    EXPECT_TRUE(hasShell(putUpCrate())) << "a crate that comes during the booster";
    Boot();
    const SceneObject& crate = putUpCrate();
    EXPECT_TRUE(hasShell(crate)) << "a booster that the profile kept";
    const cargo::CargoView* load =
        Get<cargo::ICargoViewLookup>().FindView(Get<cargo::ICargoController>().Models().at(0));
    ASSERT_NE(load, nullptr);
    EXPECT_NE(load->BodyColor(), load->TypeColor()) << "the cargo shows it too";
    // Two seconds before the end just the second booster is left, and the shell must have
    // outlasted the first. Three seconds more pass the end.
    Player().Wait(SecondsLeft(state::BoosterType::RainbowBooster) - 2);
    EXPECT_EQ(Boosters().ActiveBoosterModels().size(), 1);
    EXPECT_TRUE(hasShell(crate));
    Player().Wait(3);
    EXPECT_FALSE(hasShell(crate));
}

// Both happy hours have the same times, but Winter depends on a requirement that the sheet does
// not define, so Spring alone may open. The requirement InSpring follows whether Spring is
// running, which lets the tests check the schedule through the requirements as well.
class HappyHours : public test::EconomyTest {
protected:
    HappyHours() {
        WriteSheet("Happy_Hour_Config",
                   {{"HappyHourId", "HappyHourStartDate", "HappyHourEndDate", "HappyHourRequirement"},
                    {"Winter", "2090-03-01T10:00", "2090-03-01T12:00", "Unknown"},
                    {"Spring", "2090-03-01T10:00", "2090-03-01T12:00", ""}});
        WriteSheet("Requirement_Config",
                   {{"RequirementId", "RequirementType", "RequirementMinAmount", "RequirementMaxAmount",
                     "RequirementObservedDefinition", "RequirementObservedProperty"},
                    {"InSpring", "HappyHour", "1", "0", "Spring", "running"}});
    }

    // Counts from the current game time, so each jump starts where the last one ended. The date
    // must exist, as the result of ToTicks is used without a check.
    static double SecondsUntil(int hour, int minute) {
        return TicksToSeconds(*CalendarTime{2090, 3, 1, hour, minute}.ToTicks() - Time::UtcNow());
    }

    // The game runs on for 6 seconds after the jump to take in the new time. A jump to 9:59 is
    // thus checked at about 9:59:06, still before the opening.
    void JumpTo(int hour, int minute) {
        Player().Away(SecondsUntil(hour, minute));
        Player().Wait(6);
    }

    bool IsSpring() const {
        return Get<state::IRequirementContoller>().GetRequirementState("InSpring") ==
               state::RequirementState::Fulfilled;
    }
};

TEST_F(HappyHours, OpenAndCloseOnSchedule) {
    Boot();
    Cells news;
    Get<HappyHourStartedSignal>().AddListener(this, [&](const HappyHourData& hour) { news.push_back("+" + hour.Id); });
    Get<HappyHourFinishedSignal>().AddListener(this, [&](const HappyHourData& hour) { news.push_back("-" + hour.Id); });

    JumpTo(9, 59);
    EXPECT_FALSE(IsSpring());
    JumpTo(10, 0);
    EXPECT_TRUE(IsSpring());
    EXPECT_TRUE(Sees("Blossom Fair"));
    JumpTo(12, 0);
    EXPECT_FALSE(IsSpring());
    EXPECT_FALSE(Sees("Blossom Fair"));
    // One opening and one closing prove that Winter stayed shut and that Spring was not announced
    // twice.
    EXPECT_THAT(news, ElementsAre("+Spring", "-Spring"));
}

// February has no 30th day, so row 0, Winter, is reported and left out, while the row after it is
// still read. The game starts at 11:00, halfway through Spring, and must treat it as running
// without having seen it open.
TEST_F(HappyHours, RunAtOnceWhenTheGameStartsInOneAndSkipUnreadableDates) {
    SetColumn("Happy_Hour_Config", "HappyHourStartDate", {"2090-02-30T10:00", "2090-03-01T10:00"});
    Boot(SecondsUntil(11, 0));
    EXPECT_TRUE(IsSpring());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("row 0")));
}

} // namespace
} // namespace quayvale::economy
