#pragma once

#include "framework/mvc/inject.h"
#include "state/config/configuration_provider.h"

namespace quayvale::state {

/// The sheets of the development back end.
class BackendConfigurationLoader final : public IConfigurationProvider, public Injectable {
public:
    void TryLoadConfiguration(ConfigSource /*source*/, Delegate<ConfigFetchResult> onResult) override { onResult({}); }
};

} // namespace quayvale::state
