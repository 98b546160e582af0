#pragma once

#include "engine/core/color.h"

#include <span>
#include <string>
#include <vector>

namespace quayvale::inline engine {
class Fields;
class Template;
} // namespace quayvale::inline engine

namespace quayvale::cargo {

/// The colour and badge by which a cargo type is known, on the cargo and on everything that asks for it.
struct CargoGroupConfiguration {
    std::string Type;
    Color UsualColor;
    /// None for a container that has no type yet.
    const Template* Emblem = nullptr;

    void Describe(Fields& fields);
};

/// The models of one cargo type. Neither list is empty.
struct CargoAssetConfiguration {
    std::string Group;
    std::vector<const Template*> ViewTemplates;
    std::vector<const Template*> SpecialViewTemplates;

    std::string LocalizationKey() const { return "Resource_" + Group; }
    void Describe(Fields& fields);
};

/// How each cargo type looks.
class ICargoViewConfigurationProvider {
public:
    virtual ~ICargoViewConfigurationProvider() = default;

    virtual const CargoGroupConfiguration& GetGroupConfiguration(std::string_view type) = 0;
    virtual const CargoAssetConfiguration& GetViewConfiguration(std::string_view group) = 0;
    /// The models of every cargo type.
    virtual std::span<const CargoAssetConfiguration> ViewConfigurations() = 0;
};

} // namespace quayvale::cargo
