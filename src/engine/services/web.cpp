#include "engine/services/web.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <thread>

namespace quayvale::inline engine {

namespace {

constexpr int DefaultTimeoutMilliseconds = 8000;
constexpr int PollMilliseconds = 1000;
constexpr std::size_t MaxAnswerBytes = 32 << 20;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

/// Why the request must not be sent, or nothing.
std::optional<std::string> FindFault(const WebRequest& request) {
    const std::string url = ToLowerAscii(request.url);
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return "No web address is set";
    }
    const bool breaksLine = std::ranges::any_of(
        request.headers, [](const auto& header) { return HasLineBreak(header.first) || HasLineBreak(header.second); });
    if (breaksLine || HasLineBreak(request.verb)) {
        return "A header holds a line break";
    }
    return std::nullopt;
}

/// What has to happen on the main thread before a request is performed.
void Prepare(WebRequest& request) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!request.timeout) {
        request.timeout.emplace(Application::Current().Settings().GetInt("web.timeout_ms", DefaultTimeoutMilliseconds));
    }
}

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxAnswerBytes) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

Owned<curl_slist, curl_slist_free_all> ListHeaders(const WebRequest& request) {
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers) {
        list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
    }
    return Owned<curl_slist, curl_slist_free_all>(list);
}

void Configure(CURL* transfer, const WebRequest& request, curl_slist* headers, std::string& answer) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, request.verb.c_str());
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(transfer, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max<long>(request.timeout->count(), 1));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &AppendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &answer);
    if (!request.body.empty() || (request.verb != "GET" && request.verb != "DELETE")) {
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    }
}

/// Goes through a multi handle only because that can be woken, so that quitting never waits for a slow peer.
CURLcode RunUntilStopped(CURL* transfer, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    int remaining = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining);
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

WebResponse Perform(const WebRequest& request, const std::stop_token& stop) {
    WebResponse response;
    const auto headers = ListHeaders(request);
    const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    Configure(transfer.get(), request, headers.get(), response.body);
    if (const CURLcode result = RunUntilStopped(transfer.get(), stop); result != CURLE_OK) {
        return {.error = curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

/// Gives every request a worker of its own: the game makes a few a minute at most.
class WebClient final : public IWebClient {
public:
    void Send(WebRequest request, Delegate<WebResponse> onDone) override {
        Exchange& exchange = _exchanges.emplace_back();
        exchange.onDone = std::move(onDone);
        if (const std::optional<std::string> fault = FindFault(request)) {
            exchange.response.error = *fault;
            exchange.isDone = true;
            return;
        }
        Prepare(request);
        exchange.worker = std::jthread([&exchange, request = std::move(request)](const std::stop_token& stop) {
            exchange.response = Perform(request, stop);
            exchange.isDone = true;
        });
    }

    WebResponse SendAndWait(WebRequest request) override {
        if (const std::optional<std::string> fault = FindFault(request)) {
            return {.error = *fault};
        }
        Prepare(request);
        return Perform(request, {});
    }

    void DeliverAnswers() override {
        std::list<Exchange> finished;
        for (auto next = _exchanges.begin(); next != _exchanges.end();) {
            if (const auto exchange = next++; exchange->isDone) {
                finished.splice(finished.end(), _exchanges, exchange);
            }
        }
        for (const Exchange& exchange : finished) {
            RunGuarded([&] { exchange.onDone(exchange.response); });
        }
    }

private:
    struct Exchange {
        Delegate<WebResponse> onDone;
        WebResponse response;
        std::atomic<bool> isDone = false;
        // Last, so that it is stopped and joined before what it writes to is gone.
        std::jthread worker;
    };

    std::list<Exchange> _exchanges;
};

bool IsUnreserved(char letter) {
    const bool isAlphanumeric =
        (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
    return isAlphanumeric || std::string_view("-._~").find(letter) != std::string_view::npos;
}

} // namespace

std::unique_ptr<IWebClient> MakeWebClient() {
    return std::make_unique<WebClient>();
}

std::string EscapeUriComponent(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (IsUnreserved(letter)) {
            escaped += letter;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

} // namespace quayvale::inline engine
