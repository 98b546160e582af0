#pragma once

#include "state/config/level_index_collection.h"
#include "state/model/currency.h"

#include <vector>

namespace quayvale::state {
class Columns;
}

namespace quayvale::playfield {

/// What a trucks or harbor sheet says about the segment's special trucks.
struct SpecialSlotConfiguration {
    void Describe(state::Columns& columns);

    int SpecialSlotModelCount = 0;
    std::vector<state::Currency> SpecialSlotUnlockCurrency;
    bool SpecialSlotCanBeUpgraded = false;

    /// This many deliveries multiply the reward by the bonus for this many seconds.
    int SpecialCargoBonusTriggerCount = 0;
    int SpecialCargoBonusTime = 0;
    double SpecialCargoBonus = 0;

    // By level. A level beyond the end of a list has the list's last entry.
    state::LevelIndexCollection SpecialSlotLevelIndexCollection;
    std::vector<std::vector<state::Currency>> SpecialSlotLevelUpCostSC;
    std::vector<state::Currency> SpecialCargoReward;
    std::vector<float> SpecialCargoConsumingDuration{4};
};

} // namespace quayvale::playfield
