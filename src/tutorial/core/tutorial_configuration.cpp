/*
 * Reads the tutorial's settings from its sheet and works out which step follows another. Describe
 * cleans the step order as soon as it is read, and NextState relies on that: without repeats, each
 * step has a single successor.
 */
#include "tutorial/core/tutorial_configuration.h"

#include "engine/core/log.h"
#include "state/config/columns.h"

#include <algorithm>

namespace quayvale::tutorial {
namespace {

using state::TutorialState;

const state::ConfigurationType<ITutorialConfiguration> tutorialSheet("Tutorial_Config");

/// A repeated step would make the tutorial go round for ever.
void DropUnplayableSteps(std::vector<TutorialState>& order) {
    std::vector<TutorialState> playable;
    for (const TutorialState step : order) {
        // Keeps the first occurrence of each step, so 3, 5, 3 becomes 3, 5. None and values beyond
        // Completed are left out.
        if (step > TutorialState::None && step <= TutorialState::Completed && std::ranges::count(playable, step) == 0) {
            playable.push_back(step);
        }
    }
    if (playable != order) {
        Log::Error("TutorialConfiguration: Repeated and unknown steps were dropped from the order.");
        order = std::move(playable);
    }
}

} // namespace

void ITutorialConfiguration::Describe(state::Columns& columns) {
    columns("TutorialEnabled", TutorialEnabled);
    columns("TutorialCharactersEnabled", TutorialCharactersEnabled);
    columns("TutorialUpgradeConveyorCurrencyRequirement", TutorialUpgradeConveyorCurrencyRequirement);
    columns("TutorialUpgradeTruckCurrencyRequirement", TutorialUpgradeTruckCurrencyRequirement);
    columns("TutorialStage1CompleteStep", TutorialStage1CompleteStep, NotNegative<int>);
    columns("TutorialStageOrder", TutorialStateOrder);
    columns("TutorialModuleName", Module);

    DropUnplayableSteps(TutorialStateOrder);
    if (TutorialStage1CompleteStep.empty()) {
        Log::Error("TutorialConfiguration: The end of stage 1 is not defined. It lasts as long as the tutorial.");
    }
}

TutorialState ITutorialConfiguration::NextState(TutorialState currentState) const {
    if (TutorialStateOrder.empty()) {
        Log::Error("TutorialConfiguration: State order is not defined. Fallback to completed.");
        return TutorialState::Completed;
    }
    // A step that is missing from the order is replaced by the nearest lower one that is in it.
    // With the order 2, 5, 3, step 4 falls back to 3, which is last, so the result is Completed;
    // step 1 finds nothing and gets the front, 2.
    for (int step = static_cast<int>(std::min(currentState, TutorialState::Completed)); step > 0; --step) {
        auto found = std::ranges::find(TutorialStateOrder, static_cast<TutorialState>(step));
        if (found != TutorialStateOrder.end()) {
            // The increment happens in the condition, so the dereference already reads the
            // successor.
            return ++found != TutorialStateOrder.end() ? *found : TutorialState::Completed;
        }
    }
    return TutorialStateOrder.front();
}

} // namespace quayvale::tutorial
