#pragma once

#include "engine/core/enum.h"
#include "engine/scene/scene.h"
#include "engine/services/web.h"

#include <nlohmann/json.hpp>

// What the clients of the back end and of the cloud services share: JSON over HTTP, answered on the main thread.

namespace quayvale::state {

BOOST_DEFINE_ENUM_CLASS(HttpMethod, Post, Get, Patch, Delete, Put, Merge)

enum class CallBackResult { Success, Failure, DeserializationFailure, NotFound, LocalException, ResourceExists };

struct CallbackResponse {
    CallBackResult Status = CallBackResult::Success;
    /// What went wrong; empty on success.
    std::string Exception;
};

template <class T>
struct ResultResponse : CallbackResponse {
    std::vector<T> Result;
};

inline constexpr const char* AcceptHeader = "Accept";
inline constexpr const char* ContentTypeHeader = "Content-Type";
inline constexpr const char* AuthorizationHeader = "Authorization";
inline constexpr const char* ApplicationJson = "application/json";

/// A request that sends JSON and accepts the given type.
WebRequest BuildJsonRequest(std::string url, HttpMethod method, std::string json, std::string accept = ApplicationJson);

/// Empty for no body.
std::string BodyText(const nlohmann::json& body);

/// Throws "Argument null" unless the caller gave everything that is needed.
void RequireArguments(bool arePresent);

/// A network error and the statuses from 400 to 511 are failures.
CallbackResponse CheckForError(const WebResponse& response);

/// Reads the body of an answer that is no failure with `parse`, which may throw.
template <class T, class Parse>
ResultResponse<T> Interpret(const WebResponse& answer, Parse parse) {
    ResultResponse<T> response{CheckForError(answer)};
    if (response.Status != CallBackResult::Success) {
        return response;
    }
    try {
        response.Result = parse(answer.body);
    } catch (const std::exception& exception) {
        response.Status = CallBackResult::DeserializationFailure;
        response.Exception = exception.what();
    }
    return response;
}

/// Reads lists of records that have a `from_json`.
struct JsonHelper {
    template <class T>
    static std::vector<T> GetJsonArray(const std::string& text) {
        return nlohmann::json::parse(text).get<std::vector<T>>();
    }

    template <class T>
    static std::vector<T> GetJsonArrayFromTableStorage(const std::string& text) {
        return nlohmann::json::parse(text).at("value").get<std::vector<T>>();
    }
};

/// A component that talks to one service. Answers that are still on their way end with it.
class RestClient : public Component {
protected:
    void Send(WebRequest request, std::function<void(const WebResponse&)> onAnswer);
    /// For a request whose answer has no content.
    void SendForStatus(WebRequest request, const Delegate<CallbackResponse>& callback);
};

/// A client whose class knows the one that was created last.
template <class Client>
class LatestRestClient : public RestClient {
public:
    static Client* Instance() { return Scene::Current().System<Latest>().client.Get(); }

private:
    struct Latest final : SceneSystem {
        Handle<Client> client;
    };

    void OnCreated() final { Scene::Current().System<Latest>().client = static_cast<Client*>(this); }
};

} // namespace quayvale::state
