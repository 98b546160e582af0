#pragma once

#include "state/backend/rest.h"

namespace quayvale::state {

enum class BackendAPIReturnType { SingleResult, MultipleResults };

/// The base of records that the back end stores.
struct AppServiceObjectBase {
    std::string id;
};

/// The back end's protocol, and a form of call that stalls the frame until it is answered.
class BackendAPI {
public:
    static WebRequest BuildAppServiceWebRequest(std::string url, HttpMethod method, std::string json,
                                                std::string_view token);

    template <class T>
    static ResultResponse<T> CallAPIInternal(std::string url, HttpMethod method, BackendAPIReturnType returnType,
                                             const nlohmann::json& body = {}) {
        return Read<T>(SendAndWait(BuildJsonRequest(std::move(url), method, BodyText(body))), returnType);
    }

    /// A single result of type text is the body as it stands.
    template <class T>
    static ResultResponse<T> Read(const WebResponse& answer, BackendAPIReturnType returnType) {
        return Interpret<T>(answer, [returnType](const std::string& body) -> std::vector<T> {
            if (returnType == BackendAPIReturnType::MultipleResults) {
                return JsonHelper::GetJsonArray<T>(body);
            }
            if constexpr (std::is_same_v<T, std::string>) {
                return {body};
            } else {
                return std::vector<T>(1, nlohmann::json::parse(body).get<T>());
            }
        });
    }

private:
    static WebResponse SendAndWait(WebRequest request);
};

/// Calls the game's back end. Several calls may be under way at once, and each is answered in a later frame.
class BackendAPIClient final : public LatestRestClient<BackendAPIClient> {
public:
    static BackendAPIClient& Build(std::string baseAddress, SceneObject* parent);

    std::string GetApiUrl(std::string_view apiName) const;

    template <class T>
    void CallAPISingle(std::string_view apiName, HttpMethod method, Delegate<ResultResponse<T>> callback,
                       const nlohmann::json& body = {}) {
        Call<T>(apiName, method, BackendAPIReturnType::SingleResult, std::move(callback), body);
    }

    template <class T>
    void CallAPIMultiple(std::string_view apiName, HttpMethod method, Delegate<ResultResponse<T>> callback,
                         const nlohmann::json& body = {}) {
        Call<T>(apiName, method, BackendAPIReturnType::MultipleResults, std::move(callback), body);
    }

    /// Without a trailing slash.
    std::string Url;
    std::string AuthenticationToken;

private:
    template <class T>
    void Call(std::string_view apiName, HttpMethod method, BackendAPIReturnType returnType,
              Delegate<ResultResponse<T>> callback, const nlohmann::json& body) {
        RequireArguments(!apiName.empty() && callback);
        Send(BackendAPI::BuildAppServiceWebRequest(GetApiUrl(apiName), method, BodyText(body), AuthenticationToken),
             [callback, returnType](const WebResponse& answer) { callback(BackendAPI::Read<T>(answer, returnType)); });
    }
};

} // namespace quayvale::state
