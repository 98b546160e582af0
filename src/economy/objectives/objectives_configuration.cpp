/*
 * Reads the objectives sheet into `Rows` and keeps only rows that can be played. `Describe` works
 * in two passes: the first takes one column at a time, writes its cells into the records and notes
 * which cells held a value; the second goes through the records, leaves out repeated or incomplete
 * ones and mends the rest. The kept rows stay in sheet order, and `Find` looks them up by id.
 */
#include "economy/objectives/objectives_configuration.h"

#include "state/config/columns.h"
#include "state/config/rows.h"

#include <span>

namespace quayvale::economy {

namespace {

using state::ObjectiveConfiguration;
using state::ObjectiveType;

const state::ConfigurationType<IObjectivesConfiguration> objectivesSheet("Objectives_Config");

/// The columns that each kind reads. A row that lacks one of its kind's is left out; the others it does not need.
std::span<const std::string_view> ColumnsNeededBy(ObjectiveType kind) {
    // These arrays are static because the returned span only points at them and is read after the
    // function has ended.
    static constexpr std::string_view Currency[]{"ObjectiveTargetCurrency"};
    static constexpr std::string_view Unlock[]{"ObjectiveTargetEntity"};
    static constexpr std::string_view Upgrade[]{"ObjectiveTargetEntity", "ObjectiveTargetAmount",
                                                "ObjectiveTargetUpgradeLevel"};
    static constexpr std::string_view Cargo[]{"ObjectiveTargetAmount", "ObjectiveCargoType", "ObjectiveCargoLocation",
                                              "ObjectiveCargoDragType"};
    switch (kind) {
    case ObjectiveType::Currency: return Currency;
    case ObjectiveType::UnlockEntity: return Unlock;
    case ObjectiveType::UpgradeEntity: return Upgrade;
    case ObjectiveType::Cargo: return Cargo;
    // A type without a case, `None` among them, asks for no column of its own, so its row is not
    // left out for lacking one.
    default: return {};
    }
}

/// Every kind reads these, but a row that lacks one still plays, with what stands here or with the record's default.
void Mend(ObjectiveConfiguration& row, std::string_view key) {
    // The displaying type and the icon have no branch, so they keep the record's default. The id
    // can stand in for the description key because `Describe` has already left out the rows
    // without one.
    if (key == "ObjectiveNextId") {
        row.NextObjectiveId = "-";
    } else if (key == "ObjectiveDescriptionKey") {
        row.DescriptionKey = row.ObjectiveId;
    } else if (key == "ObjectiveRewardBundle") {
        row.RewardBundle = "-";
    }
}

} // namespace

void IObjectivesConfiguration::Describe(state::Columns& columns) {
    // For each column, in sheet order, the rows that have a value in it.
    std::vector<std::pair<std::string_view, std::vector<bool>>> filled;
    // The member pointer says which field of the record the column fills, so one lambda serves
    // cells of every type.
    const auto read = [&]<class Cell>(std::string_view key, Cell ObjectiveConfiguration::*field,
                                      const state::RulesFor<Cell>& rules = {}) {
        std::vector<std::optional<Cell>> cells;
        columns(key, cells, rules);
        // Columns may differ in length, and the longest so far decides. After one with 5 cells,
        // one with 3 must not cut the records back to 3.
        Rows.resize(std::max(Rows.size(), cells.size()));
        // This reference is valid only until the next column is added to `filled`, so it must not
        // outlive the call.
        std::vector<bool>& rows = filled.emplace_back(key, std::vector<bool>(cells.size())).second;
        for (std::size_t row = 0; row < cells.size(); ++row) {
            // An empty cell leaves the field at its default. Only the note in `filled` tells that
            // apart from a cell that holds the same value.
            if (cells[row]) {
                Rows[row].*field = std::move(*cells[row]);
                rows[row] = true;
            }
        }
    };
    read("ObjectiveId", &ObjectiveConfiguration::ObjectiveId);
    read("ObjectiveType", &ObjectiveConfiguration::ObjectiveType);
    read("ObjectiveNextId", &ObjectiveConfiguration::NextObjectiveId);
    read("ObjectiveDescriptionKey", &ObjectiveConfiguration::DescriptionKey);
    read("ObjectiveDisplayingType", &ObjectiveConfiguration::DisplayingType);
    read("ObjectiveIconType", &ObjectiveConfiguration::IconType);
    read("ObjectiveRewardBundle", &ObjectiveConfiguration::RewardBundle);
    read("ObjectiveTargetCurrency", &ObjectiveConfiguration::TargetCurrency);
    read("ObjectiveTargetEntity", &ObjectiveConfiguration::TargetEntityCode);
    read("ObjectiveTargetAmount", &ObjectiveConfiguration::TargetValue, NotNegative<std::int64_t>);
    read("ObjectiveCargoType", &ObjectiveConfiguration::CargoType);
    read("ObjectiveCargoLocation", &ObjectiveConfiguration::SegmentType);
    read("ObjectiveCargoDragType", &ObjectiveConfiguration::CargoDragType);
    read("ObjectiveTargetUpgradeLevel", &ObjectiveConfiguration::TargetUpgradeLevel);

    const auto isFilled = [&](std::string_view key, std::size_t row) {
        // The result is used without a test for a missing key, so every column named in
        // `ColumnsNeededBy` or in the loop below must also be read above.
        const auto& rows = std::ranges::find(filled, key, &decltype(filled)::value_type::first)->second;
        // A row past the end of a shorter column counts as empty: with 3 cells, row 4 is not
        // filled.
        return row < rows.size() && rows[row];
    };
    std::vector<std::optional<std::string>> ids;
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        // Rows without an id still take a place in the list, so that its positions agree with the
        // sheet's rows.
        ids.push_back(isFilled("ObjectiveId", row) ? std::optional(Rows[row].ObjectiveId) : std::nullopt);
    }
    const std::set<std::size_t> repeated = columns.RepeatedRows("ObjectiveId", ids);
    std::vector<ObjectiveConfiguration> kept;
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        if (repeated.contains(row)) {
            continue;
        }
        ObjectiveConfiguration& objective = Rows[row];
        const auto report = [&](std::string_view key, std::string_view instead) {
            columns.ReportCell(key, static_cast<int>(row), instead);
        };
        if (!isFilled("ObjectiveId", row) || !isFilled("ObjectiveType", row)) {
            // A row that lacks both is reported for the id alone.
            report(isFilled("ObjectiveId", row) ? "ObjectiveType" : "ObjectiveId", "the objective is left out");
            continue;
        }
        const std::span<const std::string_view> needed = ColumnsNeededBy(objective.ObjectiveType);
        // Finds the first gap in the order of the kind's list, and only that one is reported. An
        // upgrade row without amount and level is reported for the amount.
        const auto lacking = std::ranges::find_if(needed, [&](std::string_view key) { return !isFilled(key, row); });
        if (lacking != needed.end()) {
            report(*lacking, fmt::format("objective {} is left out", objective.ObjectiveId));
            continue;
        }
        for (const std::string_view key : {"ObjectiveNextId", "ObjectiveDescriptionKey", "ObjectiveDisplayingType",
                                           "ObjectiveIconType", "ObjectiveRewardBundle"}) {
            if (isFilled(key, row)) {
                continue;
            }
            Mend(objective, key);
            // As with any record, a sheet without the column leaves the default without a word.
            if (columns.Has(key)) {
                report(key, fmt::format("objective {} goes on without it", objective.ObjectiveId));
            }
        }
        // The record is moved away last, because the reports above still read its id.
        kept.push_back(std::move(objective));
    }
    // From here on positions in `Rows` no longer match those of the sheet, so nothing may use
    // `filled` or the row numbers after this.
    Rows = std::move(kept);
}

const state::ObjectiveConfiguration* IObjectivesConfiguration::Find(std::string_view id) const {
    const auto found = std::ranges::find(Rows, id, &state::ObjectiveConfiguration::ObjectiveId);
    // The pointer leads into `Rows` and holds only as long as that list is not changed. An unknown
    // id gives null, which the caller has to expect.
    return found != Rows.end() ? &*found : nullptr;
}

} // namespace quayvale::economy
