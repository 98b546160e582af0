/*
 * Ties each field of a special truck's configuration to the sheet column that fills it, with lower
 * bounds for counts, times and the bonus.
 */
#include "playfield/special_slots/special_slot_configuration.h"

#include "state/config/columns.h"

namespace quayvale::playfield {

void SpecialSlotConfiguration::Describe(state::Columns& columns) {
    // The dock that yards and harbors share has one special slot.
    columns.Count("SpecialSlotModelCount", SpecialSlotModelCount, {.clampMin = 1, .clampMax = 1});
    columns("SpecialSlotCanBeUpgraded", SpecialSlotCanBeUpgraded);
    columns("CurrencySpecialCargoUnlock", SpecialSlotUnlockCurrency);
    columns("SpecialCargoBonusTrigger", SpecialCargoBonusTriggerCount, NotNegative<int>);
    columns("SpecialCargoBonusTime", SpecialCargoBonusTime, NotNegative<int>);
    columns("SpecialCargoBonus", SpecialCargoBonus, NotNegative<double>);
    // The lists from here on go by level. SpecialSlotModel logs an error when the reward or
    // duration list has fewer rows than the levels need.
    columns("SpecialCargoLevel", SpecialSlotLevelIndexCollection);
    columns("SpecialCargoLevelCost", SpecialSlotLevelUpCostSC);
    columns("CurrencySpecialCargoReword", SpecialCargoReward);
    columns("SpecialCargoCargoConsumingDuration", SpecialCargoConsumingDuration, NotNegative<float>);
}

} // namespace quayvale::playfield
