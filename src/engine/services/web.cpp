/*
 * Sends HTTP requests through libcurl, which is opened at run time, and brings the answers back to
 * the main thread. Send and SendAndWait both put the request through Prepare, which rejects bad
 * input, opens the library and settles the timeout. Perform then runs the transfer, on a worker
 * for Send and on the caller's own thread for SendAndWait. A worker writes into its Exchange and
 * sets isDone last, which tells DeliverAnswers that the response may be read and handed out.
 */
#include "engine/services/web.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <atomic>
#include <list>
#include <thread>

namespace quayvale::inline engine {

namespace {

constexpr int DefaultTimeoutMilliseconds = 8000;
constexpr int PollMilliseconds = 1000;
constexpr std::size_t MaxAnswerBytes = 32 << 20;

/// The web library's functions that the client calls. The library is opened by the first request rather than with the
/// game: as shipped, the game sends nothing, and the library with those it draws in would map about 4 MB for no use.
struct WebLibrary {
    // The types come from the library's header, so calls through the pointers are checked like
    // direct ones. A pointer added here also needs a find line in OpenWebLibrary: without it, it
    // stays null and isWhole does not notice.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
};

/// The library, opened and set up on the main thread by the first request that is sent; none if it can't be.
const WebLibrary* OpenWebLibrary() {
    // Runs once and keeps its outcome, so after a failure later requests do not try again. The
    // opened library is never closed, which keeps the pointers valid.
    static const std::optional<WebLibrary> opened = []() -> std::optional<WebLibrary> {
        void* const handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            Log::Error("WebClient: the web library could not be opened: {}", dlerror());
            return std::nullopt;
        }
        WebLibrary library;
        bool isWhole = true;
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            isWhole = isWhole && function != nullptr;
        };
        find(library.global_init, "curl_global_init");
        find(library.easy_init, "curl_easy_init");
        find(library.easy_cleanup, "curl_easy_cleanup");
        find(library.easy_setopt, "curl_easy_setopt");
        find(library.easy_getinfo, "curl_easy_getinfo");
        find(library.easy_strerror, "curl_easy_strerror");
        find(library.slist_append, "curl_slist_append");
        find(library.slist_free_all, "curl_slist_free_all");
        find(library.multi_init, "curl_multi_init");
        find(library.multi_cleanup, "curl_multi_cleanup");
        find(library.multi_add_handle, "curl_multi_add_handle");
        find(library.multi_remove_handle, "curl_multi_remove_handle");
        find(library.multi_perform, "curl_multi_perform");
        find(library.multi_poll, "curl_multi_poll");
        find(library.multi_wakeup, "curl_multi_wakeup");
        find(library.multi_info_read, "curl_multi_info_read");
        if (!isWhole) {
            Log::Error("WebClient: the web library lacks a function that the game calls");
            return std::nullopt;
        }
        // Prepare gets here before the first worker starts, so no other request's thread is using
        // the library during its global setup.
        library.global_init(CURL_GLOBAL_DEFAULT);
        return library;
    }();
    return opened ? &*opened : nullptr;
}

// Needs an OpenWebLibrary that succeeded, which Prepare checks; otherwise this dereferences null.
const WebLibrary& Web() {
    return *OpenWebLibrary();
}

/// Frees through the opened library.
template <class T, auto Member>
struct FreedBy {
    void operator()(T* owned) const { (Web().*Member)(owned); }
};

template <class T, auto Member>
using Owned = std::unique_ptr<T, FreedBy<T, Member>>;

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

/// Why the request must not be sent, or nothing.
std::optional<std::string> FindFault(const WebRequest& request) {
    const std::string url = ToLowerAscii(request.url);
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return "No web address is set";
    }
    // A line break would end the header early, and the text after it would pass for a further line
    // of the request.
    const bool breaksLine = std::ranges::any_of(
        request.headers, [](const auto& header) { return HasLineBreak(header.first) || HasLineBreak(header.second); });
    if (breaksLine || HasLineBreak(request.verb)) {
        return "A header holds a line break";
    }
    return std::nullopt;
}

/// Readies a request on the main thread: why it must not or cannot be sent, or nothing.
std::optional<std::string> Prepare(WebRequest& request) {
    if (std::optional<std::string> fault = FindFault(request)) {
        return fault;
    }
    if (OpenWebLibrary() == nullptr) {
        return "The web library could not be opened";
    }
    // Filled in here so that the settings are read on the main thread; a timeout given by the
    // caller stays.
    if (!request.timeout) {
        request.timeout.emplace(Application::Current().Settings().GetInt("web.timeout_ms", DefaultTimeoutMilliseconds));
    }
    return std::nullopt;
}

// The library calls this for each piece of the body. Taking fewer bytes than it was given makes it
// end the transfer with an error, so an answer that is too long fails instead of being cut short.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxAnswerBytes) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

Owned<curl_slist, &WebLibrary::slist_free_all> ListHeaders(const WebRequest& request) {
    // A name with nothing after its colon removes a header that the library would add itself, here
    // the one that makes it wait for a go-ahead before a larger body.
    curl_slist* list = Web().slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers) {
        list = Web().slist_append(list, fmt::format("{}: {}", name, value).c_str());
    }
    return Owned<curl_slist, &WebLibrary::slist_free_all>(list);
}

// The transfer keeps pointers to the header list, the answer and the request's body, so all three
// must outlive it. easy_setopt is variadic, hence the exact long and curl_off_t arguments.
void Configure(CURL* transfer, const WebRequest& request, curl_slist* headers, std::string& answer) {
    Web().easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    Web().easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, request.verb.c_str());
    Web().easy_setopt(transfer, CURLOPT_HTTPHEADER, headers);
    Web().easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    Web().easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    Web().easy_setopt(transfer, CURLOPT_PATH_AS_IS, 1L);
    // 0 would mean no limit to the library, so 0 and negative timeouts become 1 ms.
    Web().easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max<long>(request.timeout->count(), 1));
    Web().easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &AppendToBody);
    Web().easy_setopt(transfer, CURLOPT_WRITEDATA, &answer);
    // POSTFIELDS brings in a body while CUSTOMREQUEST keeps the verb. An empty POST still comes
    // here and states a length of 0. The explicit size lets a body contain zero bytes.
    if (!request.body.empty() || (request.verb != "GET" && request.verb != "DELETE")) {
        Web().easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Web().easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    }
}

/// Goes through a multi handle only because that can be woken, so that quitting never waits for a slow peer.
CURLcode RunUntilStopped(CURL* transfer, const std::stop_token& stop) {
    const Owned<CURLM, &WebLibrary::multi_cleanup> multi(Web().multi_init());
    // Declared after multi so that it is destroyed first, and no wakeup reaches a freed handle. If
    // a stop was already requested, it runs at once.
    const std::stop_callback wake(stop, [&] { Web().multi_wakeup(multi.get()); });
    Web().multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (Web().multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        // A wakeup that falls between the check above and this wait is not lost: the wait then
        // returns at once.
        Web().multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    int remaining = 0;
    const CURLMsg* message = Web().multi_info_read(multi.get(), &remaining);
    // Without a message the transfer did not finish, as after a stop, and it counts as aborted.
    // The result is copied out because the message does not outlive the handle's removal below.
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    Web().multi_remove_handle(multi.get(), transfer);
    return result;
}

// The order of the locals matters: the transfer is destroyed before the header list and the body
// that it points to.
WebResponse Perform(const WebRequest& request, const std::stop_token& stop) {
    WebResponse response;
    const auto headers = ListHeaders(request);
    const Owned<CURL, &WebLibrary::easy_cleanup> transfer(Web().easy_init());
    Configure(transfer.get(), request, headers.get(), response.body);
    if (const CURLcode result = RunUntilStopped(transfer.get(), stop); result != CURLE_OK) {
        return {.error = Web().easy_strerror(result)};
    }
    long status = 0;
    Web().easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

/// Gives every request a worker of its own: the game makes a few a minute at most.
class WebClient final : public IWebClient {
public:
    void Send(WebRequest request, Delegate<WebResponse> onDone) override {
        // List nodes keep their address while others come and go, which the worker's reference to
        // its exchange relies on.
        Exchange& exchange = _exchanges.emplace_back();
        exchange.onDone = std::move(onDone);
        if (const std::optional<std::string> fault = Prepare(request)) {
            exchange.response.error = *fault;
            // Without a worker, the fault waits for DeliverAnswers like an answer, so the callback
            // never runs inside Send.
            exchange.isDone = true;
            return;
        }
        exchange.worker = std::jthread([&exchange, request = std::move(request)](const std::stop_token& stop) {
            exchange.response = Perform(request, stop);
            exchange.isDone = true;
        });
    }

    WebResponse SendAndWait(WebRequest request) override {
        if (const std::optional<std::string> fault = Prepare(request)) {
            return {.error = *fault};
        }
        return Perform(request, {});
    }

    void DeliverAnswers() override {
        std::list<Exchange> finished;
        for (auto next = _exchanges.begin(); next != _exchanges.end();) {
            if (const auto exchange = next++; exchange->isDone) {
                // Finished nodes are moved out before a callback runs, so a callback can call Send
                // without disturbing this loop. Their workers have set isDone, their last step, so
                // joining them takes no real wait.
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
            // The cast keeps bytes above 127 from being formatted as negative numbers: "é" in
            // UTF-8 gives "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

} // namespace quayvale::inline engine
