#include "state/model/feature_states.h"

#include "engine/core/math.h"

namespace quayvale::state {

const Currency* CurrencyLedger::Find(std::string_view code) const {
    // The codes are kept in upper case, as they are nearly always asked for. Comparing the first letter before the
    // whole code tells the coins and the gems from the companies' codes without a call to compare strings, which `==`
    // alone would make for every entry of the same length.
    auto entry = std::ranges::find_if(_entries, [code](const Currency& candidate) {
        return !code.empty() && !candidate.Code.empty() && candidate.Code.front() == code.front() &&
               candidate.Code == code;
    });
    if (entry == _entries.end()) {
        entry = std::ranges::find_if(
            _entries, [code](const Currency& candidate) { return EqualsIgnoringCase(candidate.Code, code); });
    }
    return entry != _entries.end() ? &*entry : nullptr;
}

Currency& CurrencyLedger::Open(std::string_view code) {
    if (const Currency* entry = Find(code)) {
        return _entries[static_cast<std::size_t>(entry - _entries.data())];
    }
    return _entries.emplace_back(code, 0);
}

void CurrencyLedger::SetAllToZero() {
    for (Currency& entry : _entries) {
        entry.Value = 0;
    }
}

std::vector<Currency> IdleGainsState::BoostedAccumulatedGains() const {
    std::vector<Currency> gains = AccumulatedGains();
    for (Currency& gain : gains) {
        gain = gain * Boost;
    }
    return gains;
}

Currency IdleGainsState::GetAccumulatedCurrencies() const {
    const Currency* coins = State.Find(SoftCurrencyCode);
    return coins != nullptr ? *coins : Currency::FallbackCurrency();
}

void IdleGainsState::AddCurrency(const Currency& currency) {
    if (currency.Value == 0) {
        return;
    }
    Currency& entry = State.Open(currency.Code);
    entry.Value = SaturatingAdd(entry.Value, currency.Value);
}

} // namespace quayvale::state
