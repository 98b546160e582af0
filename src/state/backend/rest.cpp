#include "state/backend/rest.h"

#include "engine/services/services.h"

namespace quayvale::state {

namespace {

constexpr int FirstErrorStatus = 400;
constexpr int LastErrorStatus = 511;
constexpr int NotFoundStatus = 404;
constexpr int ConflictStatus = 409;

CallBackResult FailureOf(int status) {
    switch (status) {
    case NotFoundStatus: return CallBackResult::NotFound;
    case ConflictStatus: return CallBackResult::ResourceExists;
    default: return CallBackResult::Failure;
    }
}

} // namespace

WebRequest BuildJsonRequest(std::string url, HttpMethod method, std::string json, std::string accept) {
    return {.url = std::move(url),
            .verb = ToUpperAscii(EnumName(method)),
            .headers = {{AcceptHeader, std::move(accept)}, {ContentTypeHeader, ApplicationJson}},
            .body = std::move(json)};
}

std::string BodyText(const nlohmann::json& body) {
    return body.is_null() ? "" : body.dump();
}

void RequireArguments(bool arePresent) {
    if (!arePresent) {
        throw std::invalid_argument("Argument null");
    }
}

CallbackResponse CheckForError(const WebResponse& response) {
    if (!response.IsNetworkError() && (response.status < FirstErrorStatus || response.status > LastErrorStatus)) {
        return {};
    }
    const bool isExplained = !response.IsNetworkError() && !response.body.empty();
    return {FailureOf(response.status), isExplained ? response.body : "Error occurred"};
}

void RestClient::Send(WebRequest request, std::function<void(const WebResponse&)> onAnswer) {
    Services::Current().web->Send(std::move(request), {this, std::move(onAnswer)});
}

void RestClient::SendForStatus(WebRequest request, const Delegate<CallbackResponse>& callback) {
    Send(std::move(request), [callback](const WebResponse& answer) { callback(CheckForError(answer)); });
}

} // namespace quayvale::state
