#include "state/backend/backend_api_client.h"

#include "engine/services/services.h"

namespace quayvale::state {

WebRequest BackendAPI::BuildAppServiceWebRequest(std::string url, HttpMethod method, std::string json,
                                                 std::string_view token) {
    WebRequest request = BuildJsonRequest(std::move(url), method, std::move(json));
    request.headers.emplace_back("ZUMO-API-VERSION", "2.0.0");
    if (!token.empty()) {
        request.headers.emplace_back("X-ZUMO-AUTH", Trim(token));
    }
    return request;
}

WebResponse BackendAPI::SendAndWait(WebRequest request) {
    return Services::Current().web->SendAndWait(std::move(request));
}

BackendAPIClient& BackendAPIClient::Build(std::string baseAddress, SceneObject* parent) {
    auto& client = SceneObject::Create("APIClient", parent).AddComponent<BackendAPIClient>();
    client.Url = std::move(baseAddress);
    return client;
}

std::string BackendAPIClient::GetApiUrl(std::string_view apiName) const {
    return fmt::format("{}/api/{}", Url, apiName);
}

} // namespace quayvale::state
