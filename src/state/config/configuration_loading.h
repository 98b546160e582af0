#pragma once

#include "framework/mvc/composition.h"
#include "state/config/configuration_provider.h"

namespace quayvale::state {

class ParsedConfigurationCollection;

/// Gets the sheets that the game is played with: the fetched ones, or else those fetched last, laid over the built-in
/// ones. A fetched set that cannot be read is set aside as a whole.
class IConfigurationLoadingController {
public:
    using OnLoaded = Delegate<std::shared_ptr<ParsedConfigurationCollection>>;

    virtual ~IConfigurationLoadingController() = default;

    /// Lines of progress.
    virtual Event<std::string>& LogMessage() = 0;
    /// The callback comes from `Update`, and never if no set at all can be read.
    virtual void LoadConfiguration(ConfigSource source, OnLoaded onLoaded) = 0;
    /// To be called every frame during a load.
    virtual void Update() = 0;
};

class ConfigurationLoadingComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::state
