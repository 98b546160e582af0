#include "driver/game_probe.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "economy/objectives/objective_signals.h"
#include "economy/rewards/reward_signals.h"
#include "engine/assets/resources.h"
#include "engine/binding/context_holder.h"
#include "engine/physics/physics.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/world_picture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "location_ui/overlays/lock_contexts.h"
#include "location_ui/overlays/lock_overlay_mediator.h"
#include "location_ui/overlays/progress_bar_view.h"
#include "location_ui/overlays/unlock_button_overlay.h"
#include "playfield/camera/camera.h"
#include "playfield/camera/camera_signals.h"
#include "playfield/location/location_mediator.h"
#include "playfield/segments/inbound_segment.h"
#include "playfield/segments/segment.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/segment_mediator.h"
#include "playfield/segments/segment_signals.h"
#include "playfield/slots/vehicle_slot.h"
#include "playfield/slots/vehicle_slot_view.h"
#include "shell/app/app_signals.h"
#include "shell/gui/view_registry.h"
#include "shell/widgets/label_placement.h"
#include "state/localization/localization.h"
#include "state/model/enumerations.h"
#include "state/model/game_state.h"
#include "state/offers/offer.h"
#include "support/built_up_test.h"

#include <ranges>

namespace quayvale::location_ui {

namespace {

/// The canvases whose elements hang over points of the playfield.
const std::vector<std::string> OverPlayfield = {
    "LockOverlayMV",       "UnlockButtonOverlayMV", "SpecialSpotOverlayMV",  "TeaserOverlayMV",
    "CargoIssueOverlayMV", "CurrencyLoadOverlayMV", "UpgradeArrowOverlayMV", "FloatingMessageOverlayMV"};

class Overlays : public test::BuiltUpTest {
protected:
    /// Stops the camera at every point along the shown location's row, on screens of every shape, and looks at what
    /// hangs over the playfield: none of it may stand cut at an edge. Answers the names of those of these elements
    /// that were seen whole at some stop, at every size.
    std::set<std::string> SweepTheCamera(const std::vector<std::string>& names) {
        const int location = driver::ShownLocation().value();
        std::map<std::string, int> seenAt;
        for (const Vec2 size : ScreenShapes) {
            host.screenSize = size;
            Player().Wait(0.6);
            std::set<std::string> seen;
            for (const float x : AlongTheRow(0.5f, location)) {
                StandCameraAt(x, location);
                Player().RunFrames(2);
                EXPECT_THAT(CutByTheScreenEdge(OverPlayfield), testing::IsEmpty())
                    << "with the camera at " << x << " on " << size.x << "x" << size.y;
                EXPECT_THAT(NumbersCovered(location), testing::IsEmpty())
                    << "with the camera at " << x << " on " << size.x << "x" << size.y;
                for (const std::string& name : names) {
                    if (const RectTransform* element = FindVisibleElement(name); element != nullptr) {
                        seen.insert(name);
                    }
                }
            }
            for (const std::string& name : seen) {
                ++seenAt[name];
            }
        }
        std::set<std::string> everywhere;
        for (const auto& [name, sizes] : seenAt) {
            if (sizes == std::ssize(ScreenShapes)) {
                everywhere.insert(name);
            }
        }
        return everywhere;
    }

    /// What is kept on screen over the playfield, such as a padlock with its condition, a price or a teaser, and covers
    /// the number of a lane, berth or track, each by its name.
    std::vector<std::string> NumbersCovered(int location) {
        std::vector<std::string> covering;
        const std::vector<Rect> numbers = NumbersOnScreen(location);
        for (const shell::LabelPlacement* kept : Scene::Current().FindAll<shell::LabelPlacement>()) {
            const std::optional<Rect> shown = kept->ShownRect();
            if (shown &&
                std::ranges::any_of(numbers, [&](const Rect& number) { return test::Covers(*shown, number); })) {
                // Named by the control within it, if it has one: its own node is seldom named.
                const std::vector<Button*> controls = kept->Object().GetComponentsInChildren<Button>();
                covering.push_back(controls.empty() ? kept->Object().Name() : controls.front()->Object().Name());
            }
        }
        return covering;
    }

    /// Shows the location, and answers its camera once that has come to rest.
    SceneObject& ShowAtRest(int location) {
        Get<shell::SwitchToLocationContextSignal>().Dispatch(location);
        Player().Wait(6);
        return Get<playfield::ICameraController>(location).GetCurrentCamera()->Object();
    }

    const std::vector<std::string> OfferBanners = {"Sponsor", "Investor", "ChanceBooster", "ValueMultiplier"};

    void ShowEveryBanner(int location) {
        Get<economy::ShowHcSponsorButtonSignal>(location).Dispatch();
        for (const auto step :
             {economy::BoosterSequenceStep::Investor, economy::BoosterSequenceStep::MarkedCargoChanceBooster,
              economy::BoosterSequenceStep::MarkedCargoValueMultiplier}) {
            Get<economy::ShowBannerButtonSignal>(location).Dispatch(step);
        }
    }

    /// Where the location's offer banners stand once they have stopped moving, shown anew if need be: a banner leaves
    /// when it has been ignored for a while, and any change of the boosters takes the chance and value banners away.
    std::map<std::string, Rect> EveryBannerAtRest(int location) {
        std::map<std::string, Rect> banners = BannersAtRest();
        for (int attempt = 0; attempt < 3 && banners.size() < OfferBanners.size(); ++attempt) {
            // One that is on its way out is hidden a second later, even if it is shown again before.
            Player().Wait(1.1);
            ShowEveryBanner(location);
            banners = BannersAtRest();
        }
        return banners;
    }

    /// What a test finds the banners to cover at one stop of the camera, each thing in words.
    using BannerCheck = std::function<std::vector<std::string>(int location, const std::map<std::string, Rect>& banners,
                                                               const std::string& where)>;

    /// Shows every offer banner in each location, on screens of every shape, and stops the camera where it rests and
    /// then every `step` along the row, from beyond its start to beyond its end. At each stop every banner must be
    /// there, and `covered` must find nothing under them.
    void SweepTheBanners(float step, const BannerCheck& covered) {
        const int locations = static_cast<int>(Saved().PlayfieldStates.size());
        for (int location = 0; location < locations; ++location) {
            const float resting = ShowAtRest(location).Position().x;
            for (const Vec2 size : ScreenShapes) {
                host.screenSize = size;
                Player().RunFrames(1);
                StandCameraAt(resting, location);
                ShowEveryBanner(location);
                Player().Wait(1);
                const std::string shape = fmt::format("location {} on {}x{}", location, size.x, size.y);
                std::vector<std::string> found;
                const auto lookAtTheBanners = [&](const std::string& where) {
                    const std::map<std::string, Rect> banners = EveryBannerAtRest(location);
                    EXPECT_EQ(banners.size(), OfferBanners.size()) << shape << " with the camera " << where;
                    std::ranges::copy(covered(location, banners, where), std::back_inserter(found));
                };
                lookAtTheBanners("at rest");
                KeepPicture(fmt::format("banners-{}-{}x{}", location, size.x, size.y));
                for (const float x : AlongTheRow(step, location)) {
                    StandCameraAt(x, location);
                    lookAtTheBanners(fmt::format("at {}", x));
                }
                EXPECT_THAT(found, testing::IsEmpty()) << shape;
                // Ignored long enough, the banners leave, to come anew for the next shape.
                Player().Wait(30);
            }
        }
    }

    /// Where the offer banners that can be seen stand, once they have stopped moving: a second is time enough for
    /// them to glide anywhere on screen.
    std::map<std::string, Rect> BannersAtRest() const {
        std::map<std::string, Rect> shown;
        for (int frame = 0; frame < 60; ++frame) {
            Player().RunFrames(1);
            std::map<std::string, Rect> now;
            for (const std::string& name : OfferBanners) {
                if (RectTransform* banner = FindVisibleElement(name)) {
                    now[name] = banner->ScreenRect();
                }
            }
            if (std::exchange(shown, now) == now) {
                return shown;
            }
        }
        ADD_FAILURE() << "the banners are still moving after a second";
        return shown;
    }

    /// The numbers of the location's lanes, berths and tracks that are on screen, in pixels: around the pixels of the
    /// picture that the renderer draws of each.
    std::vector<Rect> NumbersOnScreen(int location) {
        const auto& camera = Get<playfield::ICameraTransformationProvider>(location);
        std::vector<Rect> numbers;
        for (const auto* slot : Get<shell::IViewRegistry>(location).GetViews<playfield::VehicleSlotView>()) {
            WorldText& number = slot->Number();
            const std::optional<Rect> drawn = DrawnPixels(number);
            if (!number.Object().IsActiveInHierarchy() || !drawn) {
                continue;
            }
            std::optional<Rect> box;
            for (const Vec2 corner :
                 {drawn->min, drawn->max, Vec2(drawn->min.x, drawn->max.y), Vec2(drawn->max.x, drawn->min.y)}) {
                const Vec2 point = camera.WorldToScreenSpace(number.Object().TransformPoint({corner, 0}));
                box = box ? box->Union({point, point}) : Rect{point, point};
            }
            if (Rect{{}, host.screenSize}.Overlaps(*box)) {
                numbers.push_back(*box);
            }
        }
        return numbers;
    }

    /// Around the pixels that a world text's picture draws, in its object's units.
    std::optional<Rect> DrawnPixels(WorldText& text) {
        const auto [known, inserted] = _drawn.try_emplace({text.Text(), text.FontSize()});
        if (!inserted) {
            return known->second;
        }
        const auto [bitmap, size] = text.CurrentImage(64 / text.FontSize());
        std::optional<Rect> ink;
        for (int y = 0; bitmap && y < bitmap->height; ++y) {
            for (int x = 0; x < bitmap->width; ++x) {
                if (bitmap->pixels[4 * (y * bitmap->width + x) + 3] != 0) {
                    // The picture is centred on its object, its top row first.
                    const Rect pixel{Vec2(x, bitmap->height - y - 1), Vec2(x + 1, bitmap->height - y)};
                    ink = ink ? ink->Union(pixel) : pixel;
                }
            }
        }
        if (ink) {
            const Vec2 pixels(bitmap->width, bitmap->height);
            ink = Rect{(ink->min / pixels - 0.5f) * size, (ink->max / pixels - 0.5f) * size};
        }
        known->second = ink;
        return ink;
    }

    std::map<std::pair<std::string, float>, std::optional<Rect>> _drawn;

    playfield::ISegment& SegmentAt(int position) {
        return *Get<playfield::ISegmentController>().Segments().at(position);
    }
    LockItemContext& FirstPadlock() { return *Get<LockOverlayMediator>().Context().LockItemContexts.at(0); }

    playfield::IVehicleSlotController& Lanes() { return Yard().VehicleSlotController(); }

    /// The button that sells this offer.
    const ContextHolder* PriceButtonOf(const std::shared_ptr<state::IOffer>& offer) {
        for (const ContextHolder* holder : Location().GetContextView().GetComponentsInChildren<ContextHolder>()) {
            if (const auto button = holder->ContextAs<ButtonContext>(); button && button->Offer == offer) {
                return holder;
            }
        }
        return nullptr;
    }

    /// The middle of the button that sells this offer.
    std::optional<Vec2> ButtonFor(const std::shared_ptr<state::IOffer>& offer) {
        const ContextHolder* button = PriceButtonOf(offer);
        return button != nullptr ? std::optional(Vec2(button->Object().Position())) : std::nullopt;
    }

    /// What that button shows as its first price.
    std::string PriceShownFor(const std::shared_ptr<state::IOffer>& offer) {
        const ContextHolder& button = test::Found(PriceButtonOf(offer), "the offer's button");
        return test::Found(button.Object().GetComponentInChildren<Text>(), "the price").PlainText();
    }
};

// Each purchase brings the next lane's button, up to the last lane, from the copies kept ready as buttons come and go:
// each says its own price and buys its own lane.
TEST_F(Overlays, APriceButtonBuysItsLaneOnceThePlayerCanPayAndThenGoes) {
    Boot();
    Player().Wait(0.5);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const std::shared_ptr<state::IOffer> offer = Lanes().Offers().at(0);
        const std::int64_t price = offer->RequiredCurrencies().at(0).Value;
        const int lanesBefore = Lanes().UnlockedSlotCount();
        EXPECT_EQ(PriceShownFor(offer), std::to_string(price));

        Player().Tap(ButtonFor(offer).value());
        EXPECT_EQ(Lanes().UnlockedSlotCount(), lanesBefore);

        Give(price);
        Player().Tap(ButtonFor(offer).value());
        Player().RunFrames(2);
        EXPECT_EQ(Lanes().UnlockedSlotCount(), lanesBefore + 1);
        EXPECT_EQ(Balance(), 0);
        EXPECT_FALSE(ButtonFor(offer));
        const state::OfferList next = Lanes().Offers();
        EXPECT_TRUE(next.empty() || ButtonFor(next.at(0)));
        Player().Wait(1);
    }
}

// A hidden location's prices catch up with what the player earned elsewhere as soon as it is shown again.
TEST_F(Overlays, AHiddenLocationsPricesSayWhatTheBalanceBuysWhenItIsShownAgain) {
    Boot();
    for (const char* company : {"CA", "CB", "CC", "CD"}) {
        Give(1'000'000, company);
    }
    Player().Wait(1);
    const auto show = [&](int location) {
        Get<shell::SwitchToLocationContextSignal>().Dispatch(location);
        Player().Wait(6);
        ASSERT_EQ(driver::ShownLocation(), location);
    };
    show(1);
    const std::vector<std::shared_ptr<ButtonContext>>& prices = ContextOf<UnlockButtonContext>(1).ButtonContexts;
    ASSERT_FALSE(prices.empty());
    ASSERT_TRUE(std::ranges::any_of(prices, [](const auto& price) { return !price->IsInteractable(); }));

    show(0);
    Give(1'000'000'000'000);
    Give(1'000'000'000, "HC");
    show(1);
    for (const std::shared_ptr<ButtonContext>& price : prices) {
        EXPECT_TRUE(price->IsInteractable()) << price->Offer->GetMetaInformation();
        EXPECT_EQ(price->PriceColor(), Color::White()) << price->Offer->GetMetaInformation();
    }
}

TEST_F(Overlays, APadlockCountsAlongStaysShutUntilItsConditionHoldsAndThenOpensItsSegmentOnce) {
    Boot();
    int requests = 0;
    Get<playfield::UnlockSegmentSignal>().AddListener(this, [&] { ++requests; });
    ASSERT_EQ(FirstPadlock().UnlockRequirements->OfferProvider(), &SegmentAt(1)) << "the first yard has no padlock";
    LookAt(SegmentAt(1));
    PressAndSettle("Padlock");
    Player().Wait(2);
    EXPECT_EQ(requests, 0);

    Lanes().Slots().at(1)->SuccessfulUnlock();
    Player().Wait(0.1);
    EXPECT_TRUE(FirstPadlock().ProgressString().starts_with("2/"));
    Lanes().OpenAllSlots();
    Player().Wait(1);
    ASSERT_TRUE(FirstPadlock().IsButtonActive);

    LookAt(SegmentAt(1));
    Player().Press("Padlock");
    Player().Press("Padlock");
    EXPECT_TRUE(SegmentAt(1).IsLocked());
    Player().Wait(3);
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(SegmentAt(1).IsLocked());
}

TEST_F(Overlays, TheRatePromptComesBackUntilTheStoreWasVisited) {
    Boot();
    const auto isAskedAfterUnlocking = [&](playfield::ISegment* segment) {
        segment->SetIsUnLockable(true);
        Get<playfield::UnlockSegmentSignal>().Dispatch(segment);
        Player().Wait(0.6);
        return Shows("Rate");
    };
    const auto& row = Get<playfield::ISegmentController>();
    playfield::ISegment* centre = row.GetSegmentByType(state::SegmentType::LogisticsCentre);

    EXPECT_FALSE(isAskedAfterUnlocking(&SegmentAt(0)));
    EXPECT_TRUE(isAskedAfterUnlocking(centre));
    PressAndSettle("NotNow");
    EXPECT_TRUE(isAskedAfterUnlocking(centre));
    PressAndSettle("Rate");
    EXPECT_EQ(host.openedAddresses.size(), 1);
    EXPECT_FALSE(isAskedAfterUnlocking(centre));
}

TEST_F(Overlays, ASpecialTrucksBarShowsOneThingAtATime) {
    Boot();
    auto& bar = Resources::RequireTemplate("GUI/Canvas Prefabs/Parts/SpecialSpotBar")
                    .Instantiate<ProgressBarView>(&Location().GetContextView());
    const auto shownFills = [&] {
        std::vector<float> fills;
        for (const Image* image : bar.Object().GetComponentsInChildren<Image>()) {
            if (image->FillAmount() > 0 && image->FillAmount() < 1) {
                fills.push_back(image->FillAmount());
            }
        }
        return fills;
    };
    const auto label = [&] {
        return test::Found(bar.Object().GetComponentInChildren<Text>(), "the bar's label").GetText();
    };

    bar.ShowGauge(0.5f, true, 1.5);
    EXPECT_THAT(shownFills(), testing::ElementsAre(0.5f));
    EXPECT_EQ(label(), "×1.5");
    bar.ShowAdsBooster(0.25f, 2);
    EXPECT_THAT(shownFills(), testing::ElementsAre(0.25f));
    EXPECT_EQ(label(), "×2");
    bar.ShowGauge(0, false, 1.5);
    EXPECT_THAT(shownFills(), testing::IsEmpty());
}

// Banners that are shown while the window changes its shape stand at their new places at once, without gliding there.
TEST_F(Overlays, OfferBannersStandWhereTheyShouldAtOnceWhenTheWindowChangesItsShape) {
    StartFromTheLateGame();
    Boot();
    const int location = driver::ShownLocation().value();
    EXPECT_EQ(EveryBannerAtRest(location).size(), OfferBanners.size());
    for (const Vec2 size : ScreenShapes | std::views::reverse) {
        host.screenSize = size;
        Player().RunFrames(2);
        std::map<std::string, Rect> first;
        for (const std::string& name : OfferBanners) {
            if (RectTransform* banner = FindVisibleElement(name)) {
                first[name] = banner->ScreenRect();
            }
        }
        EXPECT_EQ(first, BannersAtRest()) << size.x << "x" << size.y;
    }
}

TEST_F(Overlays, NoOfferBannerCoversTheSpecialTrucksGaugeOnScreensOfEveryShape) {
    StartFromTheLateGame();
    Boot();
    const int location = driver::ShownLocation().value();
    // The gauge with its label above it.
    const auto extent = [](const SceneObject& bar) {
        Rect all{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (RectTransform* part : bar.GetComponentsInChildren<RectTransform>()) {
            all = {glm::min(all.min, part->ScreenRect().min), glm::max(all.max, part->ScreenRect().max)};
        }
        return all;
    };
    for (const Vec2 size : {UprightPhone, Vec2(720, 960), WideWindow}) {
        host.screenSize = size;
        Player().Wait(1);
        const std::map<std::string, Rect> banners = EveryBannerAtRest(location);
        RectTransform* gauge = FindVisibleElement("SpecialSpotBar");
        ASSERT_TRUE(gauge) << size.x << "x" << size.y;
        EXPECT_EQ(banners.size(), OfferBanners.size()) << size.x << "x" << size.y;
        const Rect shown = extent(gauge->Object());
        for (const auto& [name, banner] : banners) {
            EXPECT_FALSE(test::Covers(banner, shown)) << name << " at " << size.x << "x" << size.y;
        }
    }
}

// A new player's row has padlocks with their counts and conditions, prices, a building site and a teaser at its end.
TEST_F(Overlays, WhateverHangsOverANewPlayersRowIsReadWholeOrNotShownWhereverTheCameraStops) {
    Boot();
    const std::vector<std::string> kinds = {"Padlock", "Count", "Reason", "UnlockButton", "Teaser button"};
    EXPECT_THAT(SweepTheCamera(kinds), testing::ContainerEq(std::set<std::string>(kinds.begin(), kinds.end())));
}

// Amber Bay, just opened, has padlocks over its berths and its station, with conditions that some languages make long.
TEST_F(Overlays, WhateverHangsOverANewlyOpenedRowIsReadWholeAndCoversNoNumberInEveryLanguage) {
    Boot();
    for (const char* company : {"CA", "CB", "CC", "CD"}) {
        Give(1'000'000, company);
    }
    Player().Wait(1);
    Get<shell::SwitchToLocationContextSignal>().Dispatch(1);
    Player().Wait(6);
    ASSERT_EQ(driver::ShownLocation(), 1);
    const std::vector<std::string> kinds = {"Padlock", "Count", "Reason"};
    for (int index = static_cast<int>(state::Language::English); index < static_cast<int>(state::Language::TypeCount);
         ++index) {
        const auto language = static_cast<state::Language>(index);
        Get<state::ILocalizationController>().LoadLanguage(language);
        EXPECT_THAT(SweepTheCamera(kinds), testing::ContainerEq(std::set<std::string>(kinds.begin(), kinds.end())))
            << EnumName(language);
    }
}

TEST_F(Overlays, WhateverHangsOverABuiltUpRowIsReadWholeOrNotShownWhereverTheCameraStops) {
    StartFromTheLateGame();
    Boot();
    const std::set<std::string> withTeaser = {"SpecialSpotBar", "Teaser button"};
    for (const auto& [location, kinds] :
         {std::pair("Location1", withTeaser), std::pair("Location2", std::set<std::string>{"SpecialSpotBar"}),
          std::pair("Location3", withTeaser)}) {
        PressAndSettle("WorldMap");
        PressAndSettle(location);
        Player().Wait(2);
        EXPECT_THAT(SweepTheCamera({kinds.begin(), kinds.end()}), testing::ContainerEq(kinds)) << location;
    }
}

// The banners stand under the HUD's counters: on a phone's narrow screen there is no room for them between the lanes'
// fronts and the buttons at the bottom, and above a lane's number they would stand on the lane.
TEST_F(Overlays, NoOfferBannerStandsOverALaneBerthOrTrackInAnyLocationOnScreensOfEveryShape) {
    StartFromTheLateGame();
    Boot();
    SweepTheBanners(2, [&](int location, const std::map<std::string, Rect>& banners, const std::string& where) {
        const auto& view = Get<playfield::ICameraTransformationProvider>(location);
        std::set<std::string> covered;
        // What lies under each, looked for through points no further apart than a tenth of it.
        for (const auto& [name, rect] : banners) {
            const Vec2 step = rect.Size() / 10.0f;
            for (float py = rect.min.y; py <= rect.max.y; py += step.y) {
                for (float px = rect.min.x; px <= rect.max.x; px += step.x) {
                    for (const RaycastHit& hit : Physics::RaycastAll(view.ScreenPointToRay({px, py}))) {
                        if (const auto* slot = hit.object->GetComponent<playfield::VehicleSlotView>()) {
                            covered.insert(
                                fmt::format("{} over {} with the camera {}", name, slot->Number().Text(), where));
                        }
                    }
                }
            }
        }
        return std::vector<std::string>(covered.begin(), covered.end());
    });
}

// A notice stands lower than it would, and the offers stay where they are.
TEST_F(Overlays, ANoticeStandsClearOfTheOfferBanners) {
    StartFromTheLateGame();
    Boot();
    const int location = driver::ShownLocation().value();
    for (const Vec2 size : ScreenShapes) {
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        host.screenSize = size;
        Player().RunFrames(1);
        const std::map<std::string, Rect> before = EveryBannerAtRest(location);
        ASSERT_EQ(before.size(), OfferBanners.size()) << shape;
        Get<economy::ShowRewardNotificationSignal>(location).Dispatch({"SC3", economy::RewardSource::Objective});
        Player().Wait(1);
        RectTransform* notice = FindVisibleElement("Toast");
        ASSERT_NE(notice, nullptr) << shape;
        EXPECT_EQ(BannersAtRest(), before) << shape;
        EXPECT_THAT(Covered(), testing::IsEmpty()) << shape;
        // The notice goes, and the banners, ignored, leave, to come anew for the next shape.
        Player().Wait(30);
    }
}

// A goal reached while the truck's card is open is told over the card where the screen leaves room above it, and
// otherwise once the card is closed. Told at once, the notice would stand under the counters over the goal's second
// line, which is seen through the card's dim, or lower, over the card.
TEST_F(Overlays, ANoticeHidesNeitherTheGoalSeenThroughACardsDimNorTheCard) {
    Boot();
    const int location = driver::ShownLocation().value();
    Get<state::ILocalizationController>().LoadLanguage(state::Language::Russian);
    Get<economy::SetNewObjectiveSignal>().Dispatch("objective_unlockLC");
    for (const Vec2 size : ScreenShapes) {
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        host.screenSize = size;
        Player().Wait(1);
        ASSERT_TRUE(Sees("Откройте логистический центр")) << shape;
        Player().Press("Truck 1");
        Player().Wait(1);
        Get<economy::ShowRewardNotificationSignal>(location).Dispatch({"SC3", economy::RewardSource::Objective});
        std::set<std::string> covered;
        float toldFor = 0;
        const auto watch = [&](float seconds) {
            for (float waited = 0; waited < seconds; waited += 0.1f) {
                Player().Wait(0.1);
                std::ranges::copy(Covered(), std::inserter(covered, covered.end()));
                toldFor += Sees("Цель достигнута!") ? 0.1f : 0;
            }
        };
        watch(2);
        Player().Press("Close");
        watch(5);
        EXPECT_THAT(covered, testing::IsEmpty()) << shape;
        // It goes in three seconds, or at the player's taps, of which closing the card was one.
        EXPECT_GT(toldFor, 1.5f) << shape;
    }
}

// Where the camera comes to rest in each location, and wherever it stops along the row, which shows the numbers of its
// lanes, berths and tracks. Nor does a banner, to keep clear of them, cover anything else that a player reads or taps,
// such as another banner or a button of the HUD.
TEST_F(Overlays, NoOfferBannerCoversTheNumberOfALaneBerthOrTrackInAnyLocationOnScreensOfEveryShape) {
    StartFromTheLateGame();
    Boot();
    SweepTheBanners(1, [&](int location, const std::map<std::string, Rect>& banners, const std::string& where) {
        std::vector<std::string> covered;
        for (const std::string& fault : Covered()) {
            covered.push_back(fmt::format("{} with the camera {}", fault, where));
        }
        const std::vector<Rect> numbers = NumbersOnScreen(location);
        // A banner stands apart from a number, not on its edge.
        const Vec2 apart(6 * Canvas::ScaleFactor());
        for (const auto& [name, banner] : banners) {
            for (const Rect& number : numbers) {
                if (test::Covers(banner, {number.min - apart, number.max + apart})) {
                    covered.push_back(fmt::format("{} touches a number with the camera {}", name, where));
                }
            }
        }
        return covered;
    });
}

} // namespace

} // namespace quayvale::location_ui
