#pragma once

#include "cargo/core/cargo_counts.h"

namespace quayvale::cargo {

struct ProducingPlatformConfiguration;

/// What a platform is to pack next.
struct Recipe {
    std::string ContainerType;
    std::vector<std::string> CrateTypes;
};

/// Deals out the recipes of one centre, so that every type of container is made equally often. At least half of a
/// recipe's crates are those that match its container.
class RecipeBook {
public:
    /// Reports what is wrong with the types, and makes do with them. The configuration must outlive the book.
    explicit RecipeBook(const ProducingPlatformConfiguration& configuration);

    /// Empty if the sheet names no containers or no crates.
    Recipe Next();

private:
    const std::string* FindMatchingCrate(std::string_view containerType) const;

    const ProducingPlatformConfiguration& _configuration;
    std::vector<std::string> _crateTypes;
    CargoCounts _createdContainers;
};

} // namespace quayvale::cargo
