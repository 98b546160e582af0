#include "state/config/location_configuration.h"

#include "engine/core/log.h"
#include "state/config/columns.h"
#include "state/config/parsed_configuration_collection.h"
#include "state/state_compositions.h"

namespace quayvale::state {

namespace {

const ConfigurationType<LocationLayoutConfiguration, ILocationLayoutConfiguration> layoutSheet("Location_Config");

class LocationConfigurationProvider final : public ILocationConfigurationProvider {
public:
    void Initialize(std::shared_ptr<const ParsedConfigurationCollection> collection) override {
        if (_configurationCollection) {
            Log::Error("LocationConfigurationProvider: Attempt to Initialize already initialized provider.");
            return;
        }
        _configurationCollection = std::move(collection);
        for (const auto* layout : _configurationCollection->OfType<LocationLayoutConfiguration>()) {
            AddLocation(*layout);
        }
    }

    bool Has(int index) const override { return Find(index) != nullptr; }

    const LocationConfiguration& Get(int index) const override {
        const LocationConfiguration* location = Find(index);
        if (location == nullptr) {
            throw std::out_of_range(fmt::format("LocationConfigurationProvider: there is no location {}.", index));
        }
        return *location;
    }

private:
    void AddLocation(const LocationLayoutConfiguration& layout) {
        auto segments = _configurationCollection->OfType<SegmentConfiguration>();
        std::erase_if(segments, [&](const auto* segment) { return segment->Meta.LocationIndex != layout.Index; });
        if (segments.size() != layout.SegmentType.size()) {
            Log::Warning("LocationConfigurationProvider: location {} requires {} segment's configuration, but there "
                         "are {} of them",
                         layout.Index, layout.SegmentType.size(), segments.size());
        }
        _locations.push_back({layout, std::move(segments), layout.Index});
    }

    const LocationConfiguration* Find(int index) const {
        const auto location = std::ranges::find(_locations, index, &LocationConfiguration::Index);
        return location != _locations.end() ? &*location : nullptr;
    }

    std::shared_ptr<const ParsedConfigurationCollection> _configurationCollection;
    std::vector<LocationConfiguration> _locations;
};

} // namespace

void LocationLayoutConfiguration::Describe(Columns& columns) {
    columns("MetaDataLocationIndex", Index);
    columns("MetaDataSegmentIndex", MetaDataSegmentIndex);
    columns("LocationSegmentType", SegmentType);
    columns("SpawnConditionsSegmentType", SpawnConditionsSegmentType);
    columns("SpawnConditionsUnlocked", SpawnConditionsUnlockedCount);
    columns("SpawnConditionsCompleted", SpawnConditionsCompletedCount);
    columns("UnlockConditionsSegmentType", UnlockConditionsSegmentType);
    columns("UnlockConditionsUnlocked", UnlockConditionsUnlockedCount);
    columns("UnlockConditionsCompleted", UnlockConditionsCompletedCount);
    columns("UnlockConditionsReputation", UnlockRequirementsReputation);
}

void SegmentConfiguration::Describe(Columns& columns) {
    columns("MetaDataLocationIndex", Meta.LocationIndex);
    columns("MetaDataSegmentIndex", Meta.SegmentIndex);
}

void ConfigurationComposition::Compose() {
    Bind<ILocationConfigurationProvider>().To<LocationConfigurationProvider>().ToSingleton().CrossContext();
}

} // namespace quayvale::state
