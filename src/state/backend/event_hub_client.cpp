#include "state/backend/event_hub_client.h"

#include "engine/platform/time.h"
#include "state/backend/signature.h"

namespace quayvale::state {

namespace {

constexpr Ticks SignatureLifetime = 7 * TicksPerDay;

} // namespace

void EventHubClient::PostData(const nlohmann::json& data, const Delegate<CallbackResponse>& callback) {
    RequireArguments(!data.is_null() && callback);
    WebRequest request = BuildJsonRequest(Url, HttpMethod::Post, BodyText(data));
    request.headers.emplace_back(AuthorizationHeader, Trim(SharedAccessSignature()));
    SendForStatus(std::move(request), callback);
}

std::string EventHubClient::SharedAccessSignature() const {
    const std::string resource = EscapeUriComponent(Url);
    const std::int64_t expiry = (Time::UtcNow() - UnixEpochTicks + SignatureLifetime) / TicksPerSecond;
    const std::string signature = SignWithHmacSha256(Key, fmt::format("{}\n{}", resource, expiry));
    return fmt::format("SharedAccessSignature sr={}&sig={}&se={}&skn={}", resource, EscapeUriComponent(signature),
                       expiry, KeyName);
}

} // namespace quayvale::state
