#pragma once

#include "framework/mvc/inject.h"
#include "state/config/configuration_provider.h"
#include "state/config/parsed_configuration_collection.h"

namespace quayvale::shell {
class IAnalyticsErrorConsumer;
}

namespace quayvale::state {

class IConfigurationParser {
public:
    virtual ~IConfigurationParser() = default;

    /// A record for each file that some class takes. A fault in the structure of any of them throws.
    virtual ParsedConfigurationCollection ResolveAllConfigurationTypes(const ConfigurationFiles& files) = 0;
};

/// Turns sheets into records, and tells analytics of every value that it had to mend.
class ConfigurationParser final : public IConfigurationParser, public Injectable {
public:
    ParsedConfigurationCollection ResolveAllConfigurationTypes(const ConfigurationFiles& files) override;

private:
    void Parse(std::string_view text, IConfiguration& configuration);

    Inject<shell::IAnalyticsErrorConsumer> _errors{this};
};

} // namespace quayvale::state
