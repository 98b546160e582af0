#include "state/config/configuration_loading.h"

#include "engine/core/log.h"
#include "state/backend/backend_configuration_loader.h"
#include "state/config/configuration_parser.h"
#include "state/config/configuration_sources.h"

namespace quayvale::state {

namespace {

class ConfigurationLoadingController final : public IConfigurationLoadingController, public Injectable {
public:
    Event<std::string>& LogMessage() override { return _logMessage; }

    void LoadConfiguration(ConfigSource source, OnLoaded onLoaded) override {
        _onLoaded = std::move(onLoaded);
        _pending.reset();
        Report(fmt::format("Fetching {} config.", EnumName(source)));
        IConfigurationProvider& provider = ProviderFor(source);
        try {
            provider.TryLoadConfiguration(source,
                                          {this, [this](const ConfigFetchResult& result) { _pending = result; }});
        } catch (const std::exception& error) {
            Log::Error("ConfigurationLoadingController: {}", error.what());
            _pending.emplace();
        }
    }

    void Update() override {
        if (_pending) {
            Process(*std::exchange(_pending, std::nullopt));
        }
    }

private:
    using Collection = std::optional<ParsedConfigurationCollection>;

    /// The built-in set, bound, and the files that it was bound from.
    struct BuiltIn {
        Collection collection;
        ConfigurationFiles files;
    };

    IConfigurationProvider& ProviderFor(ConfigSource source) const {
        switch (source) {
        case ConfigSource::RemoteCloud: return *_providerCloud;
        case ConfigSource::RemoteDev: return *_providerRemote;
        case ConfigSource::Local: return *_providerLocal;
        }
        throw std::out_of_range("source");
    }

    void Process(ConfigFetchResult result) {
        Report(fmt::format("Remote config result received ({}).", result.IsSuccess ? "True" : "False"));
        BuiltIn builtIn = LoadBuiltIn();
        if (result.IsSuccess && result.FilesStrings && !result.FilesStrings->empty()) {
            SaveBackup(*result.FilesStrings);
        } else if (auto backup = LoadBackup()) {
            result.FilesStrings = std::move(backup);
        }

        if (const Collection fetched =
                result.FilesStrings ? BindFetched(*result.FilesStrings, builtIn.files) : std::nullopt) {
            Deliver(builtIn.collection ? builtIn.collection->Merge(*fetched) : *fetched);
            Report("Remote config processed and supplied.");
        } else if (builtIn.collection) {
            Deliver(*builtIn.collection);
            Report("Default config loaded as primary.");
        } else {
            Log::Error("Configuration Manager: Unable to ResolveAllConfigurationTypes Any configuration sources! "
                       "Application initialization is failed.");
            Report("Unable to initialize config from any source.");
        }
    }

    /// Without a collection when it cannot be bound, and then without files either: a fetched sheet takes no cell
    /// from a set that the game does not play.
    BuiltIn LoadBuiltIn() {
        try {
            ConfigFetchResult local;
            _providerLocal->TryLoadConfiguration(ConfigSource::Local,
                                                 {this, [&local](const ConfigFetchResult& result) { local = result; }});
            if (!local.IsSuccess) {
                return {};
            }
            BuiltIn builtIn{_parser->ResolveAllConfigurationTypes(local.FilesStrings.value()),
                            std::move(local.FilesStrings).value()};
            Report("Local config loaded.");
            return builtIn;
        } catch (const std::exception& error) {
            Log::Warning("ConfigurationLoadingController: Encounter an error while trying to parse default "
                         "configuration. {}",
                         error.what());
            Report("Local config is null.");
            return {};
        }
    }

    void SaveBackup(const ConfigurationFiles& files) {
        try {
            _backup->Save(files);
            Report("Fetched config saved.");
        } catch (const std::exception& error) {
            Log::Error("ConfigurationLoadingController: {}", error.what());
            Report(error.what());
        }
    }

    std::optional<ConfigurationFiles> LoadBackup() {
        try {
            std::optional<ConfigurationFiles> files = _backup->Load();
            if (files) {
                Report("Configuration source backup loaded");
            }
            return files;
        } catch (const std::exception& error) {
            Log::Warning("ConfigurationLoadingController: Encounter an error while trying to parse downloaded "
                         "configuration. {}",
                         error.what());
            Report("Downloaded config is null.");
            return std::nullopt;
        }
    }

    Collection BindFetched(const ConfigurationFiles& files, const ConfigurationFiles& builtIn) {
        try {
            return _parser->ResolveAllConfigurationTypes(files, builtIn);
        } catch (const std::exception& error) {
            Log::Error("ConfigurationLoadingController: {}", error.what());
            return std::nullopt;
        }
    }

    void Deliver(const ParsedConfigurationCollection& collection) {
        std::exchange(_onLoaded, {})(std::make_shared<ParsedConfigurationCollection>(collection));
    }

    void Report(const std::string& line) const { _logMessage.Raise("Configuration: " + line); }

    Inject<IConfigurationIO> _backup{this};
    Inject<IConfigurationParser> _parser{this};
    Inject<IConfigurationProvider> _providerRemote{this, ConfigSource::RemoteDev};
    Inject<IConfigurationProvider> _providerCloud{this, ConfigSource::RemoteCloud};
    Inject<IConfigurationProvider> _providerLocal{this, ConfigSource::Local};
    Event<std::string> _logMessage;
    OnLoaded _onLoaded;
    std::optional<ConfigFetchResult> _pending;
};

} // namespace

void ConfigurationLoadingComposition::Compose() {
    Bind<IConfigurationLoadingController>().To<ConfigurationLoadingController>().ToSingleton();
    Bind<IConfigurationParser>().To<ConfigurationParser>().ToSingleton();
    Bind<IConfigurationIO>().To<ConfigurationIO>().ToSingleton();
    Bind<IConfigurationProvider>().To<BackendConfigurationLoader>().ToName(ConfigSource::RemoteDev);
    Bind<IConfigurationProvider>().To<RemoteConfigurationProviderCloud>().ToName(ConfigSource::RemoteCloud);
    Bind<IConfigurationProvider>().To<DefaultConfigurationLoader>().ToName(ConfigSource::Local);
}

} // namespace quayvale::state
