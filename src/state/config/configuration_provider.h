#pragma once

#include "engine/core/delegate.h"
#include "engine/core/enum.h"

namespace quayvale::state {

/// The remote-configuration service, the development backend, or the sheets that ship with the game.
BOOST_DEFINE_ENUM_CLASS(ConfigSource, RemoteCloud, RemoteDev, Local)

/// Each file's name, without extension, and its text.
using ConfigurationFiles = std::vector<std::pair<std::string, std::string>>;

struct ConfigFetchResult {
    bool IsSuccess = false;
    std::optional<ConfigurationFiles> FilesStrings{};
};

/// Fetches sheets. There is one for each `ConfigSource`, bound under that name.
class IConfigurationProvider {
public:
    virtual ~IConfigurationProvider() = default;

    /// Answers exactly once, on the main thread, at once or in a later frame.
    virtual void TryLoadConfiguration(ConfigSource source, Delegate<ConfigFetchResult> onResult) = 0;
};

} // namespace quayvale::state
