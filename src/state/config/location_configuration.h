#pragma once

#include "state/config/configuration.h"
#include "state/model/enumerations.h"

#include <memory>
#include <optional>
#include <vector>

namespace quayvale::state {

class ParsedConfigurationCollection;

/// The row of segments of one location. Entry i of every list belongs to the i-th segment.
struct ILocationLayoutConfiguration {
    /// Among the location's segments of the same type.
    std::vector<int> MetaDataSegmentIndex;
    std::vector<state::SegmentType> SegmentType;

    // The segment appears once this many segments of this type are unlocked, and this many completed.
    std::vector<state::SegmentType> SpawnConditionsSegmentType;
    std::vector<int> SpawnConditionsUnlockedCount;
    std::vector<int> SpawnConditionsCompletedCount;

    // Likewise for when it may be unlocked.
    std::vector<state::SegmentType> UnlockConditionsSegmentType;
    std::vector<int> UnlockConditionsUnlockedCount;
    std::vector<int> UnlockConditionsCompletedCount;
    std::vector<std::string> UnlockRequirementsReputation;
};

/// A "Location_Config" sheet.
struct LocationLayoutConfiguration final : IConfigurationSingleton, ILocationLayoutConfiguration {
    void Describe(Columns& columns) override;

    int Index = 0;
};

struct SegmentConfigurationMeta {
    /// As the sheet says. The location configuration provider tells which location the segment belongs to.
    int LocationIndex = 0;
    /// The built-in sheet's, for a fetched sheet, which names a location that no location is in its stead.
    std::optional<int> StandInLocationIndex;
    /// Among the location's segments of the same type.
    int SegmentIndex = 0;
};

/// The sheet of one segment. A kind's `Describe` calls this one's first.
struct SegmentConfiguration : IConfigurationSingleton {
    void Describe(Columns& columns) override;
    virtual SegmentType Type() const = 0;

    /// Reads the column that names the template of the view. In a fetched sheet, a name that no template has, as that
    /// of a blank cell's default may be, takes the name that the built-in sheet gives, if that one has a template.
    void DescribeView(Columns& columns, std::string_view key);

    SegmentConfigurationMeta Meta;
    /// The template of the segment's view.
    std::string SegmentViewAssetName;
};

/// The sheets of one location. They last as long as the game runs.
struct LocationConfiguration {
    const ILocationLayoutConfiguration& LocationLayoutConfiguration;
    std::vector<const SegmentConfiguration*> SegmentConfigurationCollection;
    int Index = 0;
};

class ILocationConfigurationProvider {
public:
    virtual ~ILocationConfigurationProvider() = default;

    /// Sorts the sheets by location. Only the first call has an effect.
    virtual void Initialize(std::shared_ptr<const ParsedConfigurationCollection> collection) = 0;
    virtual bool Has(int index) const = 0;
    /// Throws for a location that has no layout sheet.
    virtual const LocationConfiguration& Get(int index) const = 0;
};

} // namespace quayvale::state
