#include "state/config/configuration_parser.h"

#include "engine/core/log.h"
#include "framework/config/csv_parser.h"
#include "shell/services/analytics/analytics.h"
#include "state/config/columns.h"

namespace quayvale::state {

ParsedConfigurationCollection ConfigurationParser::ResolveAllConfigurationTypes(const ConfigurationFiles& files) {
    ParsedConfigurationCollection collection;
    for (const auto& [name, text] : files) {
        const ConfigurationClass* owner = ConfigurationClass::ForFile(name);
        if (owner == nullptr) {
            Log::Info("ConfigurationParser: Unable to find configuration implementer for {}. Configuration skipped.",
                      name);
            continue;
        }

        const std::shared_ptr<IConfiguration> configuration = owner->create();
        configuration->FileName = name;
        try {
            Parse(text, *configuration);
        } catch (const std::exception& error) {
            _errors->LogError(error.what());
            throw;
        }
        collection.Add(configuration);
    }
    return collection;
}

void ConfigurationParser::Parse(std::string_view text, IConfiguration& configuration) {
    const std::string lines = ReplaceAll(text, "\\n", "\n");
    const Columns::Rows rows = LiteCsvParser(lines, EmptyLineBehavior::Ignore).ReadAll();
    Columns columns(rows, configuration.FileName,
                    [this](const std::string& report) { _errors->LogError("ConfigurationParser: " + report); });
    try {
        configuration.Describe(columns);
    } catch (const std::exception& error) {
        Log::Error("ConfigurationParser: Failed to inject {} with exception {}\nin {}", ClassNameOf(configuration),
                   error.what(), configuration.FileName);
        throw;
    }
}

} // namespace quayvale::state
