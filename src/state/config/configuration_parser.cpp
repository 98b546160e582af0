#include "state/config/configuration_parser.h"

#include "engine/core/log.h"
#include "framework/config/csv_parser.h"
#include "shell/services/analytics/analytics.h"
#include "state/config/columns.h"

namespace quayvale::state {

namespace {

Columns::Rows ToRows(std::string_view text) {
    return LiteCsvParser(ReplaceAll(text, "\\n", "\n"), EmptyLineBehavior::Ignore).ReadAll();
}

const std::string* FindText(const ConfigurationFiles& files, std::string_view name) {
    const auto found = std::ranges::find(files, name, &ConfigurationFiles::value_type::first);
    return found != files.end() ? &found->second : nullptr;
}

} // namespace

ParsedConfigurationCollection ConfigurationParser::ResolveAllConfigurationTypes(const ConfigurationFiles& files,
                                                                                const ConfigurationFiles& builtIn) {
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
            Parse(text, FindText(builtIn, name), *configuration);
        } catch (const std::exception& error) {
            _errors->LogError(error.what());
            throw;
        }
        collection.Add(configuration);
    }
    return collection;
}

void ConfigurationParser::Parse(std::string_view text, const std::string* builtIn, IConfiguration& configuration) {
    const Columns::Rows rows = ToRows(text);
    const std::optional<Columns::Rows> builtInRows =
        builtIn != nullptr ? std::optional(ToRows(*builtIn)) : std::nullopt;
    Columns columns(
        rows, configuration.FileName,
        [this](const std::string& report) { _errors->LogError("ConfigurationParser: " + report); },
        builtInRows ? &*builtInRows : nullptr);
    try {
        configuration.Describe(columns);
    } catch (const std::exception& error) {
        Log::Error("ConfigurationParser: Failed to inject {} with exception {}\nin {}", ClassNameOf(configuration),
                   error.what(), configuration.FileName);
        throw;
    }
}

} // namespace quayvale::state
