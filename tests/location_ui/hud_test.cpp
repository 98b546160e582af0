#include "economy/boosters/booster_sequence_signals.h"
#include "engine/input/key_code.h"
#include "engine/ui/ui_queries.h"
#include "location_ui/feedback/floating_message_overlay.h"
#include "location_ui/feedback/floating_message_views.h"
#include "location_ui/hud/hud_context.h"
#include "location_ui/overlays/banners_context.h"
#include "location_ui/screen_test.h"
#include "playfield/location/location_context_facade.h"
#include "shell/app/app_signals.h"
#include "shell/gui/gui_controllers.h"
#include "shell/services/ads/ads_provider.h"
#include "state/boosters/booster_signals.h"
#include "state/model/currency.h"
#include "state/model/enumerations.h"

namespace quayvale::location_ui {

namespace {

using economy::BoosterSequenceStep;
using state::BoosterType;
using state::CurrencySourceContext;

class Hud : public test::ScreenTest {
protected:
    void StartBooster(BoosterType type, double multiplier, double seconds) {
        Get<state::AddBoosterSignal>().Dispatch(multiplier, SecondsToTicks(seconds), type);
        Get<state::ActivateBoosterSignal>().Dispatch(multiplier, type);
        Player().RunFrames(2);
    }

    FloatingMessageOverlayMV& Messages() {
        return *Location().GetContextView().GetComponentInChildren<FloatingMessageOverlayMV>();
    }

    void Pay(std::int64_t amount, float x, CurrencySourceContext source = CurrencySourceContext::CargoTransferManual) {
        Messages().ScheduleCurrencyFloatinMessage({"SC", amount}, {x, 0, 14}, source);
    }

    /// The special-cargo banners are withdrawn at launch, which would hide one that is offered within that second.
    void BootAndSettle() {
        Boot();
        Player().Wait(1.5);
    }

    void Offer(BoosterSequenceStep step) {
        Get<economy::ShowBannerButtonSignal>().Dispatch(step);
        Player().Wait(0.6);
    }
};

TEST_F(Hud, ShowsTheBalancesAndTheFirstBoosterOfAKindWhileItRuns) {
    Boot();
    Give(4321);
    Give(87, "HC");
    StartBooster(BoosterType::SoftCurrency, 2, 3);
    StartBooster(BoosterType::SoftCurrency, 3.25, 3);
    EXPECT_TRUE(Sees("4321") && Sees("87") && Sees("x2.0"));

    Player().Wait(4);
    EXPECT_TRUE(Sees("x3.3"));
    Player().Wait(3);
    EXPECT_FALSE(Sees("x3.3"));
}

TEST_F(Hud, ReputationFillsTheGaugesEverywhereButIsAnnouncedOnlyWhereThePlayerIs) {
    Boot();
    Give(5);
    Give(1, "CA");
    EXPECT_EQ(ContextOf<HudContext>(0).ReputationGains.Count(), 1);
    EXPECT_EQ(ContextOf<HudContext>(1).ReputationGains.Count(), 0);
    EXPECT_GT(ContextOf<HudContext>(1).Companies[0]->ReputationProgressNextReward(), 0);

    Player().Wait(3);
    EXPECT_TRUE(ContextOf<HudContext>(0).ReputationGains.IsEmpty());
}

TEST_F(Hud, EscapeClosesAMenuFirstAndOnlyThenAsksToQuit) {
    Boot();
    int quitRequests = 0;
    Get<shell::RequestApplicationQuitSignal>().AddListener(this, [&] { ++quitRequests; });
    Press("Settings");

    Player().Key(KeyCode::Escape);
    EXPECT_FALSE(Shows("Music"));
    EXPECT_EQ(quitRequests, 0);
    Player().Key(KeyCode::Escape);
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(Hud, ItsButtonsWorkAndItsTextsFitOnScreensOfEveryShape) {
    Boot();
    Give(std::numeric_limits<std::int64_t>::max());
    Give(999'999, "HC");
    Get<economy::ShowHcSponsorButtonSignal>().Dispatch();
    for (const Vec2 size : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        host.screenSize = size;
        Player().Wait(0.6);
        for (const char* button : {"Settings", "Boost"}) {
            Press(button);
            EXPECT_TRUE(Get<shell::IMenuGuiController>().HasActiveMenu()) << button << " at " << size.x;
            EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
            Press("Close");
        }
    }
}

TEST_F(Hud, PayoutsAtOneSpotComeASecondApartAndOneOfNothingOnlyTakesItsTurn) {
    Boot();
    Pay(701, 13.1f);
    Pay(0, 13.2f);
    Pay(702, 13.4f);
    Pay(703, 13.6f);
    Pay(704, 9, CurrencySourceContext::DevAdded);

    Player().Wait(0.1);
    EXPECT_TRUE(Sees("+701") && Sees("+703"));
    EXPECT_FALSE(Sees("+704"));
    Player().Wait(1.8);
    EXPECT_FALSE(Sees("+701") || Sees("+0") || Sees("+702"));
    Player().Wait(0.3);
    EXPECT_TRUE(Sees("+702"));
    Player().Wait(2);
    EXPECT_TRUE(Messages().Object().GetComponentsInChildren<FloatingMessageViewComposite>().empty());
}

// Neighbouring wagons pay at once, each at a spot of its own: the amounts must not run into one another.
TEST_F(Hud, PayoutsThatWouldCoverEachOtherAreStackedAndShownAtOnce) {
    Boot();
    for (int wagon = 0; wagon < 4; ++wagon) {
        Pay(6'200'000'000 + wagon, 12.0f + 1.5f * static_cast<float>(wagon), CurrencySourceContext::TrainReward);
    }
    Player().Wait(0.1);
    std::vector<Rect> shown;
    for (const FloatingMessageViewComposite* message :
         Messages().Object().GetComponentsInChildren<FloatingMessageViewComposite>()) {
        shown.push_back(message->ShownView()->ScreenRect());
    }
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(shown[i].Overlaps(shown[j])) << i << " and " << j;
        }
    }
}

TEST_F(Hud, AnIgnoredBannerSlidesOutUnlessAnOfferWasOpened) {
    SetColumn("Booster_Sequence_Config", "IgnoringMaxTime", {"4"});
    BootAndSettle();
    const auto& banners = ContextOf<BannersContext>();

    Offer(BoosterSequenceStep::MarkedCargoChanceBooster);
    Player().Wait(3.6);
    EXPECT_TRUE(banners.PlaySlideOutAnimationMarkedCargoChanceBooster && banners.MarkedCargoChanceBoosterBannerActive);
    Player().Wait(1);
    EXPECT_FALSE(banners.MarkedCargoChanceBoosterBannerActive);

    Offer(BoosterSequenceStep::MarkedCargoChanceBooster);
    Offer(BoosterSequenceStep::Investor);
    Press("Investor");
    Press("Close");
    Player().Wait(6);
    EXPECT_TRUE(Shows("ChanceBooster"));
    EXPECT_FALSE(Shows("Investor"));
}

TEST_F(Hud, WithoutATimeForIgnoringABannerStays) {
    SetColumn("Booster_Sequence_Config", "IgnoringMaxTime", {});
    BootAndSettle();
    Offer(BoosterSequenceStep::MarkedCargoChanceBooster);
    Player().Wait(30);
    EXPECT_TRUE(ContextOf<BannersContext>().MarkedCargoChanceBoosterBannerActive);
}

TEST_F(Hud, ABannerWhoseBoosterRunsCountsDownAndCannotBeTapped) {
    BootAndSettle();
    Offer(BoosterSequenceStep::MarkedCargoValueMultiplier);
    StartBooster(BoosterType::HardCurrency, 2, 76.9);
    Player().Wait(0.7);
    Get<economy::BannerBoosterActivatedSignal>().Dispatch(BoosterSequenceStep::MarkedCargoValueMultiplier);

    Press("ValueMultiplier");

    EXPECT_FALSE(Get<shell::IMenuGuiController>().HasActiveMenu());
    EXPECT_TRUE(Sees("1:15"));
}

TEST_F(Hud, AVideoKeepsTapsFromTheGameAndPaysOnlyIfItIsWatchedToItsEnd) {
    Boot();
    std::vector<shell::RVResult> results;
    const shell::RVCallback note(this, [&](shell::RVResult result) { results.push_back(result); });
    const Vec2 mapButton = Player().Require("WorldMap");

    Get<shell::IAdsProvider>().ShowRV(shell::RVContext::None, note);
    Player().Wait(0.5);
    Player().Tap(mapButton);
    Press("CloseVideo");
    EXPECT_TRUE(Get<playfield::ILocationContextFacade>().IsActive());
    EXPECT_FALSE(Get<shell::IMenuGuiController>().HasActiveMenu());

    Get<shell::IAdsProvider>().ShowRV(shell::RVContext::None, note);
    Player().WaitUntil([&] { return results.size() == 2; }, 60);
    EXPECT_THAT(results, testing::ElementsAre(shell::RVResult::Failed, shell::RVResult::Success));
}

} // namespace

} // namespace quayvale::location_ui
