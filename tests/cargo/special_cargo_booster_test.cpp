/*
 * Opens the booster menus by signal, as a banner would, and plays their videos through the
 * simulated player. The fixture writes the booster values into the sheet, boots the game and then
 * records in "finished" each banner turn that ends. The tests compare that record, the boost
 * multipliers and the list of active boosters before and after a video is watched, closed early or
 * not started.
 */
#include "cargo/rewards/special_cargo_booster_signals.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "state/boosters/booster_controller.h"
#include "state/model/feature_states.h"
#include "support/built_up_test.h"

namespace quayvale::cargo {
namespace {

using economy::BoosterSequenceStep;
using state::BoosterType;

class SpecialCargoBoosterTest : public test::BuiltUpTest {
protected:
    SpecialCargoBoosterTest() {
        // This value is added to one: 0.07 shows as 7% in the menu and gives a factor of 1.07. The
        // multiplier of 3 below is the whole factor.
        SetColumn("Booster_Sequence_Config", "MarkedCargoChanceBoosterValue", {"0.07"});
        SetColumn("Booster_Sequence_Config", "MarkedCargoChanceBoosterSeconds", {"20"});
        SetColumn("Booster_Sequence_Config", "MarkedCargoValueMultiplierValue", {"3"});
        Boot();
        Get<economy::BoosterBannerFinishedSignal>().AddListener(
            this, [this](BoosterSequenceStep step) { finished.push_back(step); });
    }

    float Multiplier(BoosterType type) const { return Get<state::IBoosterController>().BoostValue(1.0f, type); }

    // The grant is recognised by a multiplier above 1, so the type must not be boosted already, or
    // the wait would end before the video does.
    void WatchVideo(BoosterType granted) {
        Player().Press("WatchAds");
        ASSERT_TRUE(Player().WaitUntil([&] { return Multiplier(granted) > 1; }, 60));
    }

    std::vector<BoosterSequenceStep> finished;
};

TEST_F(SpecialCargoBoosterTest, TheBannersTurnLastsAsLongAsTheBoosterFromItsVideo) {
    Get<OpenMarkedCargoChanceBoosterMenuSignal>().Dispatch();
    Player().Wait(1);
    EXPECT_TRUE(Sees(" 7% "));
    WatchVideo(BoosterType::MarkedCargoChance);
    EXPECT_FLOAT_EQ(Multiplier(BoosterType::MarkedCargoChance), 1.07f);
    // The booster lasts 20 seconds. After 15 the menu is gone but the turn still runs; 6 more make
    // 21, just past the end.
    Player().Wait(15);
    EXPECT_FALSE(Sees(" 7% "));
    EXPECT_THAT(finished, testing::IsEmpty());
    Player().Wait(6);
    EXPECT_THAT(finished, testing::ElementsAre(BoosterSequenceStep::MarkedCargoChanceBooster));
}

TEST_F(SpecialCargoBoosterTest, ClosingWithoutAVideoEndsTheTurnAndWatchingMultipliesGems) {
    Get<OpenMarkedCargoValueMultiplierMenuSignal>().Dispatch();
    Player().Wait(1);
    Player().Press("Close");
    EXPECT_THAT(finished, testing::ElementsAre(BoosterSequenceStep::MarkedCargoValueMultiplier));

    Get<OpenMarkedCargoValueMultiplierMenuSignal>().Dispatch();
    Player().Wait(1);
    WatchVideo(BoosterType::HardCurrency);
    EXPECT_EQ(Multiplier(BoosterType::HardCurrency), 3);
}

TEST_F(SpecialCargoBoosterTest, AVideoClosedEarlyGrantsNoBoosterAndOneWatchedToItsEndGrantsOne) {
    struct Offer {
        std::function<void()> open;
        BoosterType granted;
    };
    const Offer offers[] = {
        {[&] { Get<OpenMarkedCargoChanceBoosterMenuSignal>().Dispatch(); }, BoosterType::MarkedCargoChance},
        {[&] { Get<OpenMarkedCargoValueMultiplierMenuSignal>().Dispatch(); }, BoosterType::HardCurrency},
        {[&] { Get<economy::OpenRainbowBoosterMenuSignal>().Dispatch(); }, BoosterType::RainbowBooster},
    };
    // Counts boosters instead of reading the multiplier, because a second grant queued behind the
    // first need not change the multiplier.
    const auto granted = [&](BoosterType type) {
        return std::ranges::count(Get<state::IBoosterController>().ActiveBoosterModels(), type,
                                  [](const state::BoosterModel& booster) { return booster.State->BoosterType; });
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(EnumName(offer.granted));
        offer.open();
        Player().Wait(1);
        Player().Press("WatchAds");
        // One second lets the video start but not finish, so Escape breaks it off. The wait after
        // it gives a wrong grant time to appear before the count is taken.
        Player().Wait(1);
        Player().Key(KeyCode::Escape);
        Player().Wait(2);
        EXPECT_EQ(granted(offer.granted), 0);

        offer.open();
        Player().Wait(1);
        Player().Press("WatchAds");
        ASSERT_TRUE(Player().WaitUntil([&] { return granted(offer.granted) > 0; }, 60));
        // The wait above ends at the first grant. These two seconds leave room for a second one,
        // which would make the count 2.
        Player().Wait(2);
        EXPECT_EQ(granted(offer.granted), 1);
    }
}

} // namespace
} // namespace quayvale::cargo
