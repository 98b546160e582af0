/*
 * Chooses which container a platform packs next and which crates go into it. The constructor
 * cleans the configured names and starts a count for each container type; Next then draws on those
 * counts, so successive calls depend on one another. Matching a container to its crate goes by the
 * end of the name.
 */
#include "cargo/production/recipes.h"

#include "cargo/production/producing_platform_configuration.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

constexpr std::size_t ContainerPrefixLength = std::string_view("Container").size();

// Keeps the first of equal names and the order of the rest. A crate type left in twice would be
// drawn twice as often by PickOne.
std::vector<std::string> DistinctNames(const std::vector<std::string>& names) {
    std::vector<std::string> distinct;
    for (const std::string& name : names) {
        if (std::ranges::find(distinct, name) == distinct.end()) {
            distinct.push_back(name);
        } else {
            Log::Error("RecipeBook: cargo type {} is listed more than once", name);
        }
    }
    return distinct;
}

// Needs a list that is not empty, which Next makes sure of.
std::string PickOne(const std::vector<std::string>& types) {
    return types.at(Random::Shared().Range(0, static_cast<int>(types.size())));
}

} // namespace

RecipeBook::RecipeBook(const ProducingPlatformConfiguration& configuration)
    : _configuration(configuration), _crateTypes(DistinctNames(configuration.ReceiverCargoTypes)) {
    for (const std::string& containerType : DistinctNames(configuration.ProviderCargoTypes)) {
        _createdContainers[containerType] = 0;
        if (FindMatchingCrate(containerType) == nullptr) {
            Log::Error("RecipeBook: no crate type matches container type {}", containerType);
        }
    }
    if (_createdContainers.empty()) {
        Log::Error("RecipeBook: the sheet names no container type");
    }
}

Recipe RecipeBook::Next() {
    if (_createdContainers.empty() || _crateTypes.empty()) {
        return {};
    }
    // Ties are broken at random: with counts of 2, 1 and 1, one of the last two types is drawn.
    Recipe recipe{PickOne(_createdContainers.TypesWithFewest()), {}};
    ++_createdContainers[recipe.ContainerType];

    const std::string* match = FindMatchingCrate(recipe.ContainerType);
    const std::string& mainCrate = match != nullptr ? *match : _crateTypes.front();
    CargoCounts crates;
    for (const std::string& type : _crateTypes) {
        crates[type] = 0;
    }
    for (int i = 0; i < _configuration.ProviderRequiredCargoCount; ++i) {
        // With A as the main crate and B and C beside it, four crates may come out as A, B, A, C:
        // a free draw follows only when A leads alone.
        const bool mainCrateLeads = crates.TypesWithMost() == std::vector{mainCrate};
        ++crates[recipe.CrateTypes.emplace_back(mainCrateLeads ? PickOne(_crateTypes) : mainCrate)];
    }
    return recipe;
}

// Only the length of the prefix counts, not its text: "ContainerWood" leaves "Wood", which fits
// "CrateWood". A name of exactly nine characters leaves nothing and so matches the first crate
// type.
const std::string* RecipeBook::FindMatchingCrate(std::string_view containerType) const {
    if (containerType.size() < ContainerPrefixLength) {
        return nullptr;
    }
    const std::string_view ending = containerType.substr(ContainerPrefixLength);
    const auto found =
        std::ranges::find_if(_crateTypes, [&](const std::string& type) { return type.ends_with(ending); });
    return found != _crateTypes.end() ? &*found : nullptr;
}

} // namespace quayvale::cargo
