#include "cargo/rewards/special_cargo_booster_signals.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/game_probe.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "economy/reputation/reputation_signals.h"
#include "economy/upgrades/upgradable_entity.h"
#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "playfield/interaction/interactable.h"
#include "playfield/location/location_mediator.h"
#include "playfield/segments/segment_mediator.h"
#include "shell/gui/view_registry.h"
#include "state/localization/localization.h"
#include "state/localization/localized_text.h"
#include "state/localization/text_dictionary.h"
#include "state/model/game_state.h"
#include "state/offers/offer.h"
#include "support/built_up_test.h"

#include <regex>

namespace quayvale::test {
namespace {

using state::Language;

constexpr const char* HudButtons[] = {"Settings", "Boost", "Rainbow", "Objectives", "Reputation", "Sponsor"};
/// What development builds show in place of a text whose key is missing.
constexpr std::string_view MissingKeyMark = "## ";
/// The smallest letters, in canvas units, that a text may shrink to for its words to fit and still be read at a glance:
/// a little below the smallest that the interface is drawn in, 14. Chinese, Japanese and Korean fill the whole height
/// of their letters, where a Latin small letter fills about half of it, and read smaller.
constexpr float ReadableFontSize = 13;
constexpr float ReadableFontSizeOfCjk = 11;

/// Whether a language writes in Chinese characters, kana or Hangul.
bool IsCjk(Language language) {
    return language == Language::Chinese || language == Language::Japanese || language == Language::Korean;
}

/// Adds what shows wrong on screen now, and the errors logged since the last call.
void NoteFaults(std::set<std::string>& faults, const std::string& where, Language shown) {
    const auto note = [&](std::string_view fault, const std::string& what) {
        faults.insert(fmt::format("{} in {}: {}", fault, where, what));
    };
    for (const std::string& text : OverflowingTexts()) {
        note("overflows", text);
    }
    for (const std::string& text : TextsPastTheirFace()) {
        note("runs past its face", text);
    }
    for (const std::string& text : TextsShrunkBelow(IsCjk(shown) ? ReadableFontSizeOfCjk : ReadableFontSize)) {
        note("shrinks past reading", text);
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

/// Tells the texts of one language that another says its own way, by the sheet: a text of the first that the second
/// writes otherwise under the same key, and under none.
class TextsOfAnotherLanguage {
public:
    TextsOfAnotherLanguage(Language other, Language chosen) {
        const state::TextDictionary theirs(other);
        const state::TextDictionary ours(chosen);
        std::set<std::string> oursAnywhere;
        const std::vector<std::string> keys = ShippedTextKeys();
        for (const std::string& key : keys) {
            oursAnywhere.insert(ours.GetText(key));
        }
        for (const std::string& key : keys) {
            const std::string text = theirs.GetText(key);
            if (text.empty() || oursAnywhere.contains(text)) {
                continue;
            }
            if (!Contains(text, "{")) {
                _whole.insert(text);
            } else if (text.size() - std::ranges::count(text, '{') * 3 > 4) {
                _filled.emplace_back(text, Pattern(text));
            }
        }
    }

    /// The text of the sheet that this one shows, or nothing.
    std::optional<std::string> Find(const std::string& shown) const {
        if (_whole.contains(shown)) {
            return shown;
        }
        for (const auto& [text, pattern] : _filled) {
            if (std::regex_match(shown, pattern)) {
                return text;
            }
        }
        return std::nullopt;
    }

private:
    /// Its placeholders stand for anything.
    static std::regex Pattern(std::string_view text) {
        std::string pattern;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '{') {
                pattern += ".+";
                at = std::min(text.find('}', at), text.size());
            } else {
                pattern += Contains(R"(.^$|()[]}*+?\/)", text.substr(at, 1)) ? std::string("\\") + text[at]
                                                                             : std::string(1, text[at]);
            }
        }
        return std::regex(pattern);
    }

    std::set<std::string> _whole;
    std::vector<std::pair<std::string, std::regex>> _filled;
};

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
        NoteFaults(faults, where, GetParam());
        if (foreign) {
            for (const std::string& text : VisibleTexts()) {
                if (const std::optional<std::string> found = foreign->Find(text)) {
                    faults.insert(fmt::format("speaks the device's language in {}: {}", where, *found));
                }
            }
        }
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

    void OpenEachScreen(int location, const std::string& shape = {}) {
        for (const char* button : HudButtons) {
            if (!Player().Locate(button)) {
                continue;
            }
            Player().Press(button);
            Player().Wait(1);
            Inspect(fmt::format("{} of location {}{}", button, location + 1, shape));
            CloseScreens();
        }
        const auto& views = Get<shell::IViewRegistry>(location).GetViews<economy::IUpgradableEntityView>();
        for (economy::IUpgradableEntityView* view : views) {
            if (!view->IsUnlocked()) {
                continue;
            }
            view->Entity()->Interact();
            Player().Wait(0.6);
            Inspect(fmt::format("the upgrade screen of {}{}",
                                view->UpgradeOffer() ? view->UpgradeOffer()->GetMetaInformation() : "a machine",
                                shape));
            CloseScreens();
        }
    }

    /// Offers and prompts that come by themselves, or from a button that a built-up game no longer shows.
    void OpenEachOfferAndPrompt(int location, const std::string& shape = {}) {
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
            Inspect(fmt::format("{} of location {}{}", screen, location + 1, shape));
            CloseScreens();
        }
    }

    template <class S>
    std::function<void()> Sending(int location) const {
        return [this, location] { Get<S>(location).Dispatch(); };
    }

    void VisitEachSegment(int location, const std::string& shape = {}) {
        for (playfield::ISegmentMediator* segment : Get<playfield::LocationMediator>(location).SegmentMediators()) {
            LookAt(*segment->SegmentModel(), location);
            Player().Wait(1);
            Inspect(fmt::format("segment {} of location {}{}", EnumName(segment->SegmentModel()->SegmentType()),
                                location + 1, shape));
        }
    }

    void TravelTo(int location, const std::string& shape = {}) {
        CloseScreens();
        const std::optional<int> shown = driver::ShownLocation();
        // The automatic player may have left the map open.
        if (shown) {
            Player().Press("WorldMap");
            Player().Wait(1);
        }
        Inspect("the world map" + shape);
        // The location that is shown already has no button to travel to it.
        Player().Press(shown == location ? "Close" : fmt::format("Location{}", location + 1));
        Player().Wait(2);
    }

    void ClearWhatWaits() {
        driver::Autoplayer(Player()).PlayUntil([] { return false; }, 60);
        CloseScreens();
    }

    std::set<std::string> faults;
    /// Texts that must not be seen.
    std::optional<TextsOfAnotherLanguage> foreign;
};

/// On each of the three screens, every text is whole, within what it is written on, and in letters that read.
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
    for (const Vec2 size : ScreenShapes) {
        host.screenSize = size;
        Player().Wait(0.5);
        const std::string shape = fmt::format(" at {}x{}", size.x, size.y);
        for (int location = 0; location < 3; ++location) {
            TravelTo(location, shape);
            VisitEachSegment(location, shape);
            OpenEachScreen(location, shape);
            OpenEachOfferAndPrompt(location, shape);
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

/// A language chosen on a device of another keeps to the choice: on the location shown when it was chosen, after a
/// journey to another and back, and after a restart.
TEST_P(EveryLanguage, KeepsToTheChosenLanguageAfterAJourneyAndARestart) {
    const Language device = GetParam() == Language::English ? Language::German : Language::English;
    host.deviceLanguage = std::string(state::LanguageTag(device));
    foreign.emplace(device, GetParam());
    Boot();
    Get<state::ILocalizationController>().LoadLanguage(GetParam());
    ClearWhatWaits();
    const int shown = driver::ShownLocation().value();
    OpenEachScreen(shown);
    const int other = shown == 0 ? 1 : 0;
    TravelTo(other);
    TravelTo(shown);
    OpenEachScreen(shown);
    OpenEachOfferAndPrompt(shown);
    Boot();
    ClearWhatWaits();
    OpenEachScreen(shown);
    OpenEachOfferAndPrompt(shown);
    TravelTo(other);
    OpenEachScreen(other);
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
        NoteFaults(faults, fmt::format("the tutorial's {}", EnumName(now)), GetParam());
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

/// A German, a French, a Turkish, a Japanese and an English device play the same built-up game in English for a minute.
/// Each writes its digits on screen its own way, its percent signs as English sets them, and saves the same bytes.
class NumbersOfEachDevice : public BuiltUpTest {
protected:
    /// What the device shows, and what it saved.
    std::pair<std::vector<std::string>, std::string> Play(const std::string& device,
                                                          state::Language language = state::Language::English) {
        std::filesystem::remove_all(dataFolder.Path());
        CopyLateGame(dataFolder.Path());
        host.utcNow = *CalendarTime{2026, 1, 31, 13}.ToTicks();
        host.deviceLanguage = device;
        Boot();
        Get<state::ILocalizationController>().LoadLanguage(language);
        Build(R"xml(<Canvas><Text text="{price(22884946700000)}"/><Text text="{number(1.8, 'F1')}"/>
                    <Text text="{number(0.5, 'P0')}"/><Text text="{number(1234567.5, 'N1')}"/>
                    <Text text="{cash(1210, true, 'K')}"/><Text text="{1.5} / {2}"/></Canvas>)xml");
        StartBooster(state::BoosterType::SoftCurrency, 1.5, 600);
        Player().Wait(60);
        std::vector<std::string> shown = VisibleTexts();
        shown.push_back(state::FormatLocalized(Get<state::ILocalizationController>(), "Boost_Menu_Header", {1.5}));
        StepAside(elsewhere.Path());
        return {shown, ReadFile(dataFolder.Path() / "Profile/PlayerProfile.qvx").value()};
    }

    TemporaryFolder elsewhere;
};

TEST_F(NumbersOfEachDevice, AreShownTheDevicesWayAndSavedAsEverywhere) {
    const std::pair<const char*, std::vector<std::string>> devices[]{
        {"en_GB", {"22884946.7M", "1.8", "50%", "1,234,567.5", "1.3K", "1.5 / 2", "×1.5", "Profit ×1.5"}},
        {"de_DE", {"22884946,7M", "1,8", "50%", "1.234.567,5", "1,3K", "1,5 / 2", "×1,5", "Profit ×1,5"}},
        {"fr_FR", {"22884946,7M", "1,8", "50%", "1\u00A0234\u00A0567,5", "1,3K", "×1,5", "Profit ×1,5"}},
        {"tr_TR", {"22884946,7M", "1,8", "50%", "1.234.567,5", "1,3K", "×1,5", "Profit ×1,5"}},
        {"ja_JP", {"22884946.7M", "1.8", "50%", "1,234,567.5", "1.3K", "×1.5", "Profit ×1.5"}},
    };
    std::optional<std::string> firstSave;
    for (const auto& [device, numbers] : devices) {
        const auto [shown, saved] = Play(device);
        EXPECT_THAT(shown, testing::IsSupersetOf(numbers)) << device;
        EXPECT_EQ(saved, firstSave.value_or(saved)) << device << " saves what the English device saves";
        firstSave = firstSave.value_or(saved);
    }
}

/// A game in French or Turkish on an English device sets its percent signs as its sentences do, "50 %" and "%50",
/// with the device's digits.
TEST_F(NumbersOfEachDevice, SetThePercentSignAsTheLanguageShown) {
    const std::tuple<const char*, state::Language, std::vector<std::string>> games[]{
        {"en_GB", state::Language::French, {"50\u00A0%", "1.8", "1,234,567.5"}},
        {"en_GB", state::Language::Turkish, {"%50", "1.8"}},
        {"tr_TR", state::Language::German, {"50\u00A0%", "1,8", "1.234.567,5"}},
    };
    for (const auto& [device, language, numbers] : games) {
        EXPECT_THAT(Play(device, language).first, testing::IsSupersetOf(numbers))
            << device << " " << EnumName(language);
    }
}

/// Chinese and Japanese set no blanks between their words, so a bubble that breaks a line where it runs out of room may
/// break inside a word. Each line of the guides is broken in its text where it needs to be, and the bubble, as the game
/// lays it out on each screen, adds no break of its own.
TEST_F(GameTest, TheGuidesLinesInChineseAndJapaneseBreakInTheirBubbleOnlyWhereTheirTextSays) {
    // The guide's first words stand in its bubble, and each line then takes their place there in turn.
    Boot();
    Player().Wait(1);
    std::set<std::string> faults;
    int lines = 0;
    for (const Vec2 size : ScreenShapes) {
        host.screenSize = size;
        Player().Wait(0.5);
        Text& text =
            Found(Found(FindVisibleElement("Bubble"), "the guide's bubble").Object().GetComponentInChildren<Text>(),
                  "the bubble's text");
        for (const Language language : {Language::Japanese, Language::Chinese}) {
            Get<state::ILocalizationController>().LoadLanguage(language);
            const state::TextDictionary texts(language);
            for (const std::string& key : ShippedTextKeys()) {
                if (!key.starts_with("Tutorial_Message_")) {
                    continue;
                }
                const std::string written = texts.GetText(key);
                // The guide moves on to its next words now and then, which then take the bubble back.
                for (int tries = 0; tries < 3 && (tries == 0 || text.GetText() != written); ++tries) {
                    text.SetText(written);
                    Player().RunFrames(2);
                }
                ASSERT_EQ(text.GetText(), written);
                const std::vector<std::string> shown = text.ShownLines();
                const auto writtenLines = std::ranges::count(written, '\n') + 1;
                if (std::ssize(shown) != writtenLines) {
                    faults.insert(fmt::format("{} in {}: {}", key, EnumName(language), fmt::join(shown, " / ")));
                }
                lines += static_cast<int>(writtenLines);
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(lines, 3 * 250) << "too few lines to tell";
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguageForANewPlayer, testing::ValuesIn(Languages()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, testing::ValuesIn(Languages()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
} // namespace quayvale::test
