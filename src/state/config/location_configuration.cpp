#include "state/config/location_configuration.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "state/config/columns.h"
#include "state/config/parsed_configuration_collection.h"
#include "state/state_compositions.h"

#include <functional>
#include <set>
#include <tuple>

namespace quayvale::state {

namespace {

const ConfigurationType<LocationLayoutConfiguration, ILocationLayoutConfiguration> layoutSheet("Location_Config");

constexpr std::string_view SegmentViewFolder = "Playfield/Segment Views/";

bool HasSegmentView(std::string_view name) {
    return !Trim(name).empty() &&
           Resources::LoadTemplate(std::string(SegmentViewFolder) + std::string(name)) != nullptr;
}

class LocationConfigurationProvider final : public ILocationConfigurationProvider {
public:
    void Initialize(std::shared_ptr<const ParsedConfigurationCollection> collection) override {
        if (_configurationCollection) {
            Log::Error("LocationConfigurationProvider: Attempt to Initialize already initialized provider.");
            return;
        }
        _configurationCollection = std::move(collection);
        std::vector<const LocationLayoutConfiguration*> layouts =
            _configurationCollection->OfType<LocationLayoutConfiguration>();
        PlaceSegments(layouts);
        std::vector<int> indices = MendedIndices(layouts);
        for (std::size_t layout = 0; layout < layouts.size(); ++layout) {
            AddLocation(*layouts[layout], indices[layout]);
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
    void AddLocation(const LocationLayoutConfiguration& layout, int index) {
        std::vector<const SegmentConfiguration*> segments = SegmentsOf(index);
        if (segments.size() != layout.SegmentType.size()) {
            Log::Warning("LocationConfigurationProvider: location {} requires {} segment's configuration, but there "
                         "are {} of them",
                         index, layout.SegmentType.size(), segments.size());
        }
        _locations.push_back({layout, std::move(segments), index});
    }

    std::vector<const SegmentConfiguration*> SegmentsOf(int index) const {
        std::vector<const SegmentConfiguration*> segments;
        for (const auto& [segment, location] : _segments) {
            if (location == index) {
                segments.push_back(segment);
            }
        }
        return segments;
    }

    /// A segment's sheet that names a location that no location is, neither one that a layout names nor one below
    /// their count, would drop that segment out of its location: a fetched one takes the built-in sheet's, as a cell
    /// that means nothing does.
    void PlaceSegments(const std::vector<const LocationLayoutConfiguration*>& layouts) {
        const auto isLocation = [&](std::optional<int> index) {
            return index && ((*index >= 0 && *index < std::ssize(layouts)) ||
                             std::ranges::count(layouts, *index, &LocationLayoutConfiguration::Index) > 0);
        };
        for (const SegmentConfiguration* segment : _configurationCollection->OfType<SegmentConfiguration>()) {
            int location = segment->Meta.LocationIndex;
            if (!isLocation(location) && isLocation(segment->Meta.StandInLocationIndex)) {
                location = *segment->Meta.StandInLocationIndex;
                Log::Warning("LocationConfigurationProvider: {} names location {} in MetaDataLocationIndex, which no "
                             "location is; it is taken as location {}",
                             segment->FileName, segment->Meta.LocationIndex, location);
            }
            _segments.emplace_back(segment, location);
        }
        LeaveOutSecondClaims(isLocation);
    }

    /// Two sheets that claim one segment of a location, its kind and index, leave one of them unplayed and the
    /// location that it came from without it. A fetched sheet that its built-in sheet puts elsewhere is the one that
    /// strayed: it goes back where that puts it, if nobody claims the place. Of two that still claim one, the first
    /// stands, and the other is left out.
    void LeaveOutSecondClaims(const std::function<bool(std::optional<int>)>& isLocation) {
        using Claim = std::tuple<int, SegmentType, int>;
        const auto claimOf = [](const SegmentConfiguration& segment, int location) {
            return Claim{location, segment.Type(), segment.Meta.SegmentIndex};
        };
        const auto hasStrayed = [](const SegmentConfiguration& segment, int location) {
            return segment.Meta.StandInLocationIndex.value_or(location) != location;
        };
        std::map<Claim, const SegmentConfiguration*> claimed;
        std::set<const SegmentConfiguration*> leftOut;
        for (const bool strayed : {false, true}) {
            for (auto& [segment, location] : _segments) {
                if (hasStrayed(*segment, location) != strayed) {
                    continue;
                }
                const auto [first, isFirst] = claimed.emplace(claimOf(*segment, location), segment);
                if (isFirst) {
                    continue;
                }
                const std::string claim = fmt::format(
                    "LocationConfigurationProvider: {} claims segment {} of the {} in location {}, which {} "
                    "claims too",
                    segment->FileName, segment->Meta.SegmentIndex, EnumName(segment->Type()), location,
                    first->second->FileName);
                const std::optional<int> standIn = segment->Meta.StandInLocationIndex;
                if (strayed && isLocation(standIn) && claimed.emplace(claimOf(*segment, *standIn), segment).second) {
                    Log::Warning("{}; it is taken as location {}, where its built-in sheet puts it", claim, *standIn);
                    location = *standIn;
                } else {
                    Log::Warning("{}; it is left out", claim);
                    leftOut.insert(segment);
                }
            }
        }
        std::erase_if(_segments, [&](const auto& placed) { return leftOut.contains(placed.first); });
    }

    /// Locations are built from 0 up to the first that has no layout, so a mistyped index on one layout would leave
    /// that location and every one after it out. A location below the count of layouts that has segment sheets but no
    /// layout takes a layout whose index is beyond that count or shared with another: one whose segment types are
    /// those of the location's sheets if there is one, else the first beyond the count, else the last that shares.
    std::vector<int> MendedIndices(const std::vector<const LocationLayoutConfiguration*>& layouts) const {
        const int count = static_cast<int>(layouts.size());
        std::vector<int> indices;
        for (const LocationLayoutConfiguration* layout : layouts) {
            indices.push_back(layout->Index);
        }
        const auto isLoose = [&](std::size_t layout) {
            return indices[layout] < 0 || indices[layout] >= count || std::ranges::count(indices, indices[layout]) > 1;
        };
        for (int missing = 0; missing < count; ++missing) {
            const std::vector<const SegmentConfiguration*> segments = SegmentsOf(missing);
            if (std::ranges::find(indices, missing) != indices.end() || segments.empty()) {
                continue;
            }
            std::optional<std::size_t> fitting;
            std::optional<std::size_t> outside;
            std::optional<std::size_t> sharing;
            for (std::size_t layout = 0; layout < layouts.size() && !fitting; ++layout) {
                if (!isLoose(layout)) {
                    continue;
                }
                if (Fits(*layouts[layout], segments)) {
                    fitting = layout;
                } else if (indices[layout] < 0 || indices[layout] >= count) {
                    outside = outside.value_or(layout);
                } else {
                    sharing = layout;
                }
            }
            if (const std::optional<std::size_t> chosen = fitting ? fitting : outside ? outside : sharing) {
                Log::Warning(
                    "LocationConfigurationProvider: {} names location {} in MetaDataLocationIndex, but location "
                    "{} has segment sheets and no layout; it is taken as location {}",
                    layouts[*chosen]->FileName, indices[*chosen], missing, missing);
                indices[*chosen] = missing;
            }
        }
        return indices;
    }

    static bool Fits(const LocationLayoutConfiguration& layout,
                     const std::vector<const SegmentConfiguration*>& segments) {
        std::vector<SegmentType> wanted = layout.SegmentType;
        std::vector<SegmentType> given;
        for (const SegmentConfiguration* segment : segments) {
            given.push_back(segment->Type());
        }
        std::ranges::sort(wanted);
        std::ranges::sort(given);
        return wanted == given;
    }

    const LocationConfiguration* Find(int index) const {
        const auto location = std::ranges::find(_locations, index, &LocationConfiguration::Index);
        return location != _locations.end() ? &*location : nullptr;
    }

    std::shared_ptr<const ParsedConfigurationCollection> _configurationCollection;
    /// Each segment's sheet, with the location that it belongs to.
    std::vector<std::pair<const SegmentConfiguration*, int>> _segments;
    std::vector<LocationConfiguration> _locations;
};

} // namespace

void LocationLayoutConfiguration::Describe(Columns& columns) {
    columns("MetaDataLocationIndex", Index, NotNegative<int>);
    columns("MetaDataSegmentIndex", MetaDataSegmentIndex, NotNegative<int>);
    columns("LocationSegmentType", SegmentType);
    columns("SpawnConditionsSegmentType", SpawnConditionsSegmentType);
    columns("SpawnConditionsUnlocked", SpawnConditionsUnlockedCount, NotNegative<int>);
    columns("SpawnConditionsCompleted", SpawnConditionsCompletedCount, NotNegative<int>);
    columns("UnlockConditionsSegmentType", UnlockConditionsSegmentType);
    columns("UnlockConditionsUnlocked", UnlockConditionsUnlockedCount, NotNegative<int>);
    columns("UnlockConditionsCompleted", UnlockConditionsCompletedCount, NotNegative<int>);
    columns("UnlockConditionsReputation", UnlockRequirementsReputation);

    // A row without its reward would let the segment, and with the first row the whole location, be had for nothing.
    const std::size_t read = UnlockRequirementsReputation.size();
    if (read < SegmentType.size()) {
        std::vector<std::string> builtIn;
        columns.ReadBuiltInColumn("UnlockConditionsReputation", builtIn);
        for (std::size_t row = read; row < std::min(SegmentType.size(), builtIn.size()); ++row) {
            UnlockRequirementsReputation.push_back(builtIn[row]);
        }
        if (UnlockRequirementsReputation.size() > read) {
            columns.ReportCell("UnlockConditionsReputation", static_cast<int>(read),
                               "the rewards from there on are those of the built-in sheet");
        }
    }
}

void SegmentConfiguration::Describe(Columns& columns) {
    columns("MetaDataLocationIndex", Meta.LocationIndex, NotNegative<int>);
    if (int builtIn = 0; columns.ReadBuiltInColumn("MetaDataLocationIndex", builtIn, NotNegative<int>)) {
        Meta.StandInLocationIndex = builtIn;
    }
    columns("MetaDataSegmentIndex", Meta.SegmentIndex, NotNegative<int>);
}

void SegmentConfiguration::DescribeView(Columns& columns, std::string_view key) {
    columns(key, SegmentViewAssetName);
    if (HasSegmentView(SegmentViewAssetName)) {
        return;
    }
    // A segment without a view can be neither seen nor played, and holds up every step that needs it.
    if (std::string builtIn; columns.ReadBuiltInColumn(key, builtIn) && HasSegmentView(builtIn)) {
        columns.ReportCell(key, 0,
                           fmt::format("no view has the name {}, so that of the built-in sheet, {}, is used",
                                       SegmentViewAssetName, builtIn));
        SegmentViewAssetName = std::move(builtIn);
    } else {
        columns.ReportCell(key, 0, fmt::format("no view has the name {}", SegmentViewAssetName));
    }
}

void ConfigurationComposition::Compose() {
    Bind<ILocationConfigurationProvider>().To<LocationConfigurationProvider>().ToSingleton().CrossContext();
}

} // namespace quayvale::state
