/*
 * Runs the start of the game in many settings: first launch, the consent question, a reset of the
 * consent, a device language, remote and local sheets, requirements and a happy hour. What a test
 * prepares in options, assets or columns comes before `Boot`, because the start is what reads it.
 * `Launch` followed by `Player().Boot()` lets a test step in between the two. Most checks then
 * compare the saved game or the screen, often after a second boot, to show that the state lasted.
 * The last test builds its context by hand on the `StateTest` fixture.
 */
#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "framework/input/input_composition.h"
#include "shell/app/context_controller.h"
#include "shell/loop/loop_compositions.h"
#include "state/config/constants_configuration.h"
#include "state/config/parsed_configuration_collection.h"
#include "state/currency/currency_configuration.h"
#include "state/localization/localization.h"
#include "state/offers/currency_load_entity_view.h"
#include "state/offers/price_formatter.h"
#include "state/profile/profile_controller.h"
#include "state/requirements/requirement.h"
#include "state/startup/consent_signals.h"
#include "state/startup/initialization_context.h"
#include "state/state_compositions.h"
#include "state_test.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace quayvale::state {

namespace {

class StartUpTest : public test::GameTest {
protected:
    // Allows the button five seconds to appear and half a second more before the caller goes on. A
    // failed `ASSERT_TRUE` leaves this helper only, so the calling test still runs its next steps.
    void WaitFor(std::string_view button) {
        ASSERT_TRUE(Player().WaitUntil([&] { return Player().Locate(button).has_value(); }, 5)) << button;
        Player().Wait(0.5);
    }

    /// The game that a consent reset started runs with the new answer and the progress, and saves on.
    void ExpectTheDeclinedRestartToKeep(std::int64_t gems) {
        // The press on the popup has already begun the new run, so this brings that one up and
        // launches no other.
        Player().Boot();
        EXPECT_EQ(Saved().GDPRState, GDPRState::Declined);
        EXPECT_EQ(Balance("HC"), gems);
        Give(1, "HC");
        // Starting once more reads back what the restarted game stored: with 123 gems kept and one
        // given, 124 must return.
        Boot();
        EXPECT_EQ(Balance("HC"), gems + 1);
    }

    std::int64_t PopupMinimum() const { return Get<IIdleGainsConfiguration>().IdleGainsMinSpawnPopup; }

    void BootAgainst(const test::LoopbackServer& server) {
        // Written before the launch, which reads the address from it. The short timeout keeps an
        // unanswered request from holding up the start.
        ReplaceFile(dataFolder.Path() / "settings.ini",
                    fmt::format("remote_configuration.url = {}\nweb.timeout_ms = 200", server.Address()));
        Launch();
        // The first context is tested for null before `Root()` is used, as there is none in the
        // first moments after a launch.
        ASSERT_TRUE(test::RunFramesUntil(
            [&] { return MVCSSContext::First() != nullptr && Root().GetComponent<GameState>() != nullptr; }));
        Player().Boot();
    }
};

TEST_F(StartUpTest, EveryKindOfBuildStartsFromNothingWithoutWaitingForAService) {
    // Each mode gets a fresh folder, so no consent or progress of the round before can help it.
    // Both options are set before `Boot`, since the application is constructed from them.
    for (const RunMode mode : {RunMode::Release, RunMode::Development, RunMode::Editor}) {
        const TemporaryFolder empty;
        options.mode = mode;
        options.dataFolder = empty.Path();
        Boot();
        EXPECT_EQ(Saved().GDPRState, GDPRState::Accepted);
        application->Shutdown();
        // A missing file is read as empty text and passes; if there is one, neither of the two
        // names may occur in it.
        EXPECT_THAT(ReadFile(empty.Path() / "analytics.jsonl").value_or(""),
                    testing::Not(AnyOf(HasSubstr("LoadTimer_RunOut"), HasSubstr("ConfigurationParser"))));
    }
}

TEST_F(StartUpTest, LoadingWaitsForTheConsentWhichIsAskedOnlyOnce) {
    // `Boot` would answer the question itself, with the consent that the test above finds saved.
    // `Launch` leaves it open.
    Launch();
    WaitFor("Decline");
    Player().Wait(10);
    EXPECT_TRUE(Sees("50"));
    EXPECT_THAT(Root().Binder().GetInstance<shell::IContextController>().LocationContexts(), IsEmpty());

    const Rect links = test::Found(Scene::Current().Find("Links"), "the links").RequireComponent<Text>().ScreenRect();
    // The text holds its links side by side, and a tap 60 units left of its middle must hit the
    // one for privacy.
    Player().Tap(links.Centre() - Vec2(60, 0));
    EXPECT_THAT(host.openedAddresses, ElementsAre(application->Settings().GetString("links.privacy")));

    Player().Press("Decline");
    Player().Boot();
    // Were the question asked again, this boot would accept it and the saved answer would no
    // longer be Declined.
    Boot();
    EXPECT_EQ(Saved().GDPRState, GDPRState::Declined);
}

TEST_F(StartUpTest, ChangingTheConsentRestartsTheGameWithItsProgressAndNothingOfTheOldRun) {
    SkipTutorial();
    Boot();
    Give(123, "HC");
    // The handle turns false once its context is destroyed, which tells a real restart from a game
    // that merely runs on.
    const Handle<MVCSSContext> oldRoot = &Root();
    // In this popup Decline turns down the reset and leaves the old context standing. Accept,
    // further down, carries it out, and the consent is then stored as Declined.
    Get<ShowGDPRResetPopupSignal>().Dispatch();
    WaitFor("Decline");
    Player().Press("Decline");
    EXPECT_TRUE(oldRoot);

    Get<ShowGDPRResetPopupSignal>().Dispatch();
    WaitFor("Accept");
    Player().Press("Accept");
    EXPECT_FALSE(oldRoot);
    ExpectTheDeclinedRestartToKeep(123);
}

// The save's worker is held on its draft, which the test holds a lease on, until the reset has begun, so that it ends,
// and its answer comes back, while the old game is taken down. The sanitizers see any use of what has gone.
TEST_F(StartUpTest, AConsentResetWhileASaveIsStillBeingWrittenRestartsWithTheNewAnswer) {
    SkipTutorial();
    Boot();
    Give(123, "HC");
    const Handle<MVCSSContext> oldRoot = &Root();
    // The lease is given up after 300 real milliseconds, so virtual time alone would not bring the
    // save to its end.
    host.runsInRealTime = true;
    const std::filesystem::path draft = application->DataFolder() / "Profile" / "PlayerProfile.qvx.tmp";
    // The draft must exist already, because the `open` below does not create it.
    ReplaceFile(draft, "");
    // Opening a file for writing waits until a lease on it is given up, and its holder is told by a signal.
    const auto usualSignal = std::signal(SIGIO, SIG_IGN);
    // Opened for reading only, as a read lease demands. SIGIO is ignored by now, because its
    // default action would end the process when the worker's attempt to write breaks the lease.
    const int lease = open(draft.c_str(), O_RDONLY | O_CLOEXEC);
    if (fcntl(lease, F_SETLEASE, F_RDLCK) != 0) {
        close(lease);
        std::signal(SIGIO, usualSignal);
        GTEST_SKIP() << "This system gives no lease on a file: " << std::strerror(errno);
    }
    const SceneObject* start = Scene::Current().Find("InitializationContext");
    ASSERT_NE(start, nullptr);
    // Saved only after the lease is held; otherwise the worker could be done with the draft before
    // the reset begins.
    start->RequireComponent<ContextView>().GetContext().Binder().GetInstance<ProfileController>().SaveGameState(true);
    Get<ShowGDPRResetPopupSignal>().Dispatch();
    WaitFor("Accept");

    // The lease is released from a second thread because this one is busy with the press, and the
    // old game has to come down while the worker still waits.
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        fcntl(lease, F_SETLEASE, F_UNLCK);
        close(lease);
    });
    Player().Press("Accept");
    // Joined before the usual handling of SIGIO returns, since the signal can arrive for as long
    // as the lease is held.
    reader.join();
    std::signal(SIGIO, usualSignal);
    Player().RunFrames(3);

    EXPECT_FALSE(oldRoot);
    // `Each` also accepts an empty list, so the interrupted save may succeed or fail, but no other
    // error is let through. Taking the errors also keeps the fixture's destructor from failing the
    // test over them.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("save player profile")));
    ExpectTheDeclinedRestartToKeep(123);
}

TEST_F(StartUpTest, TextsOnScreenFollowTheLanguageWhichANewPlayerTakesFromTheDevice) {
    WriteAsset("Configuration/Local/Sheet/Localization.csv", "Notes,Key,English,German\n,Truck,Truck {0},Laster {0}");
    host.deviceLanguage = "de_AT";
    Boot();
    // The price 1234567 is 1234.567 thousand and appears as 1234,6k. The cash amount 1210 is 1.21
    // thousand and appears as 1,3K, so it is rounded up. The localizator passes no argument, which
    // leaves its {0} in place.
    Build(R"xml(<Canvas><Text text="{loc('Truck', price(1234567))}"/><Text text="Truck"><UILocalizator/></Text>
                <Text text="{cash(1210, true, 'K', 'M')}"/></Canvas>)xml");
    // A closed popup is destroyed, and the next change of language must not reach its texts.
    SceneObject& popup = Build(R"xml(<Canvas><Text text="Truck"><UILocalizator/></Text></Canvas>)xml");
    Player().RunFrames(2);
    // An Austrian device writes a decimal comma.
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Laster 1234,6k", "Laster {0}", "1,3K"}));
    popup.Destroy();
    Player().RunFrames(1);
    // Only the words change with the language: the price keeps the decimal comma that it takes
    // from the device.
    Get<ILocalizationController>().LoadLanguage(Language::English);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Truck 1234,6k", "Truck {0}"}));

    // The device still reports de_AT, so English can only come from the stored choice.
    Boot();
    EXPECT_EQ(Get<ILocalizationController>().Language(), Language::English);
}

TEST_F(StartUpTest, SheetsFromTheRemoteServiceOutlastItsFailures) {
    test::LoopbackServer server;
    // Rows are parted by /endrow. Between the header and the values lie three rows that hold just
    // a dash, and 4242 falls under IdleGainsMinSpawnPopup.
    server.Answer(200, R"({"Constants_Config": "IdleGainsMinSpawnPopup,LocationsCount,CargoSpecialCargo)"
                       R"(/endrow-/endrow-/endrow-/endrow4242,3,1:9"})");
    BootAgainst(server);
    EXPECT_EQ(PopupMinimum(), 4242);

    // One answer is a failure status, the other a success whose body is no valid JSON. Both must
    // leave the values of the earlier good answer in force across the new launch.
    for (const auto& [status, body] : {std::pair{503, ""}, {200, "\xFF{["}}) {
        server.Answer(status, body);
        BootAgainst(server);
        EXPECT_EQ(PopupMinimum(), 4242);
    }
    // One request for each of the three boots: a failure is not retried, and stored sheets do not
    // stop the game from asking.
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(StartUpTest, ARequirementIsAnsweredByTheEvaluatorOfItsKind) {
    // The happy hour counts as 0 while it is not running. Outside accepts 0 and is fulfilled,
    // while During asks for at least 1 and is not. The second During row would be fulfilled as
    // well, so the result shows that the first one counts.
    WriteAsset("Configuration/Local/Sheet/Requirement_Config.csv",
               SheetText("RequirementId,RequirementType,RequirementMinAmount,RequirementMaxAmount,"
                         "RequirementObservedDefinition,RequirementObservedProperty",
                         "During,HappyHour,1,0,Never,running\n"
                         "Outside,HappyHour,0,0,Never,Running\n"
                         "Misspelt,happyhour,0,0,Never,Running\n"
                         "During,HappyHour,0,0,Never,Running\n"
                         "Cut,HappyHour,0,0,Never,"));
    Boot();
    // The order matters here: the incomplete row is reported before the duplicate, although it
    // stands last in the sheet.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cut is incomplete"), HasSubstr("During is listed twice")));
    const auto& requirements = Get<IRequirementContoller>();
    EXPECT_EQ(requirements.GetRequirementState("During"), RequirementState::Unfulfilled);
    EXPECT_EQ(requirements.GetRequirementState("Outside"), RequirementState::Fulfilled);
    // A type in the wrong case, a dropped row and an id that is not listed all give the same
    // state, the first without an error in the log.
    for (const char* id : {"Misspelt", "Cut", "Unknown"}) {
        EXPECT_EQ(requirements.GetRequirementState(id), RequirementState::Undefined) << id;
    }
}

TEST_F(StartUpTest, AHappyHourIsCountedDownWhileItRuns) {
    // From 12:01 to 13:07 are 66 minutes, so 1:5:03 is left 57 seconds after the start. That is
    // 3903 seconds, which the 4000 spent away later exceed.
    SetColumn("Happy_Hour_Config", "HappyHourId", {"Winter"});
    SetColumn("Happy_Hour_Config", "HappyHourStartDate", {"2026-01-31T12:01"});
    SetColumn("Happy_Hour_Config", "HappyHourEndDate", {"2026-01-31T13:07"});
    Boot();
    EXPECT_FALSE(Player().Locate("HappyHour"));
    Player().Away(60);
    EXPECT_TRUE(Player().WaitUntil([] { return Sees("1:5:03"); }, 70));
    Player().Away(4000);
    EXPECT_TRUE(Player().WaitUntil([&] { return !Player().Locate("HappyHour"); }, 10));
}

TEST_F(StartUpTest, LoadedVehiclesAreLabelledWithTheirWorthIfTheSheetSaysSo) {
    SetColumn("Constants_Config", "CurrencyLoadShow", {"True"});
    Boot();
    ASSERT_TRUE(Player().WaitUntil([&] { return Player().Locate("CurrencyLoadIndicator").has_value(); }, 30));
    // The expected amount is taken from the loaded vehicle itself, so the test does not depend on
    // which load comes first. `at` throws if there is no such view.
    const std::int64_t worth = Scene::Current().FindAll<ICurrencyLoadEntityView>().at(0)->GetCurrencyLoad();
    const SceneObject& indicator = test::Found(Scene::Current().Find("CurrencyLoadIndicator"), "the load's indicator");
    EXPECT_EQ(test::Found(indicator.GetComponentInChildren<Text>(), "its amount").GetText(),
              Get<IPriceFormatter>().Format(worth));
}

TEST_F(StateTest, AGameAndSheetsThatAreHandedOverAreBoundForEveryContextAndNeverSaved) {
    // The fixture has bound these for its own context only. The initialization context created
    // below is another one, hence the binding across contexts.
    context->Binder()
        .Bind<shell::IAnalyticsEventReceiver, shell::IAnalyticsErrorConsumer>()
        .ToValue(&analytics)
        .CrossContext();
    Compose<InputComposition, shell::TimerComposition, LocalizationComposition, ConfigurationComposition,
            EconomyComposition, CurrencyComposition, BoostersComposition>();
    const auto sheets = std::make_shared<ParsedConfigurationCollection>();
    const auto laterConstants = std::make_shared<ConstantsConfiguration>();
    // Two collections of constants are added on purpose: the later one must win, and comparing
    // addresses shows that this very object is bound.
    sheets->Add(std::make_shared<ConstantsConfiguration>());
    sheets->Add(std::make_shared<ICurrencyConfigurationCollection>());
    sheets->Add(laterConstants);

    int completions = 0;
    ContextFactory::Create<InitializationContext>().InitializeApplication(
        {this, [&] { ++completions; }},
        {InjectedStateInstructions{.SerializedGameState = "<GameState><GDPRState>Declined</GDPRState></GameState>"},
         InjectedConfigurationInstructions{sheets}});
    // The 180 frames also give a second, unwanted completion the time to show up.
    RunSeconds(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Get<IGameState>().GDPRState, GDPRState::Declined);
    EXPECT_EQ(&Get<IIdleGainsConfiguration>(), laterConstants.get());
    // Checked after the shutdown, so that a save made on quitting would be noticed too.
    application->Shutdown();
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "Profile"));
}

} // namespace

} // namespace quayvale::state
