/*
 * Reads the reputation sheet into lists that are addressed by row: rewards by id, locations by
 * index. Reward and location cells are first read as optionals, so that a gap can be told from a
 * real zero, and are then copied row by row into the public lists. Each row adds one entry to
 * every list of its group, a substitute where needed, so one index fits the whole group.
 */
#include "economy/reputation/reputation.h"

#include "state/config/columns.h"
#include "state/config/rows.h"

namespace quayvale::economy {

namespace {

// These bounds also fill gaps: a missing location minimum becomes clampMin and a missing maximum
// becomes clampMax.
constexpr ColumnRules<std::int64_t> ReputationRange{.clampMin = 0, .clampMax = 10'675'199, .meaningfulMin = 0};

const state::ConfigurationType<IReputationConfiguration> reputationSheet("Reputation_Config");

} // namespace

void IReputationConfiguration::Describe(state::Columns& columns) {
    // This column and the next go straight into their lists and are not lined up with the reward
    // rows, so their lengths need not equal RewardCount().
    columns("ReputationRewardAmount", ReputationRewardAmount, ReputationRange);
    columns("ReputationCompositeRewardType", ReputationCompositeRewardType);
    DescribeRewards(columns);
    DescribeLocations(columns);
}

void IReputationConfiguration::DescribeRewards(state::Columns& columns) {
    std::vector<std::optional<std::int64_t>> thresholds;
    std::vector<std::optional<std::string>> companies;
    std::vector<std::optional<std::string>> types;
    columns("ReputationForRewardValue", thresholds, NotNegative<std::int64_t>);
    columns("ReputationForRewardCompany", companies);
    columns("ReputationRewardType", types);
    for (int id = 0; id < state::RowCount(thresholds, companies, types); ++id) {
        const std::optional<std::int64_t> threshold = state::CellAt(thresholds, id);
        const std::optional<std::string> company = state::CellAt(companies, id);
        const std::optional<std::string> type = state::CellAt(types, id);
        if (threshold && company && type) {
            ReputationForRewardValue.push_back(*threshold);
            ReputationForRewardCompany.push_back(*company);
            ReputationRewardType.push_back(*type);
            continue;
        }
        // The row keeps its place, since ids are rows, but it belongs to no company and is never reached.
        columns.ReportCell(!threshold ? "ReputationForRewardValue"
                           : !company ? "ReputationForRewardCompany"
                                      : "ReputationRewardType",
                           id, "the reward of that row can never be reached");
        // Even a threshold that was present is replaced: a row with 500 but no company gets the
        // largest integer. That lies above clampMax, so a location whose maximum was filled in
        // does not include the row either.
        ReputationForRewardValue.push_back(std::numeric_limits<std::int64_t>::max());
        ReputationForRewardCompany.emplace_back();
        ReputationRewardType.push_back(type.value_or(""));
    }
}

void IReputationConfiguration::DescribeLocations(state::Columns& columns) {
    std::vector<std::optional<std::int64_t>> lowest;
    std::vector<std::optional<std::int64_t>> highest;
    std::vector<std::optional<std::string>> completions;
    columns("LocationReputationMin", lowest, ReputationRange);
    columns("LocationReputationMax", highest, ReputationRange);
    columns("ReputationTypeForLocationCompletion", completions);
    for (int location = 0; location < state::RowCount(lowest, highest, completions); ++location) {
        const auto mended = [&]<class Cell>(std::string_view key, const std::vector<std::optional<Cell>>& column,
                                            Cell instead, std::string_view what) {
            if (const std::optional<Cell> cell = state::CellAt(column, location)) {
                return *cell;
            }
            // Only a gap in a column that exists is reported here; a column that is absent
            // altogether is filled in silently.
            if (columns.Has(key)) {
                columns.ReportCell(key, location, what);
            }
            return instead;
        };
        // A row with no minimum and a maximum of 500 gets the range 0 to 500.
        LocationReputationMin.push_back(
            mended("LocationReputationMin", lowest, ReputationRange.clampMin, "the location's range starts at 0"));
        LocationReputationMax.push_back(mended("LocationReputationMax", highest, ReputationRange.clampMax,
                                               "the location's range runs to the highest reputation"));
        ReputationTypeForLocationCompletion.push_back(mended("ReputationTypeForLocationCompletion", completions,
                                                             std::string(), "the location requires no reputation"));
    }
}

} // namespace quayvale::economy
