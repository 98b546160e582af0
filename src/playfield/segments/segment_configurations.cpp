/*
 * Maps the columns of the yard, harbor and station sheets onto their records, with the limits that
 * the values must keep. DescribeInbound serves yards and harbors, which differ in their limits,
 * while DescribeSegment and DescribeVehicles serve all three kinds. Order matters, since some
 * columns are held to a row count that comes from a column read earlier. Those that go through
 * IndexedColumns are filled up when too short, so that a lookup by level or track finds an entry.
 */
#include "playfield/segments/segment_configurations.h"

#include "cargo/core/cargo_type_columns.h"
#include "engine/core/log.h"
#include "state/config/columns.h"

namespace quayvale::playfield {
namespace {

using state::Columns;
using IntRules = ColumnRules<int>;

const state::ConfigurationType<TruckSegmentConfiguration> trucksSheet("Segment_Trucks_Config");
const state::ConfigurationType<HarborSegmentConfiguration> harborSheet("Segment_Harbor_Config");
const state::ConfigurationType<TrainSegmentConfiguration> trainsSheet("Segment_Trains_Config");

// Both ends are the same, so whatever the sheet says becomes this count: with 5, both 3 and 9 give
// 5.
constexpr IntRules Exactly(int count) {
    return {.clampMin = count, .clampMax = count};
}

// For values that must grow from row to row, besides staying within the two bounds.
constexpr IntRules Rising(int min, int max) {
    return {.clampMin = min, .clampMax = max, .order = Order::Increasing};
}

/// Reads columns that another table indexes. One blank cell is enough to cut such a column short, so it is reported
/// here, once, and goes on instead of failing in the middle of play: in a fetched sheet with the rows of the built-in
/// one, and past those with its last entry.
class IndexedColumns {
public:
    // Keeps the columns by reference and the file name as a view, so both must outlive the reader.
    IndexedColumns(Columns& columns, std::string_view fileName, int rowCount)
        : _columns(columns), _fileName(fileName), _rowCount(rowCount) {}

    template <class T>
    void operator()(std::string_view key, std::vector<T>& values, const state::RulesFor<T>& rules = {}) const {
        _columns(key, values, rules);
        FillUp(key, values, rules);
    }

    void Count(std::string_view key, std::vector<int>& counts, const IntRules& rules) const {
        _columns.Count(key, counts, rules);
        FillUp(key, counts, rules);
    }

private:
    // Say 10 rows are needed, the sheet gives 6 and the built-in one has 8. Rows 6 and 7 then come
    // from the built-in sheet, and rows 8 and 9 repeat row 7.
    template <class T>
    void FillUp(std::string_view key, std::vector<T>& values, const state::RulesFor<T>& rules) const {
        // A longer column is left as it is, so the resize below can only lengthen.
        if (std::ssize(values) >= _rowCount) {
            return;
        }
        const std::size_t read = values.size();
        if (std::vector<T> builtIn; _columns.ReadBuiltInColumn(key, builtIn, rules)) {
            for (std::size_t row = read; row < builtIn.size() && std::ssize(values) < _rowCount; ++row) {
                values.push_back(builtIn[row]);
            }
        }
        Log::Error("SegmentConfiguration: {} has {} of {} rows of {}. {} stands for the rest.", _fileName, read,
                   _rowCount, key, values.size() > read ? "The built-in sheet" : "The last one");
        // With nothing read from either sheet there is no last entry, and the rows get default
        // values.
        values.resize(_rowCount, values.empty() ? T{} : T(values.back()));
    }

    Columns& _columns;
    std::string_view _fileName;
    int _rowCount;
};

void DescribeSegment(Columns& columns, VehicleSegmentConfiguration& segment, int slotCount) {
    // The call must name the base class. Describe is virtual, and a plain call would reach the
    // segment's own override, which leads back here without end.
    segment.SegmentConfiguration::Describe(columns);
    segment.DescribeView(columns, "SegmentTrucksSegmentPrefab");
    columns.Count("VehicleModelCount", segment.VehicleModelCount, Exactly(slotCount));
    columns("VehicleSlotIsUnlockedTogether", segment.IsSlotUnlockedTogether);
    columns("VehicleSlotUnlockCost", segment.VehicleSlotUnlockCostSC);
    segment.DroneConfiguration::Describe(columns);
    segment.CraneConfiguration.Describe(columns);
}

/// Answers the reader for further columns that go by the vehicle's level.
IndexedColumns DescribeVehicles(Columns& columns, VehicleConfiguration& vehicles, std::string_view fileName,
                                const IntRules& capacity) {
    columns("CargoManualDragBonus", vehicles.CargoManualDragReward);
    columns("VehicleLevel", vehicles.LevelIndexCollection);
    // The rows of all the lists are added up: lists of 3 and 2 rows make 5. VehicleLevel must
    // therefore be read before the columns that are held to this count.
    int levelCount = 0;
    for (const std::vector<int>& rows : vehicles.LevelIndexCollection.LevelIndex()) {
        levelCount += static_cast<int>(rows.size());
    }

    // At least one row is asked for, so that even a sheet without levels leaves one entry in each
    // of these columns.
    const IndexedColumns byLevel(columns, fileName, std::max(levelCount, 1));
    byLevel("VehicleDeliveryArriveDuration", vehicles.DeliveryArriveDuration, NotNegative<float>);
    byLevel("VehicleDeliveryDepartDuration", vehicles.DeliveryDepartureDuration, NotNegative<float>);
    byLevel("VehicleDeliveryOffSiteDuration", vehicles.DeliveryOffSiteDuration, NotNegative<float>);
    byLevel("VehicleLevelCost", vehicles.LevelUpCostSC);
    byLevel.Count("VehicleCargoCapacity", vehicles.CargoCapacity, capacity);
    byLevel("VehicleCargoValueBonus", vehicles.CargoValueBonus);
    byLevel("VehicleLevelIdleGain", vehicles.IdleCurrency);
    return byLevel;
}

/// What the templates of a yard or harbor have models for.
struct InboundLimits {
    int slotCount = 0;
    // The highest look allowed, not a count: 3 permits 0 to 3.
    int lastEngine = 0;
    IntRules capacity{};
    IntRules conveyorCount{};
    IntRules conveyorLook{};
};

void DescribeInbound(Columns& columns, InboundSegmentConfiguration& segment, const InboundLimits& limits) {
    DescribeSegment(columns, segment, limits.slotCount);
    DescribeVehicles(columns, segment, segment.FileName, limits.capacity);
    columns("VehicleLevelEngineView", segment.EngineViewVariant, {.clampMin = 0, .clampMax = limits.lastEngine});

    columns.Count("CargoReceiverModelCount", segment.CargoReceiverModelCount, limits.conveyorCount);
    columns("CargoReceiverUpdateLevel", segment.CargoReceiverIndexCollection);
    columns("CargoReceiverUpgradeCost", segment.CargoReceiverUpgradeCost);
    columns("CargoReceiverConsumptionDuration", segment.CargoReceiverConsumptionDuration, NotNegative<float>);
    // Yards and harbors read their list as crates, while a station reads its own as containers.
    cargo::ReadCargoTypes(columns, "CargoReceiverReceivesCargoType", segment.CargoReceiverReceivableTypes,
                          cargo::CargoKind::Crate);
    columns("CargoReceiverConsumptionBeforeNext", segment.CargoReceiverConsumptionBeforeNext, NotNegative<float>);
    columns("CargoReceiverModelVariant", segment.CargoReceiverModelVariant, limits.conveyorLook);
    segment.SpecialSlotConfiguration::Describe(columns);
}

} // namespace

TruckSegmentConfiguration::TruckSegmentConfiguration() {
    SegmentViewAssetName = "Segment_View_Trains_A";
}

void TruckSegmentConfiguration::Describe(Columns& columns) {
    DescribeInbound(columns, *this,
                    {.slotCount = 5,
                     .lastEngine = 3,
                     .capacity = Rising(1, 5),
                     .conveyorCount = Exactly(4),
                     .conveyorLook = Rising(0, 3)});
}

HarborSegmentConfiguration::HarborSegmentConfiguration() {
    SegmentViewAssetName = "Segment_View_Harbor_A";
    // Only this record sets the model type; the constructors of the other two leave it alone.
    ModelType = VehicleModelType::Ship;
}

void HarborSegmentConfiguration::Describe(Columns& columns) {
    // A ship holds what the sheet says, though its look has places for eight: more stand on top, up to five high, so
    // forty at most. One that holds nothing would bring nothing, and stop the harbor. Its rows need not rise.
    DescribeInbound(columns, *this,
                    {.slotCount = 3,
                     .lastEngine = 1,
                     .capacity = {.clampMin = 1, .clampMax = 40},
                     .conveyorCount = Exactly(4),
                     .conveyorLook = {.clampMin = 0, .clampMax = 3}});
}

TrainSegmentConfiguration::TrainSegmentConfiguration() {
    SegmentViewAssetName = "Segment_View_Trucks_B";
}

void TrainSegmentConfiguration::Describe(Columns& columns) {
    // This must come first: it reads VehicleModelCount, which sizes the company column below.
    DescribeSegment(columns, *this, 4);

    // The reader is kept, unlike for yards and harbors, because the two reputation columns go by
    // level as well.
    const IndexedColumns byLevel = DescribeVehicles(columns, *this, FileName, Rising(1, 4));
    byLevel("VehicleReputationReward", TrainReputationReward, NotNegative<std::int64_t>);
    byLevel("VehicleIdleReputationValue", IdleReputationValue, NotNegative<std::int64_t>);
    // Company types go by track, not by level, so they are held to the number of vehicle models,
    // which is 4 here.
    const IndexedColumns byTrack(columns, FileName, VehicleModelCount);
    byTrack("VehicleCompanyType", CompanyTypes);

    cargo::ReadCargoTypes(columns, "CargoReceiverCreatesCargoType", CargoReceiverReceivableTypes,
                          cargo::CargoKind::Container);
    columns("CargoConveyorCreateCargoIndependently", IsCreatingCargo);
    columns("OneTickTime", OneTickTime, NotNegative<float>);
    columns("CargoConveyorSpawnDuration", CargoConveyorSpawnDuration, NotNegative<int>);
    columns("CargoConveyorUpdateLevel", CargoConveyorIndexCollection);
    columns("CargoConveyorUpgradeCost", CargoConveyorUpgradeCost);
    // Gates rise within 1 to 3 and sections within 3 to 8, so even the lowest row has one gate and
    // three sections.
    columns.Count("CargoConveyorProvidersCount", CargoConveyorGatesCount, Rising(1, 3));
    columns.Count("CargoConveyorSectionsCount", CargoConveyorCapacity, Rising(3, 8));
}

} // namespace quayvale::playfield
