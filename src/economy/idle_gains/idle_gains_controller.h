#pragma once

#include "economy/idle_gains/idle_gains.h"
#include "economy/idle_gains/idle_gains_signals.h"
#include "state/model/currency.h"

namespace quayvale::state {
struct IdleGainsState;
struct IIdleGainsConfiguration;
} // namespace quayvale::state

namespace quayvale::economy {

/// A branch of the tree of earners. It keeps no sums, so every answer is that of the moment; an earner that has ended
/// is passed over.
class IdleGainsComposite final : public IIdleGainsComposite {
public:
    void Add(IIdleGainsProvider& provider) override;

    Event<>& IdleValueChanged() override { return _idleValueChanged; }
    std::vector<state::Currency> GetIdleCurrency() const override;
    std::vector<state::Currency> GetIdleCurrency(UpgradedModels upgraded) const override;
    std::vector<state::Currency> GetIdleCurrency(Ticks idleTime) const override;

private:
    template <class... Question>
    std::vector<state::Currency> Sum(Question... question) const;

    std::vector<Handle<IIdleGainsProvider>> _providers;
    Event<> _idleValueChanged;
};

/// Turns time away into uncollected gains, at the income of the whole tree. Only the configured longest absence is
/// paid, but a booster counts for all the time that it ran.
class IdleGainsController final : public IIdleGainsController, public Injectable {
public:
    void PostConstruct() override;

    std::vector<state::Currency> AccumulatedGains() const override;
    std::vector<state::Currency> IdleGains() const override { return _earners->GetIdleCurrency(); }
    std::int64_t SoftCurrencyPerMinute() const override;
    std::int64_t MinimumValueToSpawnPopup() const override;
    state::Currency GetUpgradedIdleCurrency(UpgradedModels upgraded) const override;
    std::vector<state::Currency> CollectIdleCurrency(bool boosted) override;
    std::int64_t AddIdleGainsForPeriodOfTime(std::int64_t seconds,
                                             std::span<const state::BoostedSpan> boostedSpans) override;

private:
    std::int64_t MaximumIdleTimeInSeconds() const;

    Inject<IIdleGainsComposite> _earners{this, MainIdleGainsComposite};
    Inject<state::IIdleGainsConfiguration> _configuration{this};
    Inject<state::IdleGainsState> _state{this};
    Inject<IdleGainsValueChangedSignal> _valueChanged{this};
};

} // namespace quayvale::economy
