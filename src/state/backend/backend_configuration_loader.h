#pragma once

#include "engine/scene/scene_object.h"
#include "framework/mvc/context_signals.h"
#include "state/config/configuration_provider.h"

namespace quayvale::state {

/// Fetches the sheets of a development build from the game's back end.
class BackendConfigurationLoader final : public IConfigurationProvider, public Injectable {
public:
    void TryLoadConfiguration(ConfigSource source, Delegate<ConfigFetchResult> onResult) override;

private:
    Inject<SceneObject> _contextRoot{this, ContextKeys::CONTEXT_VIEW};
};

} // namespace quayvale::state
