#pragma once

#include "state/config/configuration.h"
#include "state/config/objective_configuration.h"

namespace quayvale::economy {

/// "Objectives_Config", with a row for each objective. A row that lacks a value which its kind needs is left out.
struct IObjectivesConfiguration final : state::IConfigurationSingleton {
    void Describe(state::Columns& columns) override;

    /// The first row with this id, if there is one.
    const state::ObjectiveConfiguration* Find(std::string_view id) const;

    std::vector<state::ObjectiveConfiguration> Rows;
};

} // namespace quayvale::economy
