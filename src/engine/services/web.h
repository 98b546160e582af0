#pragma once

#include "engine/core/delegate.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quayvale::inline engine {

struct WebRequest {
    std::string url;
    std::string verb = "GET";
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    /// In real time. None takes the setting "web.timeout_ms".
    std::optional<std::chrono::milliseconds> timeout{};
};

struct WebResponse {
    /// 0 if no answer came.
    int status = 0;
    std::string body;
    /// Why no answer came; empty if one did, whatever its status.
    std::string error;

    bool IsNetworkError() const { return !error.empty(); }
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// HTTP and HTTPS with verified certificates. Redirections are answers like any other, and are not followed.
class IWebClient {
public:
    virtual ~IWebClient() = default;

    /// Answers exactly once, on the main thread and in a later frame, unless the callback's owner is gone by then.
    /// An address that is empty, or no web address, fails without anything being sent.
    virtual void Send(WebRequest request, Delegate<WebResponse> onDone) = 0;
    /// Stalls the frame until the answer is there.
    virtual WebResponse SendAndWait(WebRequest request) = 0;
    /// Hands out the answers that have come. The services call it at the start of every frame.
    virtual void DeliverAnswers() {}
};

std::unique_ptr<IWebClient> MakeWebClient();

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUriComponent(std::string_view text);

} // namespace quayvale::inline engine
