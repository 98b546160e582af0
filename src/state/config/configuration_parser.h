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
    ParsedConfigurationCollection ResolveAllConfigurationTypes(const ConfigurationFiles& files) {
        return ResolveAllConfigurationTypes(files, {});
    }

    /// The same for fetched files that are laid over `builtIn`: a cell that cannot be read, or is left blank, takes
    /// the cell of the same place in the built-in file of the same name where that one reads, and a column that a
    /// fetched file leaves out takes the built-in file's column.
    virtual ParsedConfigurationCollection ResolveAllConfigurationTypes(const ConfigurationFiles& files,
                                                                       const ConfigurationFiles& builtIn) = 0;
};

/// Turns sheets into records, and tells analytics of every value that it had to mend.
class ConfigurationParser final : public IConfigurationParser, public Injectable {
public:
    using IConfigurationParser::ResolveAllConfigurationTypes;
    ParsedConfigurationCollection ResolveAllConfigurationTypes(const ConfigurationFiles& files,
                                                               const ConfigurationFiles& builtIn) override;

private:
    void Parse(std::string_view text, const std::string* builtIn, IConfiguration& configuration);

    Inject<shell::IAnalyticsErrorConsumer> _errors{this};
};

} // namespace quayvale::state
