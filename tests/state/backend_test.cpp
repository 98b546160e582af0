/*
 * Checks the HTTP clients of the state layer against a loopback server: a test cans an answer,
 * makes a call and compares the recorded request and the parsed response with fixed texts. The
 * answer has to be set before the call, and it stays in force until another replaces it. Await
 * runs frames until the callback has come, and Last then gives the newest request. Where a client
 * signs its own fixed URL, Diverted replaces the web client and passes the request on to the
 * loopback server.
 */
#include "engine/core/files.h"
#include "engine/services/services.h"
#include "framework/mvc/context.h"
#include "state/backend/backend_api_client.h"
#include "state/backend/backend_configuration_loader.h"
#include "state/backend/event_hub_client.h"
#include "state/backend/table_storage_client.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace quayvale::state {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Not;
using testing::Pair;

struct Ship : TableEntity {
    int Tonnage = 0;
};

// The macro sees only the names listed, so the two keys that Ship inherits from TableEntity are
// listed too. The names become the JSON keys, and reading an entity that lacks one of them throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ship, PartitionKey, RowKey, Tonnage)

class CloudClients : public test::EngineTest {
protected:
    /// Makes a call with the callback that it is handed, and waits for the response.
    template <class Response = CallbackResponse, class Call>
    Response Await(Call call) {
        // Stays empty until the callback runs, which tells a response that has not come from one
        // that holds default values.
        std::optional<Response> response;
        call(Delegate<Response>(this, [&](const Response& given) { response = given; }));
        // GoogleTest's ASSERT macros need a function that returns void, so a response that never
        // comes is recorded as a failure here and the caller goes on with a default one.
        EXPECT_TRUE(test::RunFramesUntil([&] { return response.has_value(); }));
        return response.value_or(Response{});
    }

    // Leaves both tokens unset: a test picks the signed header through AuthenticationToken or the
    // query token through SASToken. Url ends in the slash with which the expected targets, such as
    // /Ships(), begin.
    TableStorageClient& Tables() {
        auto& client = SceneObject::Create("Tables").AddComponent<TableStorageClient>();
        client.SetAccountName("quay");
        client.Url = server.Address() + "/";
        return client;
    }

    // Needs at least one recorded request, as there is no valid index without one. It returns a
    // copy, so a test can use operator[] on the headers.
    test::LoopbackServer::Request Last() const { return server.Requests().at(server.Requests().size() - 1); }

    test::LoopbackServer server;
};

TEST_F(CloudClients, TheBackendIsCalledWithItsProtocolHeadersAndATokenOnlyIfThereIsOne) {
    BackendAPIClient& client = BackendAPIClient::Build(server.Address(), nullptr);
    EXPECT_EQ(BackendAPIClient::Instance(), &client);
    // Serves both calls below: the first reads the body as a list of integers, the second takes
    // the same body as one string, without parsing it.
    server.Answer(200, "[1, 2]");

    const auto numbers =
        Await<ResultResponse<int>>([&](auto done) { client.CallAPIMultiple("v1/numbers", HttpMethod::Get, done); });
    EXPECT_THAT(numbers.Result, ElementsAre(1, 2));
    EXPECT_EQ(Last().verb + " " + Last().target, "GET /api/v1/numbers");
    EXPECT_THAT(Last().headers, Contains(Pair("ZUMO-API-VERSION", "2.0.0")));
    EXPECT_THAT(Last().headers, Not(Contains(Key("X-ZUMO-AUTH"))));

    // The token is trimmed before it is sent, since a line break within a header's value would end
    // the header early.
    client.AuthenticationToken = " token\n";
    const auto text = Await<ResultResponse<std::string>>([&](auto done) {
        client.CallAPISingle("echo", HttpMethod::Patch, done, {{"a", 1}});
    });
    EXPECT_THAT(text.Result, ElementsAre("[1, 2]"));
    EXPECT_EQ(Last().verb + " " + Last().body, R"(PATCH {"a":1})");
    EXPECT_THAT(Last().headers, Contains(Pair("X-ZUMO-AUTH", "token")));
    EXPECT_THROW(client.CallAPISingle<int>("echo", HttpMethod::Get, {}), std::invalid_argument);
}

TEST_F(CloudClients, AnswersAreSortedIntoSuccessesAndKindsOfFailure) {
    // A 302 counts as a success and its body is parsed. For 409 the body becomes the message,
    // while the empty bodies of 404 and 511 give a general one. The empty text in the first row
    // matches any message, so that row checks just the status.
    const std::vector<std::tuple<int, std::string, CallBackResult, std::string>> cases{
        {302, "7", CallBackResult::Success, ""},
        {404, "", CallBackResult::NotFound, "Error occurred"},
        {409, "taken", CallBackResult::ResourceExists, "taken"},
        {511, "", CallBackResult::Failure, "Error occurred"},
        {200, "seven", CallBackResult::DeserializationFailure, "parse error"}};
    for (const auto& [status, body, result, message] : cases) {
        server.Answer(status, body);
        const auto response =
            BackendAPI::CallAPIInternal<int>(server.Address(), HttpMethod::Get, BackendAPIReturnType::SingleResult);
        EXPECT_EQ(response.Status, result) << status;
        EXPECT_THAT(response.Exception, testing::HasSubstr(message)) << status;
    }
    EXPECT_EQ(BackendAPI::CallAPIInternal<int>("", HttpMethod::Get, BackendAPIReturnType::SingleResult).Status,
              CallBackResult::Failure);
}

TEST_F(CloudClients, SheetsComeFromTheBackendInItsOrderOrNotAtAll) {
    // Written before Relaunch, so that the engine starts again with this address and time limit.
    ReplaceFile(dataFolder.Path() / "settings.ini", "web.timeout_ms = 1000\nbackend.url = " + server.Address());
    Relaunch();
    auto& context = ContextFactory::Create<MVCSSContext>();
    context.Start();
    const auto loader = context.Binder().Make<BackendConfigurationLoader>();
    const auto load = [&](int status, std::string body) {
        server.Answer(status, std::move(body));
        return Await<ConfigFetchResult>(
            [&](auto done) { loader->TryLoadConfiguration(ConfigSource::RemoteDev, done); });
    };

    // The names of the items are matched whatever their case. B stays ahead of A, so the sheets
    // are kept as a list in the order received, not sorted by name. In the raw string \n is JSON's
    // escape, which the parser turns into a line break.
    const ConfigFetchResult result = load(200, R"([{"Item1": "B", "Item2": "1\n2"}, {"item1": "A", "ITEM2": ""}])");
    EXPECT_THAT(result.FilesStrings.value(), ElementsAre(Pair("B", "1\n2"), Pair("A", "")));
    EXPECT_EQ(Last().target, "/api/v1/quayvaleconfiguration");
    EXPECT_TRUE(load(200, "[]").IsSuccess);

    const std::vector<std::pair<int, std::string>> failures{
        {500, "[]"}, {0, ""}, {200, "{}"}, {200, "[7]"}, {200, R"([{"Item1": null}])"}};
    for (const auto& [status, body] : failures) {
        EXPECT_FALSE(load(status, body).IsSuccess) << body;
        // Taking the errors empties the list, so a round finds just its own report, and the
        // successful loads above must have left none.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Config API: ")));
    }
}

// The signatures in these tests were computed with another implementation of HMAC.
TEST_F(CloudClients, RowKeysCannotLeaveTheirQuotesAndThePathIsSignedAsSent) {
    TableStorageClient& tables = Tables();
    tables.AuthenticationToken = "c2VjcmV0IGtleQ==";

    Await([&](auto done) { tables.UpdateEntity(Ship{{"O'Neil/a", "b?c#"}, 5}, "Ships", done); });

    // A quote within a key is doubled and then encoded, giving %27%27. The slash, the question
    // mark and the hash are encoded as well, as any of them would otherwise split the key into a
    // path, a query or a fragment.
    EXPECT_EQ(Last().target, "/Ships(PartitionKey='O%27%27Neil%2Fa',RowKey='b%3Fc%23')");
    EXPECT_EQ(Last().headers["x-ms-date"], "Sat, 31 Jan 2026 12:00:00 GMT");
    // A fixed signature can be expected only because the key, the path and the date above are
    // fixed; another way of encoding the path would change it.
    EXPECT_EQ(Last().headers["Authorization"], "SharedKey quay:lzVGliK++ApLP7SW4ftRQcXyZg55KDzLxxDNkDBpBLY=");
    EXPECT_EQ(nlohmann::json::parse(Last().body)["Tonnage"], 5);
}

TEST_F(CloudClients, TableOperationsGoToTheirAddressesWithTheSasToken) {
    TableStorageClient& tables = Tables();
    tables.SASToken = "?sig=x";
    const Ship ship{{"p", "r"}};
    server.Answer(200, R"({"value": [{"PartitionKey": "p", "RowKey": "r", "Tonnage": 9}]})");

    Await([&](auto done) { tables.CreateTableIfNotExists("Ships", done); });
    Await([&](auto done) { tables.InsertEntity(ship, "Ships", done); });
    Await([&](auto done) { tables.InsertOrMergeEntity(ship, "Ships", done); });
    // The filter tries to bring in a $top of its own. Its & and = are encoded within the
    // parentheses, so the real $top=2 is the one that counts. The SAS token follows the options
    // with & in place of its leading question mark.
    const auto found = Await<ResultResponse<Ship>>(
        [&](auto done) { tables.QueryTable({.filter = "a&$top=9", .top = 2, .inlineCount = true}, "Ships", done); });
    server.Answer(404);
    EXPECT_EQ(Await([&](auto done) { tables.DeleteTable("Ships", done); }).Status, CallBackResult::NotFound);

    std::vector<std::string> calls;
    for (const auto& request : server.Requests()) {
        calls.push_back(request.verb + " " + request.target);
    }
    EXPECT_THAT(calls, ElementsAre("POST /Tables()?sig=x", "POST /Ships()?sig=x",
                                   "MERGE /Ships(PartitionKey='p',%20RowKey='r')?sig=x",
                                   "GET /Ships()?$filter=(a%26%24top%3D9)&$top=2&$inlinecount=allpages&sig=x",
                                   "DELETE /Tables('Ships')?sig=x"));
    EXPECT_EQ(found.Result.at(0).Tonnage, 9);

    tables.EndpointType = EndpointStorageType::DocumentDBTableAPI;
    EXPECT_THROW(tables.DeleteTable("Ships", {this, [] {}}), std::logic_error);
}

/// Sends every request to the loopback server, whatever its address.
class Diverted final : public IWebClient {
public:
    explicit Diverted(std::string address) : _address(std::move(address)) {}

    // Calls back before it returns, so the response is there as soon as the call has been made.
    void Send(WebRequest request, Delegate<WebResponse> onDone) override { onDone(SendAndWait(std::move(request))); }

    WebResponse SendAndWait(WebRequest request) override {
        // Only the URL changes; the headers, with a signature made for the former URL, go out as
        // the client built them.
        request.url = _address;
        return MakeWebClient()->SendAndWait(std::move(request));
    }

private:
    std::string _address;
};

TEST_F(CloudClients, EventsCarryASignatureThatHoldsForAWeek) {
    Services::Current().web = std::make_unique<Diverted>(server.Address());
    auto& hub = SceneObject::Create("Hub").AddComponent<EventHubClient>();
    hub.Url = "https://hub.example/events";
    hub.Key = "hub key";

    EXPECT_EQ(Await([&](auto done) { hub.PostData({{"level", 3}}, done); }).Status, CallBackResult::Success);

    EXPECT_EQ(Last().body, R"({"level":3})");
    // The expiry is the test clock's 1769860800 plus seven days of 86400 seconds, which is
    // 1770465600. The URL and the Base64 signature are percent-encoded, as / and = have a meaning
    // of their own in this list of fields.
    EXPECT_EQ(Last().headers["Authorization"],
              "SharedAccessSignature sr=https%3A%2F%2Fhub.example%2Fevents"
              "&sig=iA6I%2FW3mZKyG8Ivw8gSmfwyqbWcnujy07Z0bDj%2FFOFk%3D&se=1770465600&skn=Send");
}

TEST_F(CloudClients, AServiceThatStallsOrRefusesIsAFailureInTime) {
    ReplaceFile(dataFolder.Path() / "settings.ini", "web.timeout_ms = 200");
    Relaunch();
    BackendAPIClient& backend = BackendAPIClient::Build(server.Address(), nullptr);
    TableStorageClient& tables = Tables();
    tables.SASToken = "?sig=x";
    // From here on the requests of the three clients end at the server's bare address, so the test
    // looks at outcomes and their number, not at targets.
    Services::Current().web = std::make_unique<Diverted>(server.Address());
    auto& hub = SceneObject::Create("Hub").AddComponent<EventHubClient>();
    hub.Url = "https://hub.example/events";
    hub.Key = "hub key";

    for (const int status : {0, 503}) {
        server.Answer(status);
        const auto numbers = Await<ResultResponse<int>>(
            [&](auto done) { backend.CallAPIMultiple("v1/numbers", HttpMethod::Get, done); });
        EXPECT_EQ(numbers.Status, CallBackResult::Failure) << status;
        EXPECT_EQ(Await([&](auto done) {
                      tables.InsertEntity(Ship{{"p", "r"}}, "Ships", done);
                  }).Status,
                  CallBackResult::Failure)
            << status;
        EXPECT_EQ(Await([&](auto done) {
                      hub.PostData({{"level", 3}}, done);
                  }).Status,
                  CallBackResult::Failure)
            << status;
    }
    // Three clients under two statuses make six requests: each call reached the server once, and
    // none was repeated after its failure.
    EXPECT_EQ(server.Requests().size(), 6);
}

} // namespace
} // namespace quayvale::state
