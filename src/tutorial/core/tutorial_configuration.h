#pragma once

#include "state/config/configuration.h"
#include "state/model/currency.h"
#include "state/model/enumerations.h"

namespace quayvale::tutorial {

/// The two ways of teaching the game. They share the steps' numbers, but not every step.
BOOST_DEFINE_ENUM_CLASS(TutorialModule, A, B)

/// The columns of "Tutorial_Config". Of each list but the order, only the first row counts.
struct ITutorialConfiguration final : state::IConfigurationSingleton {
    void Describe(state::Columns& columns) override;

    /// A step that the order lacks is followed by the successor of the nearest lower step that it has.
    state::TutorialState NextState(state::TutorialState currentState) const;

    bool TutorialEnabled = false;
    bool TutorialCharactersEnabled = false;
    /// What the player must own before an upgrade is taught.
    std::vector<std::vector<state::Currency>> TutorialUpgradeConveyorCurrencyRequirement;
    std::vector<std::vector<state::Currency>> TutorialUpgradeTruckCurrencyRequirement;
    std::vector<int> TutorialStage1CompleteStep;
    std::vector<state::TutorialState> TutorialStateOrder;
    TutorialModule Module = TutorialModule::A;
};

} // namespace quayvale::tutorial
