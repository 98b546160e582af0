#include "economy/objectives/objectives_configuration.h"

#include "engine/core/log.h"
#include "state/config/columns.h"

namespace quayvale::economy {

const state::ConfigurationType<IObjectivesConfiguration> objectivesSheet("Objectives_Config");

void IObjectivesConfiguration::Describe(state::Columns& columns) {
    using Row = state::ObjectiveConfiguration;

    std::size_t completeRows = std::numeric_limits<std::size_t>::max();
    const auto read = [&]<class Cell>(std::string_view key, Cell Row::*field) {
        std::vector<Cell> cells;
        columns(key, cells);
        completeRows = std::min(completeRows, cells.size());
        Rows.resize(std::max(Rows.size(), cells.size()));
        for (std::size_t row = 0; row < cells.size(); ++row) {
            Rows[row].*field = std::move(cells[row]);
        }
    };
    read("ObjectiveId", &Row::ObjectiveId);
    read("ObjectiveNextId", &Row::NextObjectiveId);
    read("ObjectiveDescriptionKey", &Row::DescriptionKey);
    read("ObjectiveType", &Row::ObjectiveType);
    read("ObjectiveDisplayingType", &Row::DisplayingType);
    read("ObjectiveIconType", &Row::IconType);
    read("ObjectiveRewardBundle", &Row::RewardBundle);
    read("ObjectiveTargetCurrency", &Row::TargetCurrency);
    read("ObjectiveTargetEntity", &Row::TargetEntityCode);
    read("ObjectiveTargetAmount", &Row::TargetValue);
    read("ObjectiveCargoType", &Row::CargoType);
    read("ObjectiveCargoLocation", &Row::SegmentType);
    read("ObjectiveCargoDragType", &Row::CargoDragType);
    read("ObjectiveTargetUpgradeLevel", &Row::TargetUpgradeLevel);

    if (completeRows < Rows.size()) {
        Log::Error("{}: Objectives from row {} on lack a value and are skipped.", FileName, completeRows);
        Rows.resize(completeRows);
    }
}

const state::ObjectiveConfiguration* IObjectivesConfiguration::Find(std::string_view id) const {
    const auto found = std::ranges::find(Rows, id, &state::ObjectiveConfiguration::ObjectiveId);
    return found != Rows.end() ? &*found : nullptr;
}

} // namespace quayvale::economy
