/*
 * Sums the income of a tree of providers and turns paid time into uncollected gains. A composite
 * asks its providers anew for every answer and passes their change events upwards, until the
 * controller dispatches them as a signal. For an absence, the controller caps the time, asks the
 * root what that period earned, adds the booster shares and stores the result in the shared state,
 * where it waits for `CollectIdleCurrency`.
 */
#include "economy/idle_gains/idle_gains_controller.h"

#include "economy/idle_gains/amounts.h"
#include "engine/core/math.h"
#include "state/boosters/booster_controller.h"
#include "state/config/constants_configuration.h"

namespace quayvale::economy {

using state::Currency;

namespace {

constexpr float SecondsPerHour = 3600;

/// Every booster's share is taken from the plain amount, so boosters add up and do not compound.
Currency WithBoosterShares(const Currency& plain, Ticks period, std::span<const state::BoostedSpan> boostedSpans) {
    Currency total = plain;
    for (const state::BoostedSpan& boosted : boostedSpans) {
        // The caller guarantees a period above zero. The part may exceed 1, because the period is
        // capped and the boosted time is not: 3 boosted hours against 2 paid ones give 1.5. At a
        // multiplier of 2, a plain 1000 then gains 1500 and ends at 2500.
        const double partOfPeriod = static_cast<double>(boosted.Duration) / static_cast<double>(period);
        const Currency share = plain * (boosted.Multiplier - 1) * partOfPeriod;
        // A multiplier below 1 gives a negative share, which is dropped, so a booster never lowers
        // the gains.
        total.Value = SaturatingAdd(total.Value, std::max<std::int64_t>(share.Value, 0));
    }
    return total;
}

} // namespace

void IdleGainsComposite::Add(IIdleGainsProvider& provider) {
    provider.IdleValueChanged().Subscribe(this, [this] { _idleValueChanged.Raise(); });
    _providers.emplace_back(&provider);
    // A new provider may change the sum by itself, without raising its own event.
    _idleValueChanged.Raise();
}

template <class... Question>
std::vector<Currency> IdleGainsComposite::Sum(Question... question) const {
    state::CurrencyLedger sums;
    for (const Handle<IIdleGainsProvider>& provider : _providers) {
        if (!provider) {
            continue;
        }
        for (const Currency& amount : provider->GetIdleCurrency(question...)) {
            // There is one entry for each code, so amounts of 5 and 7 in the same currency become
            // a single 12.
            Currency& sum = sums.Open(amount.Code);
            sum.Value = SaturatingAdd(sum.Value, amount.Value);
        }
    }
    return sums.Entries();
}

std::vector<Currency> IdleGainsComposite::GetIdleCurrency() const {
    return Sum();
}

std::vector<Currency> IdleGainsComposite::GetIdleCurrency(UpgradedModels upgraded) const {
    return Sum(upgraded);
}

std::vector<Currency> IdleGainsComposite::GetIdleCurrency(Ticks idleTime) const {
    return Sum(idleTime);
}

void IdleGainsController::PostConstruct() {
    _earners->IdleValueChanged().Subscribe(this, [this] { _valueChanged->Dispatch(); });
    // Providers added before the subscription raised their events unheard, so listeners are told
    // once here.
    _valueChanged->Dispatch();
}

std::vector<Currency> IdleGainsController::AccumulatedGains() const {
    return _state->AccumulatedGains();
}

std::int64_t IdleGainsController::SoftCurrencyPerMinute() const {
    return SoftCurrencyAmong(IdleGains());
}

std::int64_t IdleGainsController::MinimumValueToSpawnPopup() const {
    return _configuration->IdleGainsMinSpawnPopup;
}

Currency IdleGainsController::GetUpgradedIdleCurrency(UpgradedModels upgraded) const {
    return {state::SoftCurrencyCode, SoftCurrencyAmong(_earners->GetIdleCurrency(upgraded))};
}

std::vector<Currency> IdleGainsController::CollectIdleCurrency(bool boosted) {
    // The gains have to be read before `Reset`, which empties the state they come from.
    std::vector<Currency> gains = boosted ? _state->BoostedAccumulatedGains() : _state->AccumulatedGains();
    _state->Reset();
    return gains;
}

std::int64_t IdleGainsController::AddIdleGainsForPeriodOfTime(std::int64_t seconds,
                                                              std::span<const state::BoostedSpan> boostedSpans) {
    // With a limit of 2 hours, an absence of 10 hours pays 7200 seconds. A limit of zero or less
    // pays nothing, and the early return also keeps a zero period out of the division in
    // `WithBoosterShares`.
    const std::int64_t paidSeconds = std::min(seconds, MaximumIdleTimeInSeconds());
    if (paidSeconds <= 0) {
        return 0;
    }
    const Ticks period = SaturatingMultiply(paidSeconds, TicksPerSecond);
    for (const Currency& earned : _earners->GetIdleCurrency(period)) {
        _state->AddCurrency(WithBoosterShares(earned, period, boostedSpans));
    }
    return paidSeconds;
}

std::int64_t IdleGainsController::MaximumIdleTimeInSeconds() const {
    return Saturate<std::int64_t>(_configuration->IdleGainsMaxTimeInHours * SecondsPerHour);
}

} // namespace quayvale::economy
