/*
 * Finds the look of a cargo type or group in two assets, which the provider loads on first use and
 * then keeps pointers into. An unlisted name falls back to the first entry, while a missing asset
 * or an empty list throws. FindCargoGroups goes past the provider and returns null for a missing
 * asset, which CargoTypesOfKind turns into an empty list.
 */
#include "cargo/core/cargo_view_configuration_provider.h"

#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace quayvale::cargo {
namespace {

constexpr std::string_view GroupsPath = "Playfield/Common/CargoGroupConfiguration";
constexpr std::string_view AssetsPath = "Playfield/Common/CargoAssetConfiguration";

struct CargoGroupConfigurationCollection final : Asset {
    void Describe(Fields& fields) override { fields.Required("cargoGroups", CargoGroups); }

    std::vector<CargoGroupConfiguration> CargoGroups;
};

struct CargoAssetConfigurationCollection final : Asset {
    void Describe(Fields& fields) override { fields.Required("viewConfigurations", Configurations); }

    std::vector<CargoAssetConfiguration> Configurations;
};

const AssetType<CargoGroupConfigurationCollection> groupsType;
const AssetType<CargoAssetConfigurationCollection> assetsType;

template <class Collection>
const Collection& Load(std::string_view path) {
    const Collection* collection = Resources::Load<Collection>(path);
    if (collection == nullptr) {
        throw std::runtime_error(fmt::format("CargoViewConfigurationProvider: {} is missing", path));
    }
    // The provider keeps a pointer into this collection, so the asset must stay loaded, with its
    // list unchanged, for as long as the provider is used.
    return *collection;
}

} // namespace

const std::vector<CargoGroupConfiguration>* FindCargoGroups() {
    const auto* collection = Resources::Load<CargoGroupConfigurationCollection>(GroupsPath);
    return collection != nullptr ? &collection->CargoGroups : nullptr;
}

void CargoGroupConfiguration::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Required("usualColor", UsualColor);
    // Optional, unlike the type and colour, so whoever shows an emblem must expect null.
    fields("emblem", Emblem);
}

void CargoAssetConfiguration::Describe(Fields& fields) {
    fields.Required("group", Group);
    fields.Required("viewTemplates", ViewTemplates);
    fields.Required("specialViewTemplates", SpecialViewTemplates);
}

// Searches from the front for an exact match, so the order in the asset matters. If it lists A and
// B, asking for C returns A.
template <class Entry>
const Entry& CargoViewConfigurationProvider::Find(const std::vector<Entry>& entries, std::string Entry::*key,
                                                  std::string_view name, std::string_view path) {
    const auto entry = std::ranges::find(entries, name, key);
    if (entry != entries.end()) {
        return *entry;
    }
    // Without this check, front() below would be called on an empty list, which is undefined
    // behaviour.
    if (entries.empty()) {
        throw std::out_of_range(fmt::format("CargoViewConfigurationProvider: {} lists nothing", path));
    }
    // The insertion succeeds the first time a name is missing, which keeps calls made every frame
    // from flooding the log. Both assets share the set, so a name counts once across the two.
    if (_reported.emplace(name).second) {
        Log::Error("CargoViewConfigurationProvider: {} does not list \"{}\". It looks like \"{}\".", path, name,
                   entries.front().*key);
    }
    return entries.front();
}

const CargoGroupConfiguration& CargoViewConfigurationProvider::GetGroupConfiguration(std::string_view type) {
    // If loading throws, the pointer stays null and the next call tries again.
    if (_groups == nullptr) {
        _groups = &Load<CargoGroupConfigurationCollection>(GroupsPath).CargoGroups;
    }
    return Find(*_groups, &CargoGroupConfiguration::Type, type, GroupsPath);
}

const CargoAssetConfiguration& CargoViewConfigurationProvider::GetViewConfiguration(std::string_view group) {
    return Find(Assets(), &CargoAssetConfiguration::Group, group, AssetsPath);
}

// The span looks into the loaded asset and copies nothing, so it must not outlive that asset.
std::span<const CargoAssetConfiguration> CargoViewConfigurationProvider::ViewConfigurations() {
    return Assets();
}

// Both accessors for models come through here, so whichever is called first loads the asset for
// the other.
const std::vector<CargoAssetConfiguration>& CargoViewConfigurationProvider::Assets() {
    if (_assets == nullptr) {
        _assets = &Load<CargoAssetConfigurationCollection>(AssetsPath).Configurations;
    }
    return *_assets;
}

} // namespace quayvale::cargo
