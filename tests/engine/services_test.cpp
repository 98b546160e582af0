#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"
#include "engine/services/reachability_verifier.h"
#include "engine/services/services.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace quayvale::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;

class OutsideServices : public EngineTest {
protected:
    void UseSettings(const std::string& lines) {
        ReplaceFile(dataFolder.Path() / "settings.ini", lines);
        Relaunch();
    }

    WebResponse Ask(WebRequest request) {
        std::optional<WebResponse> answer;
        Services::Current().web->Send(std::move(request), {this, [&](const WebResponse& given) { answer = given; }});
        EXPECT_FALSE(answer) << "the answer must wait for a frame";
        EXPECT_TRUE(RunFramesUntil([&] { return answer.has_value(); }));
        return answer.value_or(WebResponse{});
    }

    std::optional<RemoteValues> Fetch(const RemoteFetchSettings& settings = {.minimumInterval = 0}) {
        bool isAnswered = false;
        std::optional<RemoteValues> answer;
        Services::Current().remoteConfiguration->Fetch(settings, {this, [&](const std::optional<RemoteValues>& given) {
                                                                      answer = given;
                                                                      isAnswered = true;
                                                                  }});
        EXPECT_TRUE(RunFramesUntil([&] { return isAnswered; }));
        return answer;
    }

    LoopbackServer server;
};

TEST_F(OutsideServices, RequestsThatCannotBeSentSafelyFailWithoutReachingAnyone) {
    EXPECT_TRUE(Ask({.url = ""}).IsNetworkError());
    EXPECT_TRUE(Ask({.url = "file:///etc/hostname"}).IsNetworkError());
    EXPECT_TRUE(Ask({.url = server.Address(), .headers = {{"Token", "a\r\nOther: b"}}}).IsNetworkError());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(OutsideServices, AServerWhoseCertificateNoAuthorityVouchesForIsNotTalkedTo) {
    const TemporaryFolder folder;
    const std::string certificate = (folder.Path() / "certificate.pem").string();
    const std::string key = (folder.Path() / "key.pem").string();
    ASSERT_EQ(std::system(fmt::format("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                      "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
                                      key, certificate)
                              .c_str()),
              0);
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    std::atomic<int> answered = 0;
    server.Get("/", [&](const httplib::Request&, httplib::Response& response) {
        ++answered;
        response.set_content("OK", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    // A client that trusts anyone is answered, so the server itself works.
    httplib::SSLClient trusting("127.0.0.1", port);
    trusting.enable_server_certificate_verification(false);
    const httplib::Result plain = trusting.Get("/");
    EXPECT_TRUE(plain && plain->status == 200);

    EXPECT_TRUE(Ask({.url = fmt::format("https://127.0.0.1:{}/", port)}).IsNetworkError());
    EXPECT_EQ(answered, 1);
    server.stop();
    serving.join();
}

TEST_F(OutsideServices, AStalledRequestTimesOutAndDoesNotHoldUpQuitting) {
    server.Stall();
    EXPECT_TRUE(Ask({.url = server.Address(), .timeout = 50ms}).IsNetworkError());

    bool isAnswered = false;
    Services::Current().web->Send({.url = server.Address(), .timeout = 24h}, {this, [&] { isAnswered = true; }});
    Relaunch();
    RunFrames();
    EXPECT_FALSE(isAnswered);
}

TEST_F(OutsideServices, RemoteConfigurationAnswersKeysInOrderAndKeepsThemUntilTheyExpire) {
    EXPECT_EQ(Fetch(), std::nullopt);
    UseSettings("remote_configuration.url = " + server.Address());
    server.Answer(200, R"({"Zebra": "a,b/endrow", "Apple": ""})");

    EXPECT_THAT(Fetch().value(), ElementsAre(Pair("Zebra", "a,b/endrow"), Pair("Apple", "")));
    server.Answer(200, "{}");
    EXPECT_EQ(Fetch({.cacheExpiry = TicksPerHour}).value().size(), 2);
    host.Advance(TicksPerHour);
    EXPECT_EQ(Fetch({.cacheExpiry = TicksPerHour}).value().size(), 0);
}

TEST_F(OutsideServices, RemoteConfigurationFailsOnAnythingButAnObjectInTime) {
    UseSettings("remote_configuration.url = " + server.Address());
    const std::vector<std::pair<int, std::string>> answers{
        {500, "{}"}, {200, "[]"}, {200, "\xff\xfe{"}, {200, std::string(100'000, '[')}};
    for (const auto& [status, body] : answers) {
        server.Answer(status, body);
        EXPECT_EQ(Fetch(), std::nullopt) << status << " " << body.substr(0, 9);
    }
    server.Stall();
    EXPECT_EQ(Fetch({.timeout = 50ms}), std::nullopt);
}

TEST_F(OutsideServices, ReachabilityTellsTheInternetFromAPortalAndFromSilence) {
    UseSettings("web.timeout_ms = 500\nreachability.expected = OK\nreachability.url = " + server.Address());
    auto& verifier = SceneObject::Create("Verifier").AddComponent<ReachabilityVerifier>();
    verifier.SetCheckPeriod(0);
    const auto becomes = [&](ReachabilityStatus status) {
        return RunFramesUntil([&] { return verifier.Status() == status; });
    };

    server.Answer(200, "OK\n");
    EXPECT_TRUE(becomes(ReachabilityStatus::Verified));
    server.Answer(200, "<html>Please log in</html>");
    EXPECT_TRUE(becomes(ReachabilityStatus::Mismatch));
    server.Stall();
    EXPECT_TRUE(becomes(ReachabilityStatus::Error));
}

TEST_F(OutsideServices, TheAnalyticsFileHoldsValidLinesAndStaysWithinItsSize) {
    UseSettings("analytics.max_kilobytes = 1");
    for (std::int64_t count = 0; count < 100; ++count) {
        Services::Current().analytics->Send("cloud", "sold", {{"count", count}, {"name", "bad \xff\nbytes"}});
    }

    const std::string text = ReadFile(dataFolder.Path() / "analytics.jsonl").value();
    EXPECT_LE(text.size(), 1024);
    EXPECT_LE(std::filesystem::file_size(dataFolder.Path() / "analytics.old.jsonl"), 1024);
    EXPECT_EQ(nlohmann::json::parse(Split(Trim(text), '\n').back())["fields"]["count"], 99);
}

TEST_F(OutsideServices, NotificationsOutliveTheRunAndReplaceTheirNamesakes) {
    ReplaceFile(dataFolder.Path() / "notifications.json", "[{\"id\": true");
    INotificationService& notifications = *Services::Current().notifications;
    notifications.RegisterChannel({.id = "main"});
    notifications.Send({.id = 1, .channel = "main", .title = "old"});
    notifications.Send({.id = 2, .channel = "main"});
    notifications.Send({.id = 1, .channel = "main", .title = "new"});
    notifications.Cancel(2);

    Relaunch();
    EXPECT_THAT(Services::Current().notifications->Pending(), ElementsAre(Field(&Notification::title, "new")));
}

} // namespace
} // namespace quayvale::test
