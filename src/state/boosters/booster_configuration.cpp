#include "state/boosters/booster_configuration.h"

#include "state/config/columns.h"

namespace quayvale::state {

const ConfigurationType<IBoosterConfiguration> boostersSheet("Boosters_Config");

void IBoosterConfiguration::Describe(Columns& columns) {
    columns("BoosterProfitMultiplier", BoosterProfitMultiplier);
    columns("BoosterProfitDuration", BoosterProfitDuration);
    columns("BoosterProfitMaxCount", BoosterProfitMaxCount);
    columns("BoosterCurrencyCode", BoosterCurrencyCode);
}

} // namespace quayvale::state
