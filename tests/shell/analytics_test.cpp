/*
 * Checks what the analytics channels receive for game events and for rewarded videos, and how
 * video requests are answered, cancelled and counted. Fakes take the place of the analytics
 * service, the video service and the connection, while the compositions under test are the real
 * ones. Start builds the context anew, installs the fakes before it starts and then drops the
 * events of the start itself. From there a test raises video events by hand and compares the
 * recorded lines.
 */
#include "engine/platform/application.h"
#include "engine/services/services.h"
#include "framework/mvc/context.h"
#include "shell/services/ads/ads_composition.h"
#include "shell/services/ads/ads_provider.h"
#include "shell/services/ads/ads_providers.h"
#include "shell/services/analytics/ads_analytics_controller.h"
#include "shell/services/analytics/analytics.h"
#include "shell/services/analytics/analytics_composition.h"
#include "shell/services/reachability/reachability.h"
#include "state/model/enumerations.h"
#include "state/model/game_state.h"
#include "support/engine_test.h"

namespace quayvale::shell {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Keeps each event as "channel event name=value ...".
struct RecordingService final : IAnalyticsService {
    void Send(std::string_view channel, std::string_view event, const AnalyticsFields& fields) override {
        // Throws before anything is recorded, so a failing channel leaves no line of its own for
        // the event.
        if (channel == failingChannel) {
            if (throwsForeignFailure) {
                throw ForeignFailure{};
            }
            throw std::runtime_error("out of order");
        }
        std::string line = fmt::format("{} {}", channel, event);
        for (const auto& [name, value] : fields) {
            // The value is a variant, and visiting it writes whichever type it holds; an empty
            // text ends up as "name=".
            line += std::visit([&](const auto& plain) { return fmt::format(" {}={}", name, plain); }, value);
        }
        lines.push_back(line);
    }

    /// Something that is no standard exception, as a service of another vendor may throw.
    struct ForeignFailure {};

    std::string failingChannel;
    bool throwsForeignFailure = false;
    std::vector<std::string> lines;
};

// Records requests and answers none of them. A test decides the outcome by raising Happened, and
// reads the setup to see what consent was passed on.
struct ScriptedVideos final : IRewardedVideoService {
    void Initialize(const RewardedVideoSetup& given) override { setup = given; }
    bool IsAvailable() const override { return isAvailable; }
    void Show(std::string_view placement) override { shown.emplace_back(placement); }

    RewardedVideoSetup setup;
    bool isAvailable = true;
    std::vector<std::string> shown;
};

struct Connection final : IInternetReachabilityVerifier {
    bool IsInternetReachable() const override { return isOnline; }

    bool isOnline = true;
};

// The slot owns the new service and the caller gets a plain pointer to it, valid until the slot is
// filled again or emptied.
template <class Service, class Interface>
Service* Install(std::unique_ptr<Interface>& slot) {
    slot = std::make_unique<Service>();
    return static_cast<Service*>(slot.get());
}

class AdsAndAnalytics : public test::EngineTest {
protected:
    void Start(RunMode mode = RunMode::Release) {
        // The run mode has to be set before the relaunch that is to use it.
        options.mode = mode;
        Relaunch();
        service = Install<RecordingService>(Services::Current().analytics);
        videos = Install<ScriptedVideos>(Services::Current().rewardedVideo);
        // The profile counts as created now, so a test that advances the clock knows its exact
        // age.
        profile.MetaInformationState.CreationTimestamp = host.utcNow;

        context = &ContextFactory::Create<MVCSSContext>();
        // The context works on the fixture's own profile and connection, so a test can change them
        // before or after Start and look at them afterwards.
        context->Binder().Bind<state::IGameState>().ToValue(&profile);
        context->Binder().Bind<IInternetReachabilityVerifier>().ToValue(&connection);
        context->AddComposition<AnalyticsComposition>();
        context->AddComposition<AdsComposition>();
        context->Commands()
            .Bind<ContextStartSignal>()
            .To<StartAnalyticsCompositeCommand>()
            .To<StartAdsAnalyticsCommand>();
        context->Start();
        Ads().Initialize();
        // Starting sends events too; without this they would mix with those of the test.
        service->lines.clear();
    }

    IAnalyticsEventReceiver& Analytics() { return *context->GetComponent<IAnalyticsEventReceiver>(); }
    IAdsProvider& Ads() { return *context->GetComponent<IAdsProvider>(); }
    // Hands over the lines and leaves the list empty, so each expectation covers just what was
    // sent since the last call.
    std::vector<std::string> TakeLines() { return std::exchange(service->lines, {}); }

    RVCallback Note() {
        return {this, [this](RVResult result) { results.push_back(result); }};
    }

    state::GameState profile;
    Connection connection;
    RecordingService* service = nullptr;
    ScriptedVideos* videos = nullptr;
    MVCSSContext* context = nullptr;
    std::vector<RVResult> results;
};

// The order of the expected lines also fixes the order in which the channels are served: cloud,
// engine, social.
TEST_F(AdsAndAnalytics, EachServiceGetsEventsInItsOwnWordsAndAllAreReadyAtOnce) {
    Start();
    EXPECT_TRUE(Analytics().IsInitialized());

    Analytics().ReceiveCurrencySpendEvent("SC", 5, "Lane");
    EXPECT_THAT(TakeLines(),
                ElementsAre("cloud spend_virtual_currency virtual_currency_name=SC value=5 item_name=Lane",
                            "engine spend_virtual_currency virtual_currency_name=SC value=5 source=Lane",
                            "social spend_virtual_currency virtual_currency_name=SC value=5 item_name=Lane"));

    Analytics().ReceiveEvent("ads_rv_Total_Success", "Count", 1);
    // For a successful video the social channel gets an event of its own, without the count.
    EXPECT_THAT(TakeLines(), ElementsAre("cloud ads_rv_Total_Success Count=1", "engine ads_rv_Total_Success Count=1",
                                         "social AdImpression"));

    AnalyticsEventParameter both("both", 2);
    // The parameter now holds an integer and a fraction. Cloud and engine send the fraction, 2.5,
    // while social sends the empty text.
    both.ParameterDoubleValue = 2.5;
    Analytics().ReceiveEvent("mixed", {both, {"word", "hello"}});
    EXPECT_THAT(TakeLines(), ElementsAre("cloud mixed both=2.5 word=hello", "engine mixed both=2.5 word=hello",
                                         "social mixed both= word=hello"));
}

TEST_F(AdsAndAnalytics, AFailingServiceIsReportedAndCostsTheLaterOnesThatEvent) {
    Start();
    service->failingChannel = "engine";
    for (const auto& [isForeign, message] :
         {std::pair{false, "message: out of order"}, {true, "message: an exception of an unknown type"}}) {
        service->throwsForeignFailure = isForeign;

        Analytics().ReceiveEvent("sold", "Count", 1);

        // Cloud was served before the failure and keeps its event. Social comes later and gets
        // nothing for it; the second line is the report of the failure.
        EXPECT_THAT(TakeLines(), ElementsAre("cloud sold Count=1", HasSubstr(std::string("event sold, ") + message)));
    }
}

TEST_F(AdsAndAnalytics, TheEditorLogsEventsAndObjectsToNamesOfMoreThanFortyLetters) {
    Start(RunMode::Editor);

    // Forty letters are the longest name allowed without an error, and 41 is the first that is too
    // long.
    Analytics().ReceiveEvent(std::string(40, 'a'), "Count", 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(logged.back().message, "Analytics: " + std::string(40, 'a'));
    // In the editor the social channel gets no events at all here, unlike in the release mode
    // above.
    EXPECT_THAT(TakeLines(), testing::Not(Contains(HasSubstr("social"))));

    Analytics().ReceiveEvent(std::string(41, 'a'), "Count", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("exceeds max 40")));
    // The complaint about the name is itself sent to the cloud channel as a crash log.
    EXPECT_THAT(TakeLines(), Contains(HasSubstr("cloud crash_log line=Event name")));
}

TEST_F(AdsAndAnalytics, ASecondVideoRequestTakesThePlaceOfTheFirstAndTimeAwayIsBlockedForSixtyFrames) {
    // Set before Start, because the consent is passed on when the videos are initialized.
    profile.GDPRState = state::GDPRState::Accepted;
    Start();
    EXPECT_TRUE(videos->setup.consent);
    EXPECT_FALSE(Ads().IdleGainsBlockActive());

    // This callback fails the test if it is ever called, which the second request must prevent.
    Ads().ShowRV(RVContext::Investor, {this, [] { FAIL() << "the first request was answered"; }});
    Ads().ShowRV(RVContext::Rainbow, Note());
    // One reward is raised for two requests; it answers the second alone and is counted under that
    // one's name.
    videos->Happened.Raise(RewardedVideoEvent::Rewarded);

    EXPECT_THAT(videos->shown, ElementsAre("Investor", "Rainbow"));
    EXPECT_THAT(results, ElementsAre(RVResult::Success));
    EXPECT_THAT(TakeLines(), Contains("cloud ads_rv_Rainbow_Success Count=1"));
    // The block still holds after 59 frames and is gone after 61, which brackets the sixty from
    // both sides.
    RunFrames(59);
    EXPECT_TRUE(Ads().IdleGainsBlockActive());
    RunFrames(2);
    EXPECT_FALSE(Ads().IdleGainsBlockActive());
}

TEST_F(AdsAndAnalytics, ACancelledPlaceholderVideoNeverPaysAndCountsOnce) {
    Start(RunMode::Editor);
    Ads().ShowRV(RVContext::Investor, Note());
    Ads().Update(2);
    test::Found(context->GetComponent<PlaceholderAdsController>(), "the stand-in for ads").Cancel();
    // Five more seconds would be enough to finish the video, as the second request shows, so a
    // cancelled one that ran on would pay here.
    Ads().Update(5);
    EXPECT_THAT(TakeLines(), Contains("cloud ads_rv_None_Canceled Count=1"));
    // A cancelled video still counts as watched, and counts once.
    EXPECT_EQ(profile.AdsStatisticsState.RewardVideosWatched, 1);

    Ads().ShowRV(RVContext::Investor, Note());
    // After 2 seconds the second video is still running, so the list holds nothing but the earlier
    // cancellation; one more second completes it.
    Ads().Update(2);
    EXPECT_THAT(results, ElementsAre(RVResult::Canceled));
    Ads().Update(1);
    EXPECT_THAT(results, ElementsAre(RVResult::Canceled, RVResult::Success));
}

TEST_F(AdsAndAnalytics, TheSixthVideoReportsEveryWindowThatItFallsInto) {
    Start();
    // Five videos are behind the player, so the next is the sixth, requested exactly 12 hours
    // after the profile was created.
    profile.AdsStatisticsState.RewardVideosWatched = 5;
    host.Advance(12 * TicksPerHour);

    Ads().ShowRV(RVContext::BoostTime);
    // A video that fails is counted as well. An age of 12 hours still falls within the 12 hour
    // window and within the 24 hour one, so both are reported.
    videos->Happened.Raise(RewardedVideoEvent::Failed);

    // Drops the other events, such as the one for the failure, and keeps the counts of the cloud
    // channel.
    std::erase_if(service->lines, [](const std::string& line) { return !line.starts_with("cloud ads_rv_watched"); });
    EXPECT_THAT(TakeLines(),
                ElementsAre("cloud ads_rv_watched_6_in_24h Count=1", "cloud ads_rv_watched_6_in_12h Count=1"));
}

TEST_F(AdsAndAnalytics, TimeWithoutVideosIsReportedOnlyOnlineAndOnceAFrame) {
    Start();
    auto& statistics = *context->GetComponent<AdsAnalyticsController>();
    const auto reportsAfter = [&](float seconds) {
        statistics.Update(seconds);
        return std::ranges::count(TakeLines(), "cloud ads_rv_unAvailable Count=5");
    };
    videos->isAvailable = false;
    connection.isOnline = false;
    // A minute offline reports nothing, although no video is available.
    EXPECT_EQ(reportsAfter(60), 0);

    connection.isOnline = true;
    // Twelve seconds hold two reports of 5, but a frame sends one; 7 seconds stay on the account.
    EXPECT_EQ(reportsAfter(12), 1);
    videos->isAvailable = true;
    // The next frame sends the second report from what was left, even though videos are back, and
    // leaves 2 seconds.
    EXPECT_EQ(reportsAfter(1), 1);
    // Time with videos available is not added: 2 seconds remain, too few for another report, where
    // 2 + 9 would have sent one.
    EXPECT_EQ(reportsAfter(9), 0);
}

} // namespace

} // namespace quayvale::shell
