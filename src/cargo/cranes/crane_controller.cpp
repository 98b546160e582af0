/*
 * Builds a model for each saved crane state of a group and joins their offers and income in two
 * composites. `Initialize` must run before anything that uses the holder, the receivers or the
 * offers. After that, `Update` measures real time between frames and takes it off each crane's
 * operating time through `UpdateOperatingTime`, which other code can also call with a longer span.
 */
#include "cargo/cranes/crane_composition.h"
#include "cargo/cranes/crane_model.h"
#include "cargo/cranes/crane_targeting.h"
#include "engine/core/log.h"
#include "engine/core/owned_list.h"
#include "engine/platform/time.h"
#include "state/model/entity_states.h"

namespace quayvale::cargo {
namespace {

using state::Currency;

/// A longer gap between two frames is time away, which is credited and spent with the idle gains.
constexpr double LongestFrameSeconds = 10;

/// Sells the cranes of one group, sums their income and lets their operating time run down.
class CraneController final : public ICraneController, public Injectable {
public:
    void Initialize(CraneGroup group) override {
        _holder = &group.Holder;
        _receivers = std::move(group.Receivers);
        // The group's requirement is added to the factory that all its cranes are given, so it
        // applies to each of their offers. The factory is a member declared before `_models`, and
        // is therefore destroyed after them.
        _offerFactory.emplace(group.OfferFactory).AddInnerRequirements(std::move(group.OfferRequirement));
        _idleGains->IdleValueChanged().Subscribe(this, [this] { _idleValueChanged.Raise(); });

        const CraneConfiguration& configuration = group.Configuration;
        // Padding has to be finished before the loop, since appending to the states would
        // invalidate its iterators.
        PadStates(group.States, configuration.ModelCount);
        // Goes by the states, not by the configured count: with 1 crane configured and 2 saved,
        // both get a model.
        for (state::CargoCraneState& saved : group.States.States) {
            const int index = _models.Count();
            // The rule is copied for each crane, together with its index. Without a rule the
            // requirement holds.
            const auto requirement = [rule = group.UnlockRule, index] { return !rule || rule(index); };
            CraneModel& crane = _models.Emplace(index, saved, configuration, *_offerFactory, requirement);
            crane.SetIsEnabled(group.HasUnlockedCranes || !configuration.IsCraneDisabled);
            crane.CraneUnlocked().Subscribe(this, &CraneController::HandleCraneUnlock);
            _offers->Add(crane);
            _idleGains->Add(crane);
        }
    }

    void Update(float /*deltaTime*/) override {
        const double now = Time::RealSeconds();
        // The new time is stored before the check, so a long gap is dropped and not charged on the
        // next frame. After updates at 100 and 112 seconds, nothing is spent for those 12, and the
        // next frame counts from 112. The first call only sets the starting point.
        const std::optional<double> lastUpdate = std::exchange(_lastUpdateRealTime, now);
        if (!lastUpdate || now - *lastUpdate > LongestFrameSeconds) {
            return;
        }
        for (const auto& crane : _models) {
            // Each time is converted before subtracting, so that rounding does not add up over
            // many frames: the end of one span is exactly the start of the next.
            UpdateOperatingTime(*crane, SecondsToTicks(now) - SecondsToTicks(*lastUpdate));
        }
    }

    void UpdateOperatingTime(ICraneModel& crane, Ticks elapsed) override {
        if (!crane.IsUnlock() || !crane.IsActivated() || elapsed <= 0) {
            return;
        }
        // With 30 ticks bought with coins, 100 others and 50 elapsed, the coins' time drops to 0
        // and the remaining 20 come off the others, leaving 80. Time beyond both is ignored, so
        // neither goes below zero.
        const Ticks paidInCoins = Clamp<Ticks>(crane.SCActivationTimeLeft(), 0, elapsed);
        crane.SetSCActivationTimeLeft(crane.SCActivationTimeLeft() - paidInCoins);
        const Ticks rest = Clamp<Ticks>(crane.ActivationTimeLeft(), 0, elapsed - paidInCoins);
        crane.SetActivationTimeLeft(crane.ActivationTimeLeft() - rest);
    }

    ICargoHolder& Holder() const override { return *_holder; }
    std::vector<ICargoReceiver*> Receivers() const override { return _receivers(); }
    std::span<ICraneModel* const> Models() const override { return _models.Items(); }
    bool IsUnlocked() const override { return _isUnlocked; }
    void SetIsUnlocked(bool isUnlocked) override { _isUnlocked = isUnlocked; }
    bool HasUnlockedCrane() const override { return UnlockedCount() > 0; }
    Event<>& FirstCraneUnlocked() override { return _firstCraneUnlocked; }

    state::OfferList Offers() const override { return _offers->Offers(); }
    state::OfferList AllRegistredOffers() const override { return _offers->AllRegistredOffers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

    Event<>& IdleValueChanged() override { return _idleValueChanged; }
    std::vector<Currency> GetIdleCurrency() const override { return _idleGains->GetIdleCurrency(); }
    std::vector<Currency> GetIdleCurrency(Ticks idleTime) const override {
        return _idleGains->GetIdleCurrency(idleTime);
    }

    std::vector<Currency> GetIdleCurrency(economy::UpgradedModels upgraded) const override {
        return _idleGains->GetIdleCurrency(upgraded);
    }

private:
    static void PadStates(state::CargoCraneStateCollection& states, int count) {
        while (std::ssize(states.States) < count) {
            states.States.emplace_back();
        }
        // Surplus states are reported but kept, so a purchase saved in them is not lost.
        if (std::ssize(states.States) > count) {
            Log::Error("CraneController: expected crane states count is {}, but existing {}", count,
                       states.States.size());
        }
    }

    std::ptrdiff_t UnlockedCount() const { return std::ranges::count_if(Models(), &ICraneModel::IsUnlock); }

    void HandleCraneUnlock() {
        // Relies on the new crane already counting as unlocked. If one was bought before, the
        // count is 2 by now and nothing is raised.
        if (UnlockedCount() == 1) {
            _firstCraneUnlocked.Raise();
        }
    }

    Inject<state::IOfferProviderComposite> _offers{this};
    Inject<economy::IIdleGainsComposite> _idleGains{this};

    ICargoHolder* _holder = nullptr;
    std::function<std::vector<ICargoReceiver*>()> _receivers;
    std::optional<state::OfferFactoryDecorator> _offerFactory;
    OwnedList<CraneModel, ICraneModel> _models;
    std::optional<double> _lastUpdateRealTime;
    bool _isUnlocked = false;

    Event<> _firstCraneUnlocked;
    Event<> _idleValueChanged;
    Event<> _offerCreated;
};

} // namespace

void CraneComposition::Compose() {
    Bind<ICraneController>().To<CraneController>();
    Bind<DefaultCraneTargeting>();
    Bind<LogisticsBoxCraneTargeting>();
}

} // namespace quayvale::cargo
