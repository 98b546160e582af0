/*
 * Boots the game, works its menus by pressing named elements or dispatching the signals that open
 * them, and compares what is seen with the save, the controllers and the sheets. Sheet columns and
 * the run mode are set before Boot, so that the game starts with them, and a further Boot within a
 * test stands for a restart. Languages change either through the settings menu, where the step
 * itself is tested, or by LoadLanguage, where only the texts matter. The last three tests build
 * single widgets inside the running game's view and feed them figures directly.
 */
#include "cargo/drones/drone_inventory.h"
#include "cargo/drones/drone_inventory_configuration.h"
#include "cargo/rewards/special_cargo_booster_signals.h"
#include "driver/autoplay/autoplayer.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "economy/upgrades/parameter_binding.h"
#include "engine/assets/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/scene/scene.h"
#include "engine/services/services.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_queries.h"
#include "location_ui/overview/overview_contexts.h"
#include "location_ui/overview/overview_signals.h"
#include "location_ui/upgrade_widgets/group_parameter_view.h"
#include "location_ui/upgrade_widgets/parameter_indicator_mv.h"
#include "playfield/camera/camera.h"
#include "playfield/segments/segment_query.h"
#include "playfield/slots/vehicle_slot.h"
#include "state/boosters/booster_controller.h"
#include "state/config/entity_lists.h"
#include "state/localization/localization.h"
#include "state/localization/localized_text.h"
#include "state/model/enumerations.h"
#include "state/model/game_state.h"
#include "support/built_up_test.h"
#include "tutorial/module_b/character_message.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace quayvale::location_ui {

namespace {

class Menus : public test::BuiltUpTest {
protected:
    // The mode has to be set before Boot. In the fixture's usual mode the settings show no
    // "Development" button, as the release build test checks, and the second press would find
    // nothing.
    void OpenDevelopmentMenu() {
        options.mode = RunMode::Development;
        Boot();
        PressAndSettle("Settings");
        PressAndSettle("Development");
    }

    void GiveTyped(std::string text) {
        // Replaces the whole text at once instead of typing it. The cast to a reference throws if
        // "Amount" is not a text field, so a changed layout ends the test here.
        dynamic_cast<TextField&>(*FindVisibleElement("Amount")).SetText(std::move(text));
        PressAndSettle("GetCurrency");
    }
};

TEST_F(Menus, SettingsTakeEffectAtOnceHoldInEveryLocationAndSurviveARestart) {
    Boot();
    // The starting values are remembered and later checks ask only for a change, so the test holds
    // whichever defaults a new game has.
    const bool hadMusic = Saved().UserSettingsState.MusicEnabled;
    const auto camera = Get<playfield::ICameraController>().ActiveMovementType();
    ASSERT_EQ(host.audio.loop.has_value(), hadMusic);
    PressAndSettle("Settings");
    PressAndSettle("Music");
    EXPECT_EQ(host.audio.loop.has_value(), !hadMusic);
    PressAndSettle("CameraMovementNext");
    // One step back from English gives Swedish, and two steps forward pass English again and reach
    // German, so the round is tried in both directions.
    PressAndSettle("LanguagePrevious");
    EXPECT_TRUE(Sees("Swedish"));
    PressAndSettle("LanguageNext");
    PressAndSettle("LanguageNext");
    EXPECT_TRUE(Sees("German"));
    EXPECT_NE(Get<playfield::ICameraController>().ActiveMovementType(), camera);

    // Nothing is pressed after this second start, so the music, camera and language found below
    // can only have come from what the first run saved.
    Boot();
    EXPECT_NE(Saved().UserSettingsState.MusicEnabled, hadMusic);
    EXPECT_NE(Get<playfield::ICameraController>().ActiveMovementType(), camera);
    EXPECT_EQ(Get<state::ILocalizationController>().Language(), state::Language::German);
}

TEST_F(Menus, TheBoostMenuDescribesOnlyABoosterThatItGives) {
    // Boots each time, so that a column changed just before is in force when the card opens.
    const auto open = [this] {
        Boot();
        Get<economy::OpenProfitBoosterMenuSignal>().Dispatch();
        Player().Wait(1);
    };
    open();
    EXPECT_TRUE(Sees("Profit ×2"));
    EXPECT_TRUE(Sees("Every boost adds 1 h of extra coins, and keeps running while you are away."));

    // Hours as a number, rounded where a third or a sixth of an hour would run on; German counts minutes, and seconds
    // where there are any.
    using state::Language;
    // The number of hours keeps two significant digits: 600 s is 0.1667 h and reads 0.17, 60 s is
    // 0.01667 h and reads 0.017, and 86399 s is 23.9997 h and reads 24.
    const std::tuple<Language, const char*, const char*> durations[]{
        {Language::German, "1800", "Jeder Boost bringt 30 Min. lang"},
        {Language::German, "90", "Jeder Boost bringt 1 Min. 30 Sek. lang"},
        {Language::English, "5400", "Every boost adds 1.5 h of"},
        {Language::English, "1800", "Every boost adds 0.5 h of"},
        {Language::English, "600", "Every boost adds 0.17 h of"},
        {Language::English, "1200", "Every boost adds 0.33 h of"},
        {Language::English, "60", "Every boost adds 0.017 h of"},
        {Language::English, "86399", "Every boost adds 24 h of"},
    };
    for (const auto& [language, seconds, description] : durations) {
        // Only the first row, the video's, varies; the other two keep 3600 and 600, so a card that
        // read the wrong row would show the same duration each time.
        SetColumn("Boosters_Config", "BoosterProfitDuration", {seconds, "3600", "600"});
        open();
        // The language changes while the card is open, so the card has to rewrite its text within
        // the wait that follows.
        Get<state::ILocalizationController>().LoadLanguage(language);
        Player().Wait(0.5);
        EXPECT_TRUE(Sees(description)) << seconds << " s in " << EnumName(language);
    }

    // A video row that does not pay leaves nothing to sell, and the menu says so rather than that it is full.
    SetColumn("Boosters_Config", "BoosterProfitMultiplier", {"1", "2", "2"});
    // The other two rows still multiply by 2, so a card that took its offer from any row that pays
    // would show "Profit ×2" here.
    open();
    EXPECT_TRUE(Sees("No boost is on offer right now."));
    EXPECT_FALSE(Sees("Profit ×2"));
    EXPECT_FALSE(Sees("Fully boosted"));
    EXPECT_TRUE(Sees("No boost running"));
}

TEST_F(Menus, TheTutorialsBoostCardDescribesTheFreeBoostThatItGives) {
    constexpr std::int64_t Fortune = 1'000'000;
    SetColumn("Tutorial_Config", "TutorialEnabled", {"True"});
    Boot();
    auto step = state::TutorialState::None;
    const bool reached = driver::Autoplayer(Player()).PlayUntil(
        [&] {
            const state::TutorialState now = Saved().TutorialPersistentState.TutorialState;
            // The exchange stores the step just read and returns the one before, so coins are
            // given once for each change of step and not at every poll.
            if (std::exchange(step, now) != now) {
                Give(Fortune);
            }
            return now == state::TutorialState::ProfitBooster;
        },
        900);
    // The cards below exist only in this step, so the test stops here if the limit of 900 ran out
    // first.
    ASSERT_TRUE(reached);
    PressAndSettle("Boost");
    // The tutorial's row of the sheet gives ten minutes, where a video's gives an hour; a new player reads minutes.
    using state::Language;
    const std::pair<Language, const char*> cards[]{
        {Language::English, "Every boost adds 10 min of extra coins, and keeps running while you are away."},
        {Language::Japanese, "ブースト1回でコインが10分間アップ。"},
        {Language::German, "Jeder Boost bringt 10 Min. lang mehr Münzen"},
        {Language::Russian, "Каждый буст даёт 10 мин повышенного дохода"},
    };
    // The card stays open through all the languages. English says "10 min" here, while the same
    // 600 s in the video's row reads "0.17 h" in the test above.
    for (const auto& [language, card] : cards) {
        Get<state::ILocalizationController>().LoadLanguage(language);
        Player().Wait(0.5);
        EXPECT_TRUE(Sees(card)) << EnumName(language);
        KeepPicture(fmt::format("tutorial-boost-card-{}", EnumName(language)));
    }
}

/// On devices of five cultures, each playing in its own language: the boost card says what the next boost gives while
/// it stays open, counts down in the language's own units, and the special cargo card writes its share as the device
/// writes a percent.
TEST_F(Menus, TheBoostAndSpecialCargoCardsSayWhatIsSoInTheLanguageAndTheNumbersOfEachDevice) {
    struct Device {
        // Becomes the host's device language, and also names the trace and the pictures.
        const char* tag;
        /// The boost card's description in the tutorial's step, and once a video gives the boost.
        const char* freeBoost;
        const char* videoBoost;
        /// The time left after the free boost's ten minutes, with a video's hour more, and at 2:00:05 and 2:58:20.
        std::array<const char*, 4> countdowns;
        /// The special cargo card's amount and description.
        const char* chance;
        const char* chanceDescription;
    };
    const Device devices[]{
        {"en_GB",
         "Every boost adds 10 min of extra coins",
         "Every boost adds 1 h of extra coins",
         {"Time left: 9m 5", "Time left: 1h 9m 5", "Time left: 2h 5s", "Time left: 2h 58m 20s"},
         "+100%",
         "Special cargo turns up 100% more often"},
        {"de_DE",
         "Jeder Boost bringt 10 Min. lang mehr Münzen",
         "Jeder Boost bringt 60 Min. lang mehr Münzen",
         {"Restzeit: 9 Min. 5", "Restzeit: 1 Std. 9 Min. 5", "Restzeit: 2 Std. 5 Sek.",
          "Restzeit: 2 Std. 58 Min. 20 Sek."},
         "+100\u00A0%",
         "Sekunden lang 100\u00A0% öfter!"},
        {"fr_FR",
         "Chaque boost ajoute 10 min de pièces en plus",
         "Chaque boost ajoute 1 h de pièces en plus",
         {"Temps restant\u00A0: 9 min 5", "Temps restant\u00A0: 1 h 9 min 5", "Temps restant\u00A0: 2 h 5 s",
          "Temps restant\u00A0: 2 h 58 min 20 s"},
         "+100\u00A0%",
         "100\u00A0% de fret spécial en plus"},
        {"tr_TR",
         "Her takviye 10 dakika ekstra altın kazandırır",
         "Her takviye 1 saat ekstra altın kazandırır",
         {"Kalan süre: 9 dk 5", "Kalan süre: 1 sa 9 dk 5", "Kalan süre: 2 sa 5 sn", "Kalan süre: 2 sa 58 dk 20 sn"},
         "+%100",
         "boyunca %100 daha sık gelir!"},
        {"ja_JP",
         "ブースト1回でコインが10分間アップ。",
         "ブースト1回でコインが1時間アップ。",
         {"残り時間：9分5", "残り時間：1時間9分5", "残り時間：2時間5秒", "残り時間：2時間58分20秒"},
         "+100%",
         "特別貨物の出現率が100%アップ！"},
    };
    SetColumn("Tutorial_Config", "TutorialEnabled", {"True"});
    const TemporaryFolder elsewhere;
    for (const Device& device : devices) {
        SCOPED_TRACE(device.tag);
        // A new player on each device.
        StepAside(elsewhere.Path());
        // Removes the save of the device before, so that Boot starts a new player who takes the
        // language from the tag. It comes after StepAside, which is given another folder, and
        // before Boot.
        std::filesystem::remove_all(dataFolder.Path());
        host.deviceLanguage = device.tag;
        Boot();
        auto step = state::TutorialState::None;
        ASSERT_TRUE(driver::Autoplayer(Player()).PlayUntil(
            [&] {
                const state::TutorialState now = Saved().TutorialPersistentState.TutorialState;
                // Pays once for each new step, so the player can afford what the step asks for.
                if (std::exchange(step, now) != now) {
                    Give(1'000'000);
                }
                return now == state::TutorialState::ProfitBooster;
            },
            900));
        PressAndSettle("Boost");
        EXPECT_TRUE(Sees(device.freeBoost));

        // The free boost ends the tutorial's step, and the card, still open, now sells a video's boost.
        PressAndSettle("AddTime");
        Player().Wait(1);
        EXPECT_TRUE(Sees(device.videoBoost));
        EXPECT_FALSE(Sees(device.freeBoost));
        EXPECT_TRUE(Sees(device.countdowns[0]));
        // Adds an hour to what is left of the ten minutes. Ten seconds at most may have passed
        // since the free boost began: 4200 s less 10 is 1h 9m 50s, and a second later the tens
        // digit would no longer be 5.
        StartBooster(state::BoosterType::SoftCurrency, 2, 3600);
        Player().Wait(2);
        EXPECT_TRUE(Sees(device.countdowns[1]));
        // The bar measures the time left against four of a video's boosts, not of the tutorial's.
        const auto& boosters = Get<state::IBoosterController>();
        // Works the time out anew at each call, since the clock moves on between the checks.
        const auto secondsLeft = [&] {
            return TicksToSeconds(boosters.LastBoosterExpireTime(state::BoosterType::SoftCurrency) - Time::UtcNow());
        };
        // Gathers the fill of every image in the view, as the check asks only that one of them
        // matches the bar's expected share.
        std::vector<float> fills;
        for (const Image* image : Location().GetContextView().GetComponentsInChildren<Image>()) {
            fills.push_back(image->FillAmount());
        }
        // With about 4195 s left the share is 4195 / 14400, or 0.29. Measured against four of the
        // tutorial's boosts, 2400 s, it would be more than full. The tolerance of 0.01 stands for
        // 144 s.
        EXPECT_THAT(fills, testing::Contains(testing::FloatNear(secondsLeft() / (4 * 3600), 0.01)));
        KeepPicture(fmt::format("boost-card-{}", device.tag));

        // Half a second past the whole, so that the frames run before the card is read take none of it.
        for (const auto& [index, total] : {std::pair{2, 7205.5}, {3, 10700.5}}) {
            // Starts a boost just long enough to bring the time left to the total: with 4195 s
            // left, 3010.5 s more make 7205.5, shown as 2h 5s. The totals have to rise, because a
            // boost can only add the difference; 10700.5 then reads 2h 58m 20s.
            StartBooster(state::BoosterType::SoftCurrency, 2, total - secondsLeft());
            EXPECT_TRUE(Sees(device.countdowns[index]));
        }
        PressAndSettle("Close");

        Get<cargo::OpenMarkedCargoChanceBoosterMenuSignal>().Dispatch();
        Player().Wait(1);
        EXPECT_TRUE(Sees(device.chance));
        EXPECT_TRUE(Sees(device.chanceDescription));
        KeepPicture(fmt::format("special-cargo-card-{}", device.tag));
        PressAndSettle("Close");
    }
}

TEST_F(Menus, ALineOfTheGuidesFollowsAChangeOfLanguageAtOnce) {
    Boot();
    const auto& texts = Get<state::ILocalizationController>();
    using namespace tutorial::module_b;
    // The message is given as the key of a text and not as the text itself, which is what lets an
    // open line be written again in another language.
    Get<DisplayCharacterMessageSignal>().Dispatch(std::make_shared<CharacterMessageParameters>(
        CharacterMessageParameters{"Tutorial_Message_CargoDrag", {CharacterType::Female}, CharacterFace::Default, {}}));
    Player().Wait(1);
    // A copy, since it is compared with the text of the same key after the language has changed.
    const std::string english = texts.GetText("Tutorial_Message_CargoDrag");
    ASSERT_TRUE(Sees(english));

    PressAndSettle("Settings");
    PressAndSettle("LanguageNext");
    PressAndSettle("Close");
    // Without this the last check would prove nothing: if both languages had the same text, a line
    // that never changed would pass.
    ASSERT_NE(texts.GetText("Tutorial_Message_CargoDrag"), english);
    EXPECT_TRUE(Sees(texts.GetText("Tutorial_Message_CargoDrag")));
}

TEST_F(Menus, TheHudsIdleRateTakesTheNewLanguagesUnitAtOnce) {
    Boot();
    // Makes sure that the rate is on the screen in English first; otherwise the absence of "/min"
    // at the end would show nothing.
    ASSERT_TRUE(Sees("/min"));

    PressAndSettle("Settings");
    PressAndSettle("LanguageNext");
    PressAndSettle("Close");
    // The new unit is read from the texts, so a new translation needs no change here, as long as
    // it does not itself begin with "min". The second check catches an old unit left standing
    // beside the new one.
    EXPECT_TRUE(Sees("/" + Get<state::ILocalizationController>().GetText("UI_Minutes_Short")));
    EXPECT_FALSE(Sees("/min"));
}

TEST_F(Menus, AReleaseBuildHasNoWayToTheDevelopmentMenu) {
    Boot();
    PressAndSettle("Settings");
    // Shows that the settings are open, so the missing button is not merely due to a menu that
    // never appeared.
    ASSERT_TRUE(Shows("Terms"));
    EXPECT_FALSE(Shows("Development"));
}

TEST_F(Menus, TheDevelopmentMenuGivesOnlyWholeAmountsThatAreNotNegative) {
    OpenDevelopmentMenu();
    // Nothing is typed yet, so this press gives the amount that the menu itself starts with.
    PressAndSettle("GetCurrency");
    EXPECT_EQ(Balance(), 100'000);

    PressAndSettle("CurrencyNext");
    GiveTyped("250");
    // Each text has to leave exactly one error, which TakeErrors removes before the next is tried.
    // 2147483648 is one more than a signed 32-bit number holds.
    for (const char* text : {"", "12a", "-5", "2147483648"}) {
        GiveTyped(text);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("unexpected symbols"))) << text;
    }
    // Still the 250 given before the refused texts. Had "12a" been read as far as its digits go,
    // this would be 262; had a refused text repeated the last good amount, it would be 500.
    EXPECT_EQ(Balance("HC"), 250);
}

TEST_F(Menus, TheDevelopmentMenuNeverOffersTheDefaultDroneAndLeavesNoCounterBehind) {
    OpenDevelopmentMenu();
    const std::vector<std::string>& drones = Get<cargo::IDroneInventoryConfiguration>().DroneId;
    // A step back from the drone shown first has to wrap round to the last of the catalogue,
    // without stopping at the default one.
    PressAndSettle("DronePrevious");
    EXPECT_TRUE(Sees(drones.back()));
    PressAndSettle("GetEveryDrone");
    // The default drone is the one left out: a catalogue of five puts four in stock.
    EXPECT_EQ(Get<cargo::IDroneInventoryController>().DroneIdsInStock().size(), drones.size() - 1);

    PressAndSettle("ToggleFps");
    EXPECT_TRUE(Sees("fps)"));
    PressAndSettle("ToggleFps");
    // The second press has to take the counter's object out of the scene's reach, so that a search
    // by its name finds nothing.
    EXPECT_EQ(Scene::Current().Find("Fps Counter"), nullptr);
}

TEST_F(Menus, ACatalogueOfOnlyTheDefaultDroneLeavesTheDevelopmentMenusDroneButtonsIdle) {
    // With the default drone alone in the catalogue, the list that the menu can offer is empty,
    // and stepping through it or giving from it has nothing to work on.
    SetColumn("Drones_Config", "DroneId", {"DefaultDrone"});
    OpenDevelopmentMenu();
    PressAndSettle("DronePrevious");
    PressAndSettle("GetDrone");
    PressAndSettle("GetEveryDrone");
    EXPECT_THAT(Get<cargo::IDroneInventoryController>().DroneIdsInStock(), testing::IsEmpty());
    // The menu is still there after the three presses, so none of them brought it down.
    EXPECT_TRUE(Shows("Close"));
}

TEST_F(Menus, TheOverviewFollowsPurchasesWithoutListingAnythingTwice) {
    OpenDevelopmentMenu();
    PressAndSettle("OpenProgressOverview");
    // The overview and its entries are held by reference while the menu closes and opens again, so
    // the later checks read the live objects. The progress is copied into a number, to be compared
    // with its later value.
    const auto& overview = ContextOf<LocationOverviewContext>();
    const auto& entries = overview.Groups[0]->Segments[0]->Entries;
    const double progress = overview.TotalProgress;
    EXPECT_EQ(overview.Groups[0]->NextTypeID(), ToID(state::SegmentType::LogisticsCentre));
    EXPECT_EQ(entries[0]->CurrentAmount(), 1);
    PressAndSettle("Close");

    // Unlocks the second slot while the menu is closed, so the overview has to take up the change
    // when it is next opened.
    Get<playfield::ISegmentQuery>().VehicleSlotControllers().at(0)->Slots().at(1)->SuccessfulUnlock();
    Player().Wait(0.1);
    Get<OpenLocationOverviewMenuSignal>().Dispatch();

    // An opening that added its rows to those already listed would give more than five. The
    // purchase raises the amount of the first entry from 1 to 2 instead of adding a row.
    EXPECT_EQ(entries.Count(), 5);
    EXPECT_EQ(entries[0]->CurrentAmount(), 2);
    EXPECT_GT(overview.TotalProgress(), progress);
}

/// How many times a file of the folder was put in place under the name, once whoever wrote it has finished.
int TimesPutInPlace(int watch, std::string_view name) {
    int times = 0;
    // Aligned for inotify_event, because the bytes are read in place as events below.
    alignas(inotify_event) std::array<char, 4096> events{};
    // Ends once read returns no bytes or fails. The descriptor has to be non-blocking: an empty
    // queue then makes read return -1, where a blocking one would wait for an event that never
    // comes.
    for (ssize_t length = 0; (length = read(watch, events.data(), events.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            const bool isPutInPlace = (event->mask & IN_MOVED_TO) != 0 && event->len > 0;
            // The name is padded with null characters up to len. Making the view from the pointer
            // stops at the first null, so the padding takes no part in the comparison.
            times += isPutInPlace && std::string_view(event->name) == name ? 1 : 0;
            // Events vary in length, so the step is the header plus this event's own len. For
            // "notifications.json", 18 characters and a null are padded to 32 bytes, and with the
            // header of 16 the next event begins 48 bytes on.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return times;
}

TEST_F(Menus, EveryStartLeavesTwoInvitationsForTheNextTwoDaysInOneWrite) {
    Boot();
    // The first run has to end before the watch is set, so that only the writes of the second
    // start are counted.
    application->Shutdown();
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Both ends of each move, so that the system never counts two moves in a row as one.
    ASSERT_GE(inotify_add_watch(watch, dataFolder.Path().c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
    Boot(3600);

    const std::vector<Notification> pending = Services::Current().notifications->Pending();
    ASSERT_EQ(pending.size(), 2);
    for (const Notification& invitation : pending) {
        // The id is also the number of days ahead: id 1 is due in 86,400 s and id 2 in 172,800 s,
        // give or take 30 s for the time that the start takes.
        EXPECT_NEAR(TicksToSeconds(invitation.fireTime - host.utcNow), invitation.id * 86'400, 30);
        EXPECT_EQ(invitation.intentData, std::to_string(invitation.id));
    }
    // Every location schedules them anew as it starts, and the file is written once for all.
    application->Shutdown();
    // Counted after the shutdown, as a write still to come would be missed. A write shows as a
    // move, since the finished file is moved to its name.
    EXPECT_EQ(TimesPutInPlace(watch, "notifications.json"), 1);
    close(watch);
}

TEST_F(Menus, AStatLineWritesItsValueAndGainAsItsKindAsks) {
    using Kind = economy::ParameterBinding::Type;
    Boot();
    // Each unit is the sheet's, in the language shown; the figures are as the device writes them.
    const std::vector<std::tuple<state::Language, Kind, double, double, std::string, std::string>> cases{
        {state::Language::English, Kind::Hours, 1.999, 3.499, "2:00 h", "+1:30 h"},
        {state::Language::English, Kind::Integer, 7, 7, "7", "0"},
        {state::Language::English, Kind::CashPerSecond, 1234, 1239, "1,234 coins/s", "+5 coins/s"},
        {state::Language::English, Kind::Seconds, 2.5, 2, "2.50 s", "-0.50 s"},
        {state::Language::English, Kind::Cash, 1, 2, "1 coin", "+1 coin"},
        {state::Language::English, Kind::CargoMin, 12, 13, "12 pcs/min", "+1 pc/min"},
        {state::Language::German, Kind::Hours, 1.999, 3.499, "2:00 Std.", "+1:30 Std."},
        {state::Language::German, Kind::Seconds, 2.5, 2, "2.50 Sek.", "-0.50 Sek."},
        {state::Language::Russian, Kind::CashPerSecond, 1234, 1235, "1,234 монеты/с", "+1 монета/с"},
        {state::Language::Korean, Kind::CargoMin, 12, 13, "12개/분", "+1개/분"},
        {state::Language::Japanese, Kind::Hours, 2, 3, "2:00時間", "+1:00時間"}};
    // 1.999 h is 119.94 minutes and rounds to 2:00, while the gain of 1.5 h reads +1:30. A gain of
    // nothing is a bare "0" without a sign, and the gain has a word form of its own, as in "12
    // pcs/min" beside "+1 pc/min".
    for (const auto& [language, kind, now, next, value, gain] : cases) {
        SCOPED_TRACE(value);
        Get<state::ILocalizationController>().LoadLanguage(language);
        auto& line = SceneObject::Create("Line", &Location().GetContextView()).AddComponent<ParameterIndicatorMV>();
        // The figures are held by reference into cases, which outlives the loop, so each line left
        // in the view keeps valid figures until the test ends.
        line.Initialize({"Hud_Map", kind, [&](int level) { return level == 0 ? now : next; }, [] { return false; }});
        line.UpdateState(0, false);
        EXPECT_EQ(line.ValueString(), value);
        // The value was read at level 0 and the gain is read at level 1, so it is next less now: 2
        // after 2.5 gives "-0.50 s".
        line.UpdateState(1, true);
        EXPECT_EQ(line.DeltaString(), gain);
    }
}

TEST_F(Menus, AStatBarFillsFromItsLowestToItsHighestAndIsFullForAStatThatNeverChanges) {
    Boot();
    SceneObject& row = Build(R"(<Node><GroupParameterView image="#i" valueTxt="#v" progress="#p" boostedProgress="#b"/>
        <Image id="i"/><Text id="v"/><Image id="p" name="p"/><Image id="b" name="b"/></Node>)",
                             &Location().GetContextView());
    const auto fill = [&](const char* id) {
        return test::Found(row.FindDescendant(id), id).RequireComponent<Image>().FillAmount();
    };
    const auto stat = [](float now, float next, float minimum, float maximum) {
        return playfield::UpdateItemParam{"Departure", now, next, minimum, maximum};
    };
    // The fill is the distance from the lowest over the whole range: (2 - 0) / 4 is 0.5 and (3 -
    // 0) / 4 is 0.75. In the second case the range is zero, which would mean dividing by zero, and
    // both bars have to be full.
    const std::tuple<playfield::UpdateItemParam, float, float> cases[]{{stat(2, 3, 0, 4), 0.5f, 0.75f},
                                                                       {stat(5, 5, 5, 5), 1, 1}};
    for (const auto& [shown, now, next] : cases) {
        // The same row is set again for each case, so a fill left over from the case before would
        // show.
        row.RequireComponent<GroupParameterView>().Set(shown);
        EXPECT_FLOAT_EQ(fill("p"), now) << shown.CurrentValue;
        EXPECT_FLOAT_EQ(fill("b"), next) << shown.CurrentValue;
    }
}

TEST_F(Menus, AStatsUnitIsInCapitalsSaveAMeasuresSymbolAndInTheFormOfItsAmountInEveryLanguage) {
    Boot();
    SceneObject& row = Build(R"(<Node><GroupParameterView image="#i" valueTxt="#v" progress="#p" boostedProgress="#b"/>
        <Image id="i"/><Text id="v" name="v"/><Image id="p"/><Image id="b"/></Node>)",
                             &Location().GetContextView());
    // A row of earnings keeps the icon id of its stat.
    const auto shown = [&](const std::string& item, float amount, const std::string& currency = {}) {
        // The amount also serves as the next value and the maximum, with 0 as the minimum, so the
        // text is all that a case tests.
        row.RequireComponent<GroupParameterView>().Set({item, amount, amount, 0, amount, currency});
        return test::Found(row.FindDescendant("v"), "the value").RequireComponent<Text>().GetText();
    };
    auto& localization = Get<state::ILocalizationController>();
    using state::Language;
    const std::tuple<Language, std::string, std::string, float, std::string> cases[]{
        {Language::German, "Reward", "SC", 10, "10 MÜNZEN"},
        {Language::German, "Capacity", "", 3, "3 STK."},
        {Language::French, "Capacity", "", 3, "3 UNITÉS"},
        {Language::French, "Reward", "SC", 10, "10 PIÈCES"},
        {Language::Turkish, "Reward", "SC", 10, "10 ALTIN"},
        {Language::Turkish, "Reward", "HC", 1, "1 MÜCEVHER"},
        {Language::Danish, "Reward", "SC", 10, "10 MØNTER"},
        {Language::Brazilian, "Capacity_Gates", "", 1, "1 PORTÃO"},
        {Language::Russian, "Reward", "SC", 10, "10 МОНЕТ"},
        {Language::Russian, "Reward", "SC", 3, "3 МОНЕТЫ"},
        {Language::Russian, "Reward", "", 21, "21 МОНЕТА"},
        {Language::Russian, "Reward", "HC", 1, "1 КРИСТАЛЛ"},
        {Language::Russian, "Speed", "", 6, "6 м/с"},
        {Language::English, "Speed", "", 18, "18 m/s"},
        {Language::English, "Departure", "", 1.8f, "1.8 s"},
        {Language::German, "Departure", "", 4, "4 Sek."},
        {Language::Turkish, "Speed", "", 6, "6 m/sn"},
        {Language::Polish, "Capacity_Gates", "", 1, "1 BRAMA"},
        {Language::Polish, "Capacity_Gates", "", 3, "3 BRAMY"},
        {Language::Polish, "Capacity_Gates", "", 5, "5 BRAM"},
        {Language::Polish, "Reward", "", 22, "22 MONETY"},
        {Language::English, "Reward", "", 1, "1 COIN"},
    };
    // Polish goes from 1 BRAMA to 3 BRAMY and 5 BRAM, and 22 takes the form of 2; in Russian 21
    // takes the form of 1. Earnings without a currency are written as coins.
    for (const auto& [language, item, currency, amount, text] : cases) {
        localization.LoadLanguage(language);
        EXPECT_EQ(shown(item, amount, currency), text) << EnumName(language);
    }

    const auto* items = Resources::Load<state::EntityList<state::UpgradeItemConfiguration>>(
        "Playfield/Entities/UpgradeItemConfiguration");
    ASSERT_NE(items, nullptr);
    // Empties the log, so that the warnings gathered at the end come from the sweep below alone.
    logged.clear();
    for (int index = 1; index < static_cast<int>(Language::TypeCount); ++index) {
        localization.LoadLanguage(static_cast<Language>(index));
        // The whole amounts fall under different plural forms in languages such as Polish and
        // Russian, and 2.5 tries a fraction.
        for (const float amount : {1.0f, 2.0f, 5.0f, 21.0f, 2.5f}) {
            std::vector<std::string> texts{shown("Reward", amount, "SC"), shown("Reward", amount, "HC")};
            for (const state::UpgradeItemConfiguration& item : items->Configurations) {
                texts.push_back(shown(item.ItemId, amount));
            }
            for (const std::string& text : texts) {
                // A text equals its own capitals when nothing in it is left to raise. For one such
                // as "6 m/s" this needs ToUpperLocalized to keep the measure's symbol as it is.
                EXPECT_EQ(text, ToUpperLocalized(localization, text)) << EnumName(static_cast<Language>(index));
            }
        }
    }
    std::vector<std::string> warnings;
    // A text that is not found is expected to show as a warning in the log and not as a failed
    // call, so the log is searched for anything at that level or above.
    for (const LogEntry& entry : logged) {
        if (entry.level >= LogLevel::Warning) {
            warnings.push_back(entry.message);
        }
    }
    EXPECT_THAT(warnings, testing::IsEmpty()) << "a unit has no text";
}

} // namespace

} // namespace quayvale::location_ui
