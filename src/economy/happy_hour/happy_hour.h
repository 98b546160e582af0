#pragma once

#include "engine/core/ticks.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quayvale::inline engine {
class Fields;
class Sprite;
} // namespace quayvale::inline engine

namespace quayvale::economy {

/// One window of a happy hour, in UTC. Several windows may share an id.
struct HappyHourData {
    std::string Id;
    Ticks StartDate = 0;
    Ticks EndDate = 0;
    /// The requirement without which the window stays shut.
    std::optional<std::string> Requirement;

    bool operator==(const HappyHourData&) const = default;
};

/// The schedule of happy hours. They give no bonus themselves; requirements ask for them.
class IHappyHourController {
public:
    virtual ~IHappyHourController() = default;

    /// In the order they started.
    virtual const std::vector<HappyHourData>& GetRunningHappyHours() const = 0;
    virtual bool IsHappyHourRunning(std::string_view id) const = 0;
};

struct HappyHourViewConfiguration {
    /// The id of the happy hour.
    std::string Type;
    std::string LocalizationTag;
    const Sprite* Thumbnail = nullptr;

    void Describe(Fields& fields);
};

class IHappyHourViewConfigurationProvider {
public:
    virtual ~IHappyHourViewConfigurationProvider() = default;

    /// Nothing for a happy hour that has no look.
    virtual const HappyHourViewConfiguration* GetGroupConfiguration(std::string_view type) const = 0;
};

} // namespace quayvale::economy
