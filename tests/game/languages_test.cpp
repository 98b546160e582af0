#include "cargo/rewards/special_cargo_booster_signals.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/game_probe.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "economy/reputation/reputation_signals.h"
#include "economy/upgrades/upgradable_entity.h"
#include "engine/ui/ui_queries.h"
#include "playfield/interaction/interactable.h"
#include "playfield/location/location_mediator.h"
#include "playfield/segments/segment_mediator.h"
#include "shell/gui/view_registry.h"
#include "state/localization/localization.h"
#include "state/model/game_state.h"
#include "state/offers/offer.h"
#include "support/built_up_test.h"

namespace quayvale::test {
namespace {

using state::Language;

constexpr const char* HudButtons[] = {"Settings", "Boost", "Rainbow", "Objectives", "Reputation", "Sponsor"};
/// What development builds show in place of a text whose key is missing.
constexpr std::string_view MissingKeyMark = "## ";

/// Adds what shows wrong on screen now, and the errors logged since the last call.
void NoteFaults(std::set<std::string>& faults, const std::string& where) {
    const auto note = [&](std::string_view fault, const std::string& what) {
        faults.insert(fmt::format("{} in {}: {}", fault, where, what));
    };
    for (const std::string& text : OverflowingTexts()) {
        note("overflows", text);
    }
    for (const std::string& text : TextsWithMissingGlyphs()) {
        note("lacks a glyph", text);
    }
    for (const std::string& text : TextsOutOfReach()) {
        note("cannot be tapped", text);
    }
    for (const std::string& text : VisibleTexts()) {
        if (Contains(text, MissingKeyMark)) {
            note("lacks its key", text);
        }
    }
}

/// Walks a fully built game in one language: every screen that the player can open from the interface, every offer
/// and prompt, an upgrade screen for every machine and vehicle, and every segment of the three locations. It lists each
/// text that lacks its key, a glyph or room, each word on a button that a tap would miss, and each error that the game
/// logs on the way, such as a picture that it cannot find.
class EveryLanguage : public BuiltUpTest, public testing::WithParamInterface<Language> {
protected:
    EveryLanguage() {
        options.mode = RunMode::Development;
        StartFromTheLateGame();
    }

    void Inspect(const std::string& where) {
        NoteFaults(faults, where);
        for (const std::string& error : TakeErrors()) {
            faults.insert(fmt::format("logs in {}: {}", where, error));
        }
    }

    void CloseScreens() {
        for (int tries = 0; Player().Locate("Close") && tries < 3; ++tries) {
            Player().Press("Close");
            Player().Wait(0.5);
        }
    }

    void OpenEachScreen(int location) {
        for (const char* button : HudButtons) {
            if (!Player().Locate(button)) {
                continue;
            }
            Player().Press(button);
            Player().Wait(1);
            Inspect(fmt::format("{} of location {}", button, location + 1));
            CloseScreens();
        }
        const auto& views = Get<shell::IViewRegistry>(location).GetViews<economy::IUpgradableEntityView>();
        for (economy::IUpgradableEntityView* view : views) {
            if (!view->IsUnlocked()) {
                continue;
            }
            view->Entity()->Interact();
            Player().Wait(0.6);
            Inspect(fmt::format("the upgrade screen of {}",
                                view->UpgradeOffer() ? view->UpgradeOffer()->GetMetaInformation() : "a machine"));
            CloseScreens();
        }
    }

    /// Offers and prompts that come by themselves, or from a button that a built-up game no longer shows.
    void OpenEachOfferAndPrompt(int location) {
        const std::vector<std::pair<std::string, std::function<void()>>> screens{
            {"the investor's offer", Sending<economy::OpenInvestorOfferMenuSignal>(location)},
            {"the sponsor's offer", Sending<economy::OpenHcSponsorOfferMenuSignal>(location)},
            {"the special cargo offer", Sending<cargo::OpenMarkedCargoChanceBoosterMenuSignal>(location)},
            {"the precious cargo offer", Sending<cargo::OpenMarkedCargoValueMultiplierMenuSignal>(location)},
            {"the reputation rules", Sending<economy::OpenReputationDescriptionPopupSignal>(location)},
            {"the quit prompt", [this] { Player().Key(KeyCode::Escape); }},
        };
        for (const auto& [screen, open] : screens) {
            open();
            Player().Wait(1);
            Inspect(fmt::format("{} of location {}", screen, location + 1));
            CloseScreens();
        }
    }

    template <class S>
    std::function<void()> Sending(int location) const {
        return [this, location] { Get<S>(location).Dispatch(); };
    }

    void VisitEachSegment(int location) {
        for (playfield::ISegmentMediator* segment : Get<playfield::LocationMediator>(location).SegmentMediators()) {
            LookAt(*segment->SegmentModel(), location);
            Player().Wait(1);
            Inspect(fmt::format("segment {} of location {}", EnumName(segment->SegmentModel()->SegmentType()),
                                location + 1));
        }
    }

    void TravelTo(int location) {
        CloseScreens();
        const std::optional<int> shown = driver::ShownLocation();
        // The automatic player may have left the map open.
        if (shown) {
            Player().Press("WorldMap");
            Player().Wait(1);
        }
        Inspect("the world map");
        // The location that is shown already has no button to travel to it.
        Player().Press(shown == location ? "Close" : fmt::format("Location{}", location + 1));
        Player().Wait(2);
    }

    std::set<std::string> faults;
};

TEST_P(EveryLanguage, ShowsEveryTextWholeOnEveryScreen) {
    Boot();
    Get<state::ILocalizationController>().LoadLanguage(GetParam());
    // Rewards, gains and notices wait on screen at first, and the player clears them.
    driver::Autoplayer(Player()).PlayUntil(
        [&] {
            Inspect("the first minute");
            return false;
        },
        60);
    CloseScreens();
    for (int location = 0; location < 3; ++location) {
        TravelTo(location);
        VisitEachSegment(location);
        OpenEachScreen(location);
        OpenEachOfferAndPrompt(location);
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

std::vector<Language> Languages() {
    std::vector<Language> languages;
    for (int index = static_cast<int>(Language::English); index < static_cast<int>(Language::TypeCount); ++index) {
        languages.push_back(static_cast<Language>(index));
    }
    return languages;
}

/// The tutorial's guides speak in bubbles of their own, and its rewards come in notices that a built-up game no longer
/// shows. Money is given at every step, so that the run spends no time saving up.
class EveryLanguageForANewPlayer : public GameTest, public testing::WithParamInterface<Language> {};

TEST_P(EveryLanguageForANewPlayer, ShowsEveryTextOfTheTutorialWhole) {
    constexpr std::int64_t Fortune = 1'000'000;
    options.mode = RunMode::Development;
    Boot();
    Get<state::ILocalizationController>().LoadLanguage(GetParam());
    std::set<std::string> faults;
    auto step = state::TutorialState::None;
    const auto isOver = [&] {
        const state::TutorialState now = Saved().TutorialPersistentState.TutorialState;
        NoteFaults(faults, fmt::format("the tutorial's {}", EnumName(now)));
        for (const std::string& error : TakeErrors()) {
            faults.insert("logs: " + error);
        }
        if (std::exchange(step, now) != now) {
            Give(Fortune);
        }
        if (now == state::TutorialState::SwitchLocation) {
            for (const char* company : {"CA", "CB", "CC", "CD"}) {
                Give(Fortune, company);
            }
        }
        return now == state::TutorialState::Completed;
    };
    EXPECT_TRUE(driver::Autoplayer(Player()).PlayUntil(isOver, 3600));
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguageForANewPlayer, testing::ValuesIn(Languages()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, testing::ValuesIn(Languages()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
} // namespace quayvale::test
