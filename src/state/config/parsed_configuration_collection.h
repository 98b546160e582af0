#pragma once

#include "state/config/configuration.h"

#include <memory>
#include <vector>

namespace quayvale::state {

/// The records of one set of sheets, in the order of their files.
class ParsedConfigurationCollection {
public:
    const std::vector<std::shared_ptr<IConfiguration>>& Configurations() const { return _configurations; }
    void Add(std::shared_ptr<IConfiguration> configuration) { _configurations.push_back(std::move(configuration)); }

    /// Lays a newer set over this one: its records take the places of those with the same file name, or go to the end.
    ParsedConfigurationCollection& Merge(const ParsedConfigurationCollection& target);

    template <class Record>
    std::vector<const Record*> OfType() const {
        std::vector<const Record*> records;
        for (const auto& configuration : _configurations) {
            if (const auto* record = dynamic_cast<const Record*>(configuration.get())) {
                records.push_back(record);
            }
        }
        return records;
    }

private:
    std::shared_ptr<IConfiguration> Find(std::string_view fileName) const;

    std::vector<std::shared_ptr<IConfiguration>> _configurations;
};

} // namespace quayvale::state
