#pragma once

#include "state/backend/rest.h"

namespace quayvale::state {

/// Posts events to a cloud event stream, each with a signature that holds for a week.
class EventHubClient final : public LatestRestClient<EventHubClient> {
public:
    void PostData(const nlohmann::json& data, const Delegate<CallbackResponse>& callback);

    std::string Url = "ENTER YOUR URL HERE";
    std::string Key = "ENTER YOUR KEY HERE";
    std::string KeyName = "Send";

private:
    std::string SharedAccessSignature() const;
};

} // namespace quayvale::state
