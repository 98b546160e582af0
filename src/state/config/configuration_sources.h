#pragma once

#include "engine/services/services.h"
#include "framework/mvc/inject.h"
#include "state/config/configuration_provider.h"

namespace quayvale::shell {
class IAnalyticsErrorConsumer;
}

namespace quayvale::state {

/// The sheets that ship with the game, as its manifest lists them. It answers at once, and throws for a manifest line
/// that names no folder.
class DefaultConfigurationLoader final : public IConfigurationProvider {
public:
    void TryLoadConfiguration(ConfigSource source, Delegate<ConfigFetchResult> onResult) override;
};

/// The sheets of the remote-configuration service, which has a key for each.
class RemoteConfigurationProviderCloud final : public IConfigurationProvider, public Injectable {
public:
    void TryLoadConfiguration(ConfigSource source, Delegate<ConfigFetchResult> onResult) override;

private:
    ConfigFetchResult ResultOf(const std::optional<RemoteValues>& values) const;

    Inject<shell::IAnalyticsErrorConsumer> _errors{this};
};

/// The sheets that were fetched last, kept for starts without a network. Both operations throw if the disk fails.
class IConfigurationIO {
public:
    virtual ~IConfigurationIO() = default;

    /// Nothing if none were ever saved.
    virtual std::optional<ConfigurationFiles> Load() const = 0;
    /// Files of earlier saves stay unless they are replaced.
    virtual void Save(const ConfigurationFiles& files) = 0;
};

class ConfigurationIO final : public IConfigurationIO {
public:
    std::optional<ConfigurationFiles> Load() const override;
    void Save(const ConfigurationFiles& files) override;
};

} // namespace quayvale::state
