/*
 * Keeps the cost type as a bindable integer; reading it back treats every number other than hard
 * currency and free as soft currency.
 */
#include "economy/upgrades/time_add_entry.h"

namespace quayvale::economy {

void TimeAddEntry::SetCostType(CostType type) {
    if (type >= CostType::SoftCurrency && type <= CostType::Free) {
        CostTypeValue = static_cast<int>(type);
    }
}

CostType TimeAddEntry::GetCostType() const {
    const auto type = static_cast<CostType>(CostTypeValue());
    return type == CostType::Free || type == CostType::HardCurrency ? type : CostType::SoftCurrency;
}

} // namespace quayvale::economy
