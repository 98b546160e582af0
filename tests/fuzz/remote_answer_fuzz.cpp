// Any answer from an outside service that sends sheets: the remote-configuration service if the first byte is odd,
// the back end if it is even, and the answer's body after it. Every load is answered, and the sheets that come are
// read as the game would read them.

#include "engine/core/log.h"
#include "engine/services/services.h"
#include "framework/mvc/context.h"
#include "fuzz_engine.h"
#include "state/backend/backend_configuration_loader.h"
#include "state/config/configuration_parser.h"
#include "state/config/configuration_sources.h"

#include <cstdlib>

namespace quayvale::fuzz {
namespace {

constexpr std::string_view Settings = "remote_configuration.url = http://remote.invalid/config\n"
                                      "backend.url = http://backend.invalid\n";

/// Answers every request with the body of the input at hand, and sends nothing anywhere.
class ScriptedWeb final : public IWebClient {
public:
    void Send(WebRequest /*request*/, Delegate<WebResponse> onDone) override { _waiting.push_back(std::move(onDone)); }

    WebResponse SendAndWait(WebRequest /*request*/) override { return {.status = 200, .body = body}; }

    void DeliverAnswers() override {
        for (const Delegate<WebResponse>& onDone : std::exchange(_waiting, {})) {
            onDone({.status = 200, .body = body});
        }
    }

    std::string body;

private:
    std::vector<Delegate<WebResponse>> _waiting;
};

struct Providers {
    Providers() {
        FuzzEngine& engine = FuzzEngine::Get(Settings);
        auto scripted = std::make_unique<ScriptedWeb>();
        web = scripted.get();
        Services::Current().web = std::move(scripted);
        MVCSSContext& context = engine.Context();
        cloud = context.Binder().Make<state::RemoteConfigurationProviderCloud>();
        backend = context.Binder().Make<state::BackendConfigurationLoader>();
        parser = context.Binder().Make<state::ConfigurationParser>();
        root = &context.Binder().GetInstance<SceneObject>(ContextKeys::CONTEXT_VIEW);
    }

    /// The clients that the back end's loader leaves behind, one for each load.
    void RemoveClients() const {
        for (int index = 0; index < root->ChildCount(); ++index) {
            if (root->Child(index).Name() == "APIClient") {
                root->Child(index).Destroy();
            }
        }
        FuzzEngine::Get().RunFrame();
    }

    ScriptedWeb* web = nullptr;
    std::shared_ptr<state::RemoteConfigurationProviderCloud> cloud;
    std::shared_ptr<state::BackendConfigurationLoader> backend;
    std::shared_ptr<state::ConfigurationParser> parser;
    SceneObject* root = nullptr;
};

} // namespace
} // namespace quayvale::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quayvale;
    static const fuzz::Providers providers;
    if (size == 0) {
        return 0;
    }
    const bool isCloud = (data[0] & 1U) != 0;
    providers.web->body = fuzz::TextOf(data + 1, size - 1);
    // Past the time for which a remote answer is kept.
    fuzz::FuzzEngine::Get().Host().Advance(TicksPerDay);

    std::optional<state::ConfigFetchResult> result;
    const Delegate<state::ConfigFetchResult> onResult(&fuzz::FuzzEngine::Get(),
                                                      [&](const state::ConfigFetchResult& given) { result = given; });
    state::IConfigurationProvider& provider =
        isCloud ? static_cast<state::IConfigurationProvider&>(*providers.cloud) : *providers.backend;
    provider.TryLoadConfiguration(isCloud ? state::ConfigSource::RemoteCloud : state::ConfigSource::RemoteDev,
                                  onResult);
    providers.web->DeliverAnswers();
    providers.RemoveClients();
    if (!result) {
        Log::Write(LogLevel::Exception, "A load of sheets was never answered, and the game would wait for ever");
    }
    if (result->IsSuccess && result->FilesStrings) {
        try {
            providers.parser->ResolveAllConfigurationTypes(*result->FilesStrings);
        } catch (const std::exception&) {
            // A fetched set with a fault in its structure is set aside.
        }
    }
    return 0;
}
