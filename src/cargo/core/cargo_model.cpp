/*
 * Stores a cargo's values one by one and sums them when the reward is asked for. Changes of holder
 * and destruction go out as events, from which CargoView starts its drop or removes itself.
 */
#include "cargo/core/cargo_model.h"

#include "engine/core/math.h"

#include <algorithm>

namespace quayvale::cargo {

using state::Currency;
using state::CurrencyModifier;

bool CargoModel::HasPassed(CargoTransferTypes station) const {
    return std::ranges::find(_transfers, station) != _transfers.end();
}

std::vector<CurrencyModifier> CargoModel::GetValues(std::string_view currencyCode) const {
    std::vector<CurrencyModifier> values;
    std::ranges::copy_if(_values, std::back_inserter(values),
                         [&](const CurrencyModifier& value) { return value.Currency.Code == currencyCode; });
    return values;
}

// Sums per currency code, in order of first appearance. With 10 A, 5 A as manual bonus and 3 B, a
// delivery by hand gives 15 A and 3 B, another gives 10 A and 3 B. Amounts without a code stay
// separate.
std::vector<Currency> CargoModel::GetReward(bool isManualDrag) const {
    std::vector<Currency> reward;
    for (const auto& [amount, context] : _values) {
        if (context == state::ValueModifierContext::ManualDragBonus && !isManualDrag) {
            continue;
        }
        const auto sum = std::ranges::find(reward, amount.Code, &Currency::Code);
        if (sum == reward.end() || amount.Code.empty()) {
            reward.push_back(amount);
        } else {
            sum->Value = SaturatingAdd(sum->Value, amount.Value);
        }
    }
    return reward;
}

void CargoModel::AssignHolder(ICargoHolder* holder) {
    if (_holder == holder) {
        return;
    }
    // Stored before the event, so that a listener asking for the holder gets the new one.
    _holder = holder;
    _holderChanged.Raise();
}

void CargoModel::Destroy() {
    // The flag is set before the event, so a listener that calls Destroy again raises nothing.
    if (!std::exchange(_isDestroyed, true)) {
        _destroyed.Raise(shared_from_this());
    }
}

} // namespace quayvale::cargo
