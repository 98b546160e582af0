/*
 * Drives the services through which the engine meets the outside world, using real servers on the
 * loopback address and real files in the data folder. Web and configuration answers arrive in
 * later frames, so the fixture's helpers send a request and then run frames until a callback has
 * filled a local variable. Settings take effect by writing settings.ini and relaunching. The
 * analytics tests read the written file back and compare it with what a JSON library makes of the
 * same events, while the notification tests ask the service what is still pending, once after a
 * relaunch and once after a failed write.
 */
#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"
#include "engine/services/reachability_verifier.h"
#include "engine/services/services.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace quayvale::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;

/// A web server on this machine, with a certificate that it signed itself.
class SelfSignedServer {
public:
    // Makes a key and certificate, starts openssl's own server in a child process, and returns
    // once a connection succeeds or after 500 tries of 10 ms, about five seconds.
    SelfSignedServer() {
        const std::string certificate = (_folder.Path() / "certificate.pem").string();
        const std::string key = (_folder.Path() / "key.pem").string();
        const std::string made = fmt::format("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                             "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
                                             key, certificate);
        // A non-zero status also covers a machine without openssl. Throwing here comes before the
        // fork, and the destructor does not run for an object whose constructor threw, so no
        // process is left to end.
        if (std::system(made.c_str()) != 0) {
            throw std::runtime_error("openssl made no certificate");
        }
        // Chosen before the fork, so that the parent and the child both know the port.
        _port = FreePort();
        const std::string accept = fmt::format("127.0.0.1:{}", _port);
        _server = fork();
        // In the child, execlp replaces the whole process if it succeeds, so the line after it
        // runs only when openssl could not be started. That line calls _exit because exit would
        // run the handlers the child inherited from the test program.
        if (_server == 0) {
            execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", accept.c_str(), "-cert",
                   certificate.c_str(), "-key", key.c_str(), nullptr);
            _exit(127);
        }
        // The child needs a moment before it listens, and a test that connected too early would
        // see a network error for the wrong reason.
        for (int tries = 0; tries < 500 && !Accepts(); ++tries) {
            std::this_thread::sleep_for(10ms);
        }
    }

    // A copy would signal and wait for the same child a second time.
    SelfSignedServer(const SelfSignedServer&) = delete;
    SelfSignedServer& operator=(const SelfSignedServer&) = delete;

    // Waiting after the signal collects the child, so no zombie process remains. The folder is a
    // member and is destroyed after this body, when the server no longer needs its files.
    ~SelfSignedServer() {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

    int Port() const { return _port; }

private:
    // The socket calls expect port and address in network byte order, hence htons and htonl.
    static sockaddr_in Loopback(int port) {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }

    // Binding to port 0 lets the system choose a free port. The choice is not written into the
    // address passed to bind, so getsockname has to read it back.
    static int FreePort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        return ntohs(address.sin_port);
    }

    // Each try opens a new socket, because one whose connect has failed cannot portably be used
    // again. Only the TCP connection is tested here, with no TLS handshake.
    bool Accepts() const {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = Loopback(_port);
        const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return connected;
    }

    TemporaryFolder _folder;
    int _port = 0;
    pid_t _server = -1;
};

// The test framework makes a new fixture for each test, so an answer or a stall set on the server
// does not carry over to the next one.
class OutsideServices : public EngineTest {
protected:
    // The given text is the whole content of the file, so a test that needs several settings
    // passes them in one string with line breaks between them.
    void UseSettings(const std::string& lines) {
        ReplaceFile(dataFolder.Path() / "settings.ini", lines);
        Relaunch();
    }

    // Returns a default response if no answer came, so that the caller's own check is still made
    // instead of an empty optional being read.
    WebResponse Ask(WebRequest request) {
        std::optional<WebResponse> answer;
        Services::Current().web->Send(std::move(request), {this, [&](const WebResponse& given) { answer = given; }});
        EXPECT_FALSE(answer) << "the answer must wait for a frame";
        EXPECT_TRUE(RunFramesUntil([&] { return answer.has_value(); }));
        return answer.value_or(WebResponse{});
    }

    // Failure is itself an answer, nullopt, so a separate flag says that the callback ran; waiting
    // for a value would not end on a failed fetch. A caller that passes its own settings does not
    // get the interval of 0 from this default argument, but the structure's own default for
    // whatever it leaves out.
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

// Covers an empty address, a scheme that is not for the web, and a header value whose line break
// would start a second header. The last goes to a live server, so its empty list of requests shows
// that nothing was sent.
TEST_F(OutsideServices, RequestsThatCannotBeSentSafelyFailWithoutReachingAnyone) {
    EXPECT_TRUE(Ask({.url = ""}).IsNetworkError());
    EXPECT_TRUE(Ask({.url = "file:///etc/hostname"}).IsNetworkError());
    EXPECT_TRUE(Ask({.url = server.Address(), .headers = {{"Token", "a\r\nOther: b"}}}).IsNetworkError());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(OutsideServices, AServerWhoseCertificateNoAuthorityVouchesForIsNotTalkedTo) {
    const SelfSignedServer server;
    // A client that checks nothing completes the handshake, so the server itself works.
    EXPECT_EQ(
        std::system(
            fmt::format("openssl s_client -connect 127.0.0.1:{} </dev/null >/dev/null 2>&1", server.Port()).c_str()),
        0);
    // The same port has just completed a handshake with a client that checks nothing, so an error
    // here comes from the certificate and not from a server that is down.
    EXPECT_TRUE(Ask({.url = fmt::format("https://127.0.0.1:{}/", server.Port())}).IsNetworkError());
}

TEST_F(OutsideServices, AStalledRequestTimesOutAndDoesNotHoldUpQuitting) {
    server.Stall();
    EXPECT_TRUE(Ask({.url = server.Address(), .timeout = 50ms}).IsNetworkError());

    bool isAnswered = false;
    // If quitting waited for open requests, the relaunch below would take up to a day. The
    // callback must also stay silent afterwards, although the variable it captures is still alive.
    Services::Current().web->Send({.url = server.Address(), .timeout = 24h}, {this, [&] { isAnswered = true; }});
    Relaunch();
    RunFrames();
    EXPECT_FALSE(isAnswered);
}

// Without an address a fetch answers nullopt. The keys stand in the order Zebra, Apple, so a
// container that sorts them would fail the test.
TEST_F(OutsideServices, RemoteConfigurationAnswersKeysInOrderAndKeepsThemUntilTheyExpire) {
    EXPECT_EQ(Fetch(), std::nullopt);
    UseSettings("remote_configuration.url = " + server.Address());
    server.Answer(200, R"({"Zebra": "a,b/endrow", "Apple": ""})");

    EXPECT_THAT(Fetch().value(), ElementsAre(Pair("Zebra", "a,b/endrow"), Pair("Apple", "")));
    // The server now offers no keys, so a size of 2 can only come from the answer kept earlier.
    // Advancing the clock by exactly the expiry time is enough to drop it, and the next fetch
    // gives 0.
    server.Answer(200, "{}");
    EXPECT_EQ(Fetch({.cacheExpiry = TicksPerHour}).value().size(), 2);
    host.Advance(TicksPerHour);
    EXPECT_EQ(Fetch({.cacheExpiry = TicksPerHour}).value().size(), 0);
}

// The bodies are a proper object with a failing status, an array, bytes that are not UTF-8, and
// 100,000 opening brackets, which could exhaust the stack of a parser that recurses for each
// level.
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

// One verifier passes through all three states, so it must go on checking by itself. The line
// break after OK does not spoil the match, a status of 200 with another body counts as a mismatch,
// and silence becomes an error through the timeout in the settings.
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

// A hundred events need far more than 1024 bytes, so older lines move to a second file, and each
// file is held to the limit. The newest event, count 99, must be whole in the current file. Its
// name holds a raw line break, which would cut the line in two if it were not escaped.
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

TEST_F(OutsideServices, AnAnalyticsLineIsWhatTheJsonWriterMakesOfItsEvent) {
    const AnalyticsFields fields = {{"text", "quote \" slash \\ tab \t é bad \xff"},
                                    {"slash", "a\\b"},
                                    {"quote", "\""},
                                    {"half", 2.5},
                                    {"whole", 1.0},
                                    {"text", std::int64_t{-3}},
                                    {"large", 1e20},
                                    {"least", std::numeric_limits<std::int64_t>::min()}};
    Services::Current().analytics->Send("cloud", "named \"so\"", fields);
    Services::Current().analytics->Send("cloud", "bare", {});

    // The name "text" occurs twice among the fields. Assigning by key overwrites in place, so the
    // expected object starts with "text":-3 and the first, longer text is gone. The ordered type
    // keeps the other names as they were sent.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [name, value] : fields) {
        values[name] = std::visit([](const auto& plain) { return nlohmann::ordered_json(plain); }, value);
    }
    // The written line has its time before the channel, so the opening brace is replaced by a
    // comma and the comparison starts at ,"channel". The replace handler turns invalid UTF-8 into
    // the replacement character where dump would otherwise throw.
    const auto tail = [](std::string_view event, const nlohmann::ordered_json& values) {
        const nlohmann::ordered_json line = {{"channel", "cloud"}, {"event", event}, {"fields", values}};
        return "," + line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).substr(1);
    };
    const std::string text = ReadFile(dataFolder.Path() / "analytics.jsonl").value();
    const std::vector<std::string_view> lines = Split(Trim(text), '\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].substr(lines[0].find(",\"channel\"")), tail("named \"so\"", values));
    EXPECT_EQ(lines[1].substr(lines[1].find(",\"channel\"")), tail("bare", nlohmann::ordered_json::object()));
}

TEST_F(OutsideServices, AnAnalyticsTextIsEscapedWhereverItsOddByteStands) {
    // Texts are looked at eight bytes at a time, and the last few on their own.
    std::vector<std::string> texts;
    // Seven odd bytes at 17 positions, plus the empty text added below, make 120 texts. The length
    // is at least 9: position 3 gives nine bytes with the odd one inside the first eight, and
    // position 12 gives thirteen bytes with the odd one last.
    for (const char odd : {'"', '\\', '\t', '\x1f', '\x7f', '\x80', '\xff'}) {
        for (std::size_t at = 0; at < 17; ++at) {
            std::string text(17, 'x');
            text[at] = odd;
            texts.push_back(text.substr(0, std::max<std::size_t>(at + 1, 9)));
        }
    }
    texts.emplace_back();
    for (const std::string& text : texts) {
        Services::Current().analytics->Send("cloud", text, {{text, text}});
    }

    const std::string lines = ReadFile(dataFolder.Path() / "analytics.jsonl").value();
    std::vector<std::string> expected;
    for (const std::string& text : texts) {
        const nlohmann::ordered_json line = {{"channel", "cloud"}, {"event", text}, {"fields", {{text, text}}}};
        expected.push_back("," + line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).substr(1));
    }
    std::vector<std::string> written;
    for (const std::string_view line : Split(Trim(lines), '\n')) {
        written.emplace_back(line.substr(line.find(",\"channel\"")));
    }
    EXPECT_EQ(written, expected);
}

// The half second is cut off and not rounded, year 987 is padded to four digits, and a moment one
// day before tick zero is written as the first second of the calendar.
TEST_F(OutsideServices, AnAnalyticsLineIsStampedWithItsSecondInUtcAsFarAsTheCalendarReaches) {
    const std::pair<Ticks, std::string> cases[] = {
        {*CalendarTime{2026, 1, 31, 12, 5, 9}.ToTicks() + TicksPerSecond / 2, "2026-01-31T12:05:09Z"},
        {*CalendarTime{987, 10, 2, 3, 40, 59}.ToTicks(), "0987-10-02T03:40:59Z"},
        {*CalendarTime{9999, 12, 31, 23, 59, 59}.ToTicks(), "9999-12-31T23:59:59Z"},
        {-TicksPerDay, "0001-01-01T00:00:00Z"},
    };
    for (const auto& [moment, _] : cases) {
        host.utcNow = moment;
        Services::Current().analytics->Send("cloud", "stamped", {});
    }
    const std::string text = ReadFile(dataFolder.Path() / "analytics.jsonl").value();
    std::vector<std::string> stamps;
    for (const std::string_view line : Split(Trim(text), '\n')) {
        stamps.push_back(nlohmann::json::parse(line)["time"]);
    }
    EXPECT_THAT(stamps, testing::ElementsAre(cases[0].second, cases[1].second, cases[2].second, cases[3].second));
}

TEST_F(OutsideServices, NotificationsOutliveTheRunAndReplaceTheirNamesakes) {
    // A broken file from an earlier run must neither stop the service nor keep it from saving.
    ReplaceFile(dataFolder.Path() / "notifications.json", "[{\"id\": true");
    INotificationService& notifications = *Services::Current().notifications;
    notifications.RegisterChannel({.id = "main"});
    notifications.Send({.id = 1, .channel = "main", .title = "old"});
    notifications.Send({.id = 2, .channel = "main"});
    // The same id as the first, so it takes its place. With id 2 cancelled, exactly one
    // notification is left for the next run.
    notifications.Send({.id = 1, .channel = "main", .title = "new"});
    notifications.Cancel(2);

    Relaunch();
    EXPECT_THAT(Services::Current().notifications->Pending(), ElementsAre(Field(&Notification::title, "new")));
}

TEST_F(OutsideServices, ANotificationsFileThatCannotBeWrittenIsToldAndTheScheduleIsKept) {
    // Where the file should be, a folder that is not empty, as another program may leave it.
    std::filesystem::create_directories(dataFolder.Path() / "notifications.json/kept");
    INotificationService& notifications = *Services::Current().notifications;
    notifications.RegisterChannel({.id = "main"});
    notifications.Send({.id = 1, .channel = "main", .title = "back soon"});
    RunFrames(1);
    // The writer tells the next frame, once it has tried.
    EXPECT_TRUE(RunFramesUntil([&] {
        return std::ranges::any_of(logged, [](const LogEntry& entry) {
            return entry.level == LogLevel::Warning && entry.message.starts_with("Notifications: ");
        });
    }));
    // The failed write costs neither the schedule in memory nor the folder that stands in the way.
    EXPECT_THAT(notifications.Pending(), ElementsAre(Field(&Notification::title, "back soon")));
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "notifications.json/kept"));
}

} // namespace
} // namespace quayvale::test
