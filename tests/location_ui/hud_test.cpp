#include "cargo/cranes/crane.h"
#include "driver/game_probe.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "economy/idle_gains/idle_gains.h"
#include "engine/input/key_code.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "location_ui/feedback/floating_message_overlay.h"
#include "location_ui/feedback/floating_message_views.h"
#include "location_ui/hud/hud_context.h"
#include "location_ui/overlays/banners_context.h"
#include "location_ui/overlays/unlock_button_overlay.h"
#include "playfield/camera/camera.h"
#include "playfield/location/location_context_facade.h"
#include "shell/app/app_signals.h"
#include "shell/gui/gui_controllers.h"
#include "shell/services/ads/ads_provider.h"
#include "state/boosters/booster_signals.h"
#include "state/model/currency.h"
#include "state/model/enumerations.h"
#include "state/offers/price_formatter.h"
#include "support/built_up_test.h"

namespace quayvale::location_ui {

namespace {

using economy::BoosterSequenceStep;
using state::BoosterType;
using state::CurrencySourceContext;

class Hud : public test::BuiltUpTest {
protected:
    void Pay(std::int64_t amount, float x, CurrencySourceContext source = CurrencySourceContext::CargoTransferManual) {
        Payouts().ScheduleCurrencyFloatinMessage({"SC", amount}, {x, 0, 14}, source);
    }

    /// Where the elements of this name that the location's screens show are.
    std::vector<Rect> ShownNamed(std::string_view name) const {
        std::vector<Rect> shown;
        for (RectTransform* element : Location().GetContextView().GetComponentsInChildren<RectTransform>()) {
            if (element->Object().Name() == name && !IsFadedOut(element->Object())) {
                shown.push_back(element->ScreenRect());
            }
        }
        return shown;
    }

    /// The prices, the markers to tap and the amount of reputation on its way to the HUD.
    std::vector<Rect> ShownObstacles() const {
        std::vector<Rect> shown = ShownNamed("Issue marker");
        std::ranges::copy(ShownNamed("Teaser button"), std::back_inserter(shown));
        if (RectTransform* gain = FindVisibleElement("Reputation gain")) {
            shown.push_back(gain->ScreenRect());
        }
        for (const ContextHolder* holder : Location().GetContextView().GetComponentsInChildren<ContextHolder>()) {
            auto& price = holder->Object().RequireComponent<RectTransform>();
            if (holder->ContextAs<ButtonContext>() && price.Opacity() > 0) {
                shown.push_back(price.ScreenRect());
            }
        }
        return shown;
    }

    /// The rows and buttons of the HUD at the top and the bottom of the screen, which are drawn over the payouts.
    std::vector<Rect> ShownHud() const {
        std::vector<Rect> shown;
        for (const char* name : {"Coins", "Gems", "IdleRate", "Settings", "Companies", "CargoIssue", "Boost", "Rainbow",
                                 "Objectives", "Reputation", "WorldMap"}) {
            std::ranges::copy(ShownNamed(name), std::back_inserter(shown));
        }
        return shown;
    }

    SceneObject& Camera() const { return Get<playfield::ICameraController>().GetCurrentCamera()->Object(); }

    /// The point at the lanes' depth that the camera shows at this distance from the left of the screen.
    Vec3 AtScreenX(float x) const {
        const auto& camera = Get<playfield::ICameraController>();
        float left = Camera().Position().x - 300;
        float right = Camera().Position().x + 300;
        for (int step = 0; step < 40; ++step) {
            const float middle = (left + right) / 2;
            (camera.WorldToScreenSpace({middle, 0, 14}).x < x ? left : right) = middle;
        }
        return {left, 0, 14};
    }

    /// Follows the messages on screen for this long, the camera moving on by this much in each frame, and fails in
    /// every frame in which one is cut at an edge, lies under the HUD, or covers another, a price or a marker.
    void FollowThePayouts(double seconds, float drift) {
        const Rect safe = Application::Current().SafeArea();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Camera().SetPosition(Camera().Position() + Vec3(drift, 0, 0));
            Player().RunFrames(1);
            EXPECT_THAT(CutByTheScreenEdge({"FloatingMessageOverlayMV"}), testing::IsEmpty());
            const std::vector<Rect> now = ShownPayouts();
            const std::vector<Rect> obstacles = ShownObstacles();
            const std::vector<Rect> hud = ShownHud();
            for (auto payout = now.begin(); payout != now.end(); ++payout) {
                const Rect& place = *payout;
                EXPECT_TRUE(safe.Contains(place.min) && safe.Contains(place.max)) << "a payout is cut at an edge";
                for (auto other = std::next(payout); other != now.end(); ++other) {
                    EXPECT_FALSE(test::Covers(place, *other)) << "two payouts cover each other";
                }
                for (const Rect& obstacle : obstacles) {
                    EXPECT_FALSE(test::Covers(place, obstacle)) << "a payout covers a price, a marker or reputation";
                }
                for (const Rect& element : hud) {
                    EXPECT_FALSE(test::Covers(place, element)) << "a payout passes under the HUD";
                }
            }
        }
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
    EXPECT_TRUE(Sees("4321") && Sees("87") && Sees("×2"));

    Player().Wait(4);
    EXPECT_TRUE(Sees("×3.25"));
    Player().Wait(3);
    EXPECT_FALSE(Sees("×3.25"));
}

TEST_F(Hud, ReputationFillsTheGaugesEverywhereButIsAnnouncedOnlyWhereThePlayerIs) {
    const auto shownGains = [&](int location) {
        const auto& gains = ContextOf<HudContext>(location).ReputationGains;
        return std::ranges::count_if(gains, [](const auto& gain) { return gain->IsShown(); });
    };
    Boot();
    Give(5);
    Give(1, "CA");
    EXPECT_EQ(shownGains(0), 1);
    EXPECT_EQ(ContextOf<HudContext>(1).ReputationGains.Count(), 0);
    EXPECT_GT(ContextOf<HudContext>(1).Companies[0]->ReputationProgressNextReward(), 0);

    // The notice that leaves has the next one readied, switched off, and the next gain is shown in it.
    Player().Wait(3);
    ASSERT_EQ(ContextOf<HudContext>(0).ReputationGains.Count(), 1);
    const auto ready = ContextOf<HudContext>(0).ReputationGains[0];
    EXPECT_EQ(shownGains(0), 0);
    const auto holders = Location().GetContextView().GetComponentsInChildren<ContextHolder>(Inactive::Include);
    const auto view = std::ranges::find(holders, ready, [](const ContextHolder* holder) { return holder->Context(); });
    ASSERT_NE(view, holders.end());
    EXPECT_FALSE((*view)->Object().IsActiveInHierarchy());
    Give(2, "CB");
    ASSERT_EQ(ContextOf<HudContext>(0).ReputationGains.Count(), 1);
    EXPECT_EQ(ContextOf<HudContext>(0).ReputationGains[0], ready);
    EXPECT_TRUE(ready->IsShown() && ready->GainAmount() == 2);
    Player().RunFrames(3);
    EXPECT_NE(FindVisibleElement("Reputation gain"), nullptr);
}

TEST_F(Hud, ALocationComesBackToTheBalancesAndIdleRateThatChangedWhileItWasHidden) {
    Boot();
    for (const char* company : {"CA", "CB", "CC", "CD"}) {
        Give(1'000'000, company);
    }
    Give(4321);
    const auto show = [&](int location) {
        Get<shell::SwitchToLocationContextSignal>().Dispatch(location);
        Player().Wait(6);
        ASSERT_EQ(driver::ShownLocation(), location);
    };
    const auto idleRate = [&] {
        return state::ShortFormNotationPriceFormatter().Format(
                   Get<economy::IIdleGainsController>().SoftCurrencyPerMinute()) +
               "/min";
    };
    show(1);
    const std::string coins = state::ShortFormNotationPriceFormatter().Format(Balance());
    EXPECT_TRUE(Sees(coins)) << coins;
    const std::string rateBefore = idleRate();
    EXPECT_TRUE(Sees(rateBefore)) << rateBefore;

    // Every location's HUD shows the income of the whole game, which a purchase here changes.
    BuyFrom(Yard(1).Crane());
    Player().Wait(1);
    ASSERT_NE(idleRate(), rateBefore);
    EXPECT_TRUE(Sees(idleRate())) << idleRate();
    Give(87, "HC");
    Give(1000);
    show(0);
    for (const std::int64_t balance : {Balance(), Balance("HC")}) {
        const std::string shown = state::ShortFormNotationPriceFormatter().Format(balance);
        EXPECT_TRUE(Sees(shown)) << shown;
    }
    EXPECT_TRUE(Sees(idleRate())) << idleRate();
}

TEST_F(Hud, EscapeClosesAMenuFirstAndOnlyThenAsksToQuit) {
    Boot();
    int quitRequests = 0;
    Get<shell::RequestApplicationQuitSignal>().AddListener(this, [&] { ++quitRequests; });
    PressAndSettle("Settings");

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
    for (const Vec2 size : ScreenShapes) {
        host.screenSize = size;
        Player().Wait(0.6);
        for (const char* button : {"Settings", "Boost"}) {
            PressAndSettle(button);
            EXPECT_TRUE(Get<shell::IMenuGuiController>().HasActiveMenu()) << button << " at " << size.x;
            EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
            PressAndSettle("Close");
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
    EXPECT_TRUE(Payouts().Object().GetComponentsInChildren<FloatingMessageViewComposite>().empty());
}

// A payout whose time is up waits unseen for the next of its look, which it shows frame by frame as the first was
// shown: at the same places, and a full train's bar shining again.
TEST_F(Hud, APayoutsViewIsShownAgainForTheNextOfItsLookAsItWasTheFirstTime) {
    Boot();
    Player().Wait(0.6);
    const Vec3 point = AtScreenX(0.5f * Application::Current().ScreenSize().x);
    struct Watched {
        /// Where it stands and how far its shine has swept, in each frame until it has gone.
        std::vector<std::pair<std::vector<Rect>, float>> frames;
        Handle<FloatingMessageViewComposite> view;
    };
    const auto watch = [&](const std::function<void()>& pay) {
        pay();
        Watched watched;
        for (int frame = 0; frame < 120; ++frame) {
            Player().RunFrames(1);
            float shine = 0;
            for (FloatingMessageViewComposite* message :
                 Payouts().Object().GetComponentsInChildren<FloatingMessageViewComposite>()) {
                watched.view = message;
                const FloatingMessageViewBase& shown = test::Found(message->ShownView(), "the payout's look");
                if (const auto* effect = shown.Object().GetComponent<ShinyEffect>()) {
                    shine = effect->location;
                }
            }
            watched.frames.emplace_back(ShownPayouts(), shine);
        }
        EXPECT_THAT(ShownPayouts(), testing::IsEmpty());
        return watched;
    };
    const auto payout = [&] { Pay(701, point.x); };
    const auto fullTrain = [&] {
        Payouts().SpawnCargoReceivedFloatingMessage({"CA", 35'400}, point, CurrencySourceContext::TrainReward,
                                                    {0.5f, 1});
    };
    const auto shownTwice = [&](const std::function<void()>& pay) {
        const Watched first = watch(pay);
        const Watched again = watch(pay);
        EXPECT_EQ(again.frames, first.frames);
        EXPECT_TRUE(first.view && first.view == again.view) << "the second is shown by the first one's view";
        return first;
    };
    shownTwice(payout);
    const Watched train = shownTwice(fullTrain);
    EXPECT_TRUE(std::ranges::any_of(train.frames, [](const auto& frame) { return frame.second > 0; }));
}

// A location's payouts come in few amounts, neighbouring wagons' alike: of the views that wait, one that showed the
// same amount before shows it again, though another came to wait before it.
TEST_F(Hud, APayoutIsShownAgainByAViewThatShowedItsAmount) {
    Boot();
    const auto shownBy = [&] {
        std::map<std::string, Handle<FloatingMessageViewComposite>> views;
        for (FloatingMessageViewComposite* message :
             Payouts().Object().GetComponentsInChildren<FloatingMessageViewComposite>()) {
            const FloatingMessageViewBase& shown = test::Found(message->ShownView(), "the payout's look");
            views[test::Found(shown.Object().GetComponentInChildren<Text>(), "its amount").GetText()] = message;
        }
        return views;
    };
    Pay(701, 12);
    Player().Wait(0.5);
    Pay(702, 16);
    Player().RunFrames(1);
    const auto first = shownBy();
    ASSERT_EQ(first.size(), 2u);
    Player().Wait(2);
    ASSERT_TRUE(shownBy().empty());
    Pay(702, 14);
    Player().RunFrames(1);
    const auto again = shownBy();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again.begin()->first, "+702");
    EXPECT_EQ(again.begin()->second.Get(), first.at("+702").Get());
}

// The first payouts of a location come while the player plays, several in one frame: their views are built ahead, a
// little in each frame, and those shown first are views that waited, built in no frame that shows one.
TEST_F(Hud, TheFirstPayoutsAreShownByViewsBuiltAhead) {
    Boot();
    Player().Wait(3);
    const auto waiting = [](std::string_view look) {
        std::vector<const SceneObject*> copies;
        for (const SceneObject* root : Scene::Current().Roots()) {
            for (const SceneObject* copy :
                 root->Name() == "Spares" ? root->Children() : std::span<SceneObject* const>()) {
                if (copy->Name() == look) {
                    copies.push_back(copy);
                }
            }
        }
        return copies;
    };
    const std::vector<const SceneObject*> payouts = waiting("FloatingMessage");
    ASSERT_EQ(payouts.size(), 4u);
    EXPECT_EQ(waiting("FloatingWagonMessage").size(), 2u);

    for (int wagon = 0; wagon < 4; ++wagon) {
        Pay(900 + wagon, 12.0f + 1.5f * static_cast<float>(wagon), CurrencySourceContext::TrainReward);
    }
    Player().RunFrames(1);
    const std::vector<FloatingMessageViewComposite*> shown =
        Payouts().Object().GetComponentsInChildren<FloatingMessageViewComposite>();
    ASSERT_EQ(shown.size(), 4u);
    for (const FloatingMessageViewComposite* message : shown) {
        EXPECT_THAT(payouts, testing::Contains(&message->Object())) << "a payout was built in the frame that shows it";
    }
    EXPECT_EQ(ShownPayouts().size(), 4u);
}

// Neighbouring wagons pay at once, each at a spot of its own: the amounts must not run into one another.
TEST_F(Hud, PayoutsThatWouldCoverEachOtherAreStackedAndShownAtOnce) {
    Boot();
    for (int wagon = 0; wagon < 4; ++wagon) {
        Pay(6'200'000'000 + wagon, 12.0f + 1.5f * static_cast<float>(wagon), CurrencySourceContext::TrainReward);
    }
    Player().Wait(0.1);
    const std::vector<Rect> shown = ShownPayouts();
    ASSERT_EQ(shown.size(), 4u) << "each is seen at once";
    EXPECT_THAT(Covered(), testing::IsEmpty());
}

// The widest amount in every look, where the playfield meets either edge of the screen and beyond it, while the camera
// moves on. Those whose point is on screen are read whole; those whose point is beyond an edge are not held at it.
TEST_F(Hud, EveryPayoutIsReadWholeAtEitherEdgeOfScreensOfEveryShape) {
    Boot();
    const state::Currency widest{"SC", std::numeric_limits<std::int64_t>::max()};
    float drift = 0.02f;
    for (const Vec2 size : ScreenShapes) {
        host.screenSize = size;
        Player().Wait(0.6);
        for (const CurrencySourceContext source :
             {CurrencySourceContext::CargoTransferManual, CurrencySourceContext::CargoSpecialTransferADBoosted,
              CurrencySourceContext::TrainReward}) {
            for (const float x : {-0.2f * size.x, 0.1f * size.x, 0.9f * size.x, 1.2f * size.x}) {
                Payouts().ScheduleCurrencyFloatinMessage(widest, AtScreenX(x), source);
            }
            Player().RunFrames(1);
            EXPECT_EQ(ShownPayouts().size(), 2u) << "the two whose point is on screen, at " << size.x;
            EXPECT_TRUE(Sees(fmt::format("+{}", widest.Value)));
            Payouts().SpawnCargoReceivedFloatingMessage(widest, AtScreenX(size.x) + ForwardAxis, source, {0.5f, 1});
            FollowThePayouts(1.8, drift = -drift);
        }
    }
}

// A payout is shown only while the point that pays it is on screen: it goes in the frame in which the view leaves that
// point, and comes back in the frame in which the view returns, whether it rises or stands still.
TEST_F(Hud, APayoutGoesAsSoonAsTheViewLeavesItsPointAndComesBackWithIt) {
    Boot();
    Player().Wait(0.6);
    const float width = Application::Current().ScreenSize().x;
    const Vec3 point = AtScreenX(0.1f * width);
    const Vec3 away = AtScreenX(0.6f * width) - point;
    Payouts().SpawnCargoReceivedFloatingMessage({"CA", 35'400}, point, CurrencySourceContext::TrainReward,
                                                {0.25f, 0.5f});
    Pay(19, point.x, CurrencySourceContext::CargoTransferAutomatic);
    Player().RunFrames(2);
    ASSERT_EQ(ShownPayouts().size(), 2u);
    const Vec3 start = Camera().Position();
    Camera().SetPosition(start + away);
    Player().RunFrames(1);
    EXPECT_THAT(ShownPayouts(), testing::IsEmpty());
    Camera().SetPosition(start);
    Player().RunFrames(1);
    EXPECT_EQ(ShownPayouts().size(), 2u);
}

// While the player drags the view, a payout that stands still over its point is drawn over it in every frame.
TEST_F(Hud, APayoutFollowsItsPointInEveryFrameOfADragOfTheView) {
    Boot();
    Player().Wait(0.6);
    const Vec2 size = Application::Current().ScreenSize();
    const Vec3 point = AtScreenX(0.5f * size.x);
    Payouts().SpawnCargoReceivedFloatingMessage({"CA", 35'400}, point, CurrencySourceContext::TrainReward,
                                                {0.25f, 0.5f});
    Player().RunFrames(1);
    const SceneObject& payout =
        test::Found(Payouts().Object().GetComponentInChildren<FloatingMessageViewBase>(), "a payout").Object();
    const auto& camera = Get<playfield::ICameraController>();
    const float before = camera.WorldToScreenSpace(point).x;
    Player().PointerDown({420, 190});
    for (int frame = 1; frame <= 20; ++frame) {
        Player().PointerMove({420 - 8 * static_cast<float>(frame), 190}, 1 / 60.0);
        // It hangs a little above its point, where the view draws it a little apart; a frame late, it would be 8
        // behind.
        EXPECT_NEAR(payout.Position().x, camera.WorldToScreenSpace(point).x, 2) << "in frame " << frame;
    }
    Player().PointerUp();
    EXPECT_GT(std::abs(camera.WorldToScreenSpace(point).x - before), 20) << "the view has moved";
}

// A payout rises into a price and into a train's reputation that stands still over its cabin: it passes above them.
TEST_F(Hud, PayoutsThatMeetAfterTheyAppearNeverCoverEachOtherOrAPrice) {
    Boot();
    Player().Wait(1);
    const Vec3 price = ContextOf<UnlockButtonContext>().ButtonContexts.at(0)->UnlockOverlayWorldSpacePosition;
    const Vec3 cabin = price + Vec3(4, 0, 0);
    for (const Vec2 size : ScreenShapes) {
        host.screenSize = size;
        Player().Wait(0.6);
        Payouts().SpawnCargoReceivedFloatingMessage({"CA", 35'400}, cabin, CurrencySourceContext::TrainReward,
                                                    {0.25f, 0.5f});
        Payouts().ScheduleCurrencyFloatinMessage({"SC", 19}, price - 1.5f * UpAxis,
                                                 CurrencySourceContext::CargoTransferAutomatic);
        Payouts().ScheduleCurrencyFloatinMessage({"SC", 6'200'000'000}, cabin - 1.5f * UpAxis,
                                                 CurrencySourceContext::TrainReward);
        Player().RunFrames(1);
        const std::vector<Rect> starts = ShownPayouts();
        ASSERT_EQ(starts.size(), 3u);
        FollowThePayouts(1.6, 0);
        const std::vector<Rect> ends = ShownPayouts();
        ASSERT_EQ(ends.size(), 2u) << "the reputation has gone";
        EXPECT_GE(ends[0].min.y, ShownObstacles().at(0).max.y) << "the payout of 19 has passed its price";
        EXPECT_GE(ends[1].min.y, starts[0].max.y) << "the train's payout has passed its reputation";
        Player().Wait(1);
    }
}

// The reputation that a train earns drifts from the playfield to its gauge on the HUD, over what the trains pay.
TEST_F(Hud, PayoutsKeepClearOfTheReputationOnItsWayToTheHud) {
    Boot();
    for (const Vec2 size : ScreenShapes) {
        host.screenSize = size;
        Player().Wait(0.6);
        Give(35'400, "CA");
        Player().RunFrames(3);
        RectTransform* gain = FindVisibleElement("Reputation gain");
        ASSERT_NE(gain, nullptr);
        const Rect start = gain->ScreenRect();
        for (const float below : {10.0f, 40.0f, 80.0f}) {
            Payouts().ScheduleCurrencyFloatinMessage({"SC", 6'200'000'000},
                                                     OnGround({start.Centre().x, start.min.y - below}),
                                                     CurrencySourceContext::TrainReward);
        }
        Player().RunFrames(1);
        EXPECT_EQ(ShownPayouts().size(), 3u) << "every payout finds room beside the reputation at " << size.x;
        FollowThePayouts(1.6, 0);
        Player().Wait(1);
    }
}

// Payouts appear under each row and button of the HUD, at the top of the screen and at the bottom, near the top of the
// screen, and in a stack at the right edge.
TEST_F(Hud, EveryPayoutStaysWithinTheRoomThatTheHudLeaves) {
    Boot();
    for (const Vec2 size : ScreenShapes) {
        host.screenSize = size;
        Player().Wait(0.6);
        for (int wagon = 0; wagon < 4; ++wagon) {
            Payouts().ScheduleCurrencyFloatinMessage({"SC", 6'200'000'000},
                                                     AtScreenX(0.98f * size.x) - Vec3(0.6f * wagon, 0, 0),
                                                     CurrencySourceContext::TrainReward);
        }
        for (const Rect& element : ShownHud()) {
            Payouts().ScheduleCurrencyFloatinMessage({"SC", 207'000}, OnGround({element.Centre().x, element.min.y}),
                                                     CurrencySourceContext::TrainReward);
        }
        Payouts().ScheduleCurrencyFloatinMessage({"SC", 207'000}, OnGround({0.5f * size.x, 0.9f * size.y}),
                                                 CurrencySourceContext::TrainReward);
        Player().RunFrames(1);
        EXPECT_EQ(ShownPayouts().size(), ShownHud().size() + 5) << "every payout finds room at " << size.x;
        FollowThePayouts(1.8, 0);
        Player().Wait(1);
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
    PressAndSettle("Investor");
    PressAndSettle("Close");
    Player().Wait(6);
    EXPECT_TRUE(Shows("ChanceBooster"));
    EXPECT_FALSE(Shows("Investor"));
}

TEST_F(Hud, ABannerOfferedAgainWhileItIsShownWaitsFromItsLatestShowing) {
    SetColumn("Booster_Sequence_Config", "IgnoringMaxTime", {"4"});
    BootAndSettle();
    const auto& banners = ContextOf<BannersContext>();
    int finished = 0;
    Trackable listener;
    Get<economy::BoosterBannerFinishedSignal>().AddListener(&listener, [&](BoosterSequenceStep) { ++finished; });

    Offer(BoosterSequenceStep::Investor);
    Player().Wait(3);
    Offer(BoosterSequenceStep::Investor);
    Player().Wait(2);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(banners.InvestorBannerActive && !banners.PlaySlideOutAnimationInvestor);
    Player().Wait(2.5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(banners.PlaySlideOutAnimationInvestor);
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

    PressAndSettle("ValueMultiplier");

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
    PressAndSettle("CloseVideo");
    EXPECT_TRUE(Get<playfield::ILocationContextFacade>().IsActive());
    EXPECT_FALSE(Get<shell::IMenuGuiController>().HasActiveMenu());

    Get<shell::IAdsProvider>().ShowRV(shell::RVContext::None, note);
    Player().WaitUntil([&] { return results.size() == 2; }, 60);
    EXPECT_THAT(results, testing::ElementsAre(shell::RVResult::Failed, shell::RVResult::Success));
}

} // namespace

} // namespace quayvale::location_ui
