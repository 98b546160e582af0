#include "state/backend/backend_configuration_loader.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "state/backend/backend_api_client.h"
#include "state/backend/rest.h"

namespace quayvale::state {

namespace {

/// The back end's answer: a list of objects whose "Item1" is a file's name and whose "Item2" is its text.
struct FileList {
    ConfigurationFiles files;
};

std::string ReadMember(const nlohmann::json& object, std::string_view name) {
    for (const auto& [key, value] : object.items()) {
        if (EqualsIgnoringCase(key, name)) {
            return value.get<std::string>();
        }
    }
    throw std::invalid_argument(fmt::format("A file has no \"{}\"", name));
}

void from_json(const nlohmann::json& json, FileList& list) {
    for (const nlohmann::json& file : json.get_ref<const nlohmann::json::array_t&>()) {
        list.files.emplace_back(ReadMember(file, "Item1"), ReadMember(file, "Item2"));
    }
}

} // namespace

void BackendConfigurationLoader::TryLoadConfiguration(ConfigSource /*source*/, Delegate<ConfigFetchResult> onResult) {
    if (!onResult) {
        throw std::invalid_argument("Argument null: onResult");
    }
    const std::string address = Application::Current().Settings().GetString("backend.url");
    const auto answer = [onResult, isSetUp = !address.empty()](const ResultResponse<FileList>& response) {
        if (response.Status == CallBackResult::Success) {
            onResult({true, response.Result.front().files});
            return;
        }
        // Having no back end is a choice, not a fault.
        Log::Write(isSetUp ? LogLevel::Error : LogLevel::Info, "Config API: " + response.Exception);
        onResult({});
    };
    BackendAPIClient::Build(address, _contextRoot.Get())
        .CallAPISingle<FileList>("v1/quayvaleconfiguration", HttpMethod::Get, {this, answer});
}

} // namespace quayvale::state
