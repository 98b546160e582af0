/*
 * Lays one set of sheet records over another, matching them by exact file name.
 */
#include "state/config/parsed_configuration_collection.h"

namespace quayvale::state {

ParsedConfigurationCollection& ParsedConfigurationCollection::Merge(const ParsedConfigurationCollection& target) {
    for (auto& configuration : _configurations) {
        if (auto newer = target.Find(configuration->FileName)) {
            configuration = std::move(newer);
        }
    }
    // Runs after the replacements, so just the names still lacking are appended: A and B merged
    // with B and C end as A, the newer B, C.
    for (const auto& configuration : target._configurations) {
        if (!Find(configuration->FileName)) {
            Add(configuration);
        }
    }
    return *this;
}

std::shared_ptr<IConfiguration> ParsedConfigurationCollection::Find(std::string_view fileName) const {
    const auto found = std::ranges::find(_configurations, fileName, &IConfiguration::FileName);
    return found != _configurations.end() ? *found : nullptr;
}

} // namespace quayvale::state
