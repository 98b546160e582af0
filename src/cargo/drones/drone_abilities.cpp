/*
 * Gives a drone's chance abilities their effect after a paid scan. A scan finds the drone's
 * catalogue row, asks the subclass for a currency, rolls against the row's chance, and on a hit
 * adds the money before announcing it. The count of misses lives in the ability.
 */
#include "cargo/drones/drone_abilities.h"

#include "cargo/drones/drone.h"
#include "cargo/drones/drone_inventory_configuration.h"
#include "economy/reputation/companies.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "state/currency/currency_controller.h"

namespace quayvale::cargo {
namespace {

constexpr float FailedTryMultiplierForGuaranteedWin = 2;
constexpr float Percent = 0.01f;

} // namespace

void DroneChanceAbility::OnScan(const IDroneModel& drone, const CargoPtr& cargo) {
    const std::optional<int> row = _catalogue->DroneIdIndexMap(drone.Identity().ConfigurationId());
    const std::string code = DrawCurrencyCode();
    if (!row || code.empty()) {
        return;
    }
    const float chance = _catalogue->DroneSpecialAbilityParameter2[*row] * Percent;
    // The check for zero also guards the division. With 50 percent the chance is 0.5 and the limit
    // 4, so after five misses the sixth scan pays whatever the roll.
    const bool isOverdue =
        chance > 0 && static_cast<float>(_failsInARow) > FailedTryMultiplierForGuaranteedWin / chance;
    if (Random::Shared().Value() >= chance && !isOverdue) {
        ++_failsInARow;
        return;
    }
    const state::Currency reward(code, Saturate<std::int64_t>(_catalogue->DroneSpecialAbilityParameter1[*row]));
    _transactions->AddCurrency(reward, state::CurrencySourceContext::CargoScanned);
    _failsInARow = 0;
    _scanRewarded->Dispatch(cargo, reward, state::CurrencySourceContext::CargoScanned);
}

// Without companies the empty code makes OnScan return before it counts a miss.
std::string DroneAbilityReputationChance::DrawCurrencyCode() const {
    const std::vector<std::string>& codes = _companies->CompanyReputationCode;
    return codes.empty() ? std::string() : codes[Random::Shared().Range(0, static_cast<int>(codes.size()))];
}

} // namespace quayvale::cargo
