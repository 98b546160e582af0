/*
 * Keeps the player's boosters in two lists, waiting and started, and mirrors them in the saved
 * state. A booster enters through `OnAdd` or, at start-up, from the saved state; both go through
 * `Restore`, which gives it a timer and puts it among the waiting. `Start` moves it to the started
 * list, and the end of its timer leads to `Discard`, which drops it everywhere. Boosted values are
 * worked out from the started list on each call, while idle time is worked out from the saved
 * start and end times.
 */
#include "state/boosters/booster_controller.h"

#include "engine/core/math.h"
#include "engine/platform/time.h"
#include "shell/loop/timers.h"
#include "state/boosters/booster_signals.h"
#include "state/state_compositions.h"

namespace quayvale::state {

namespace {

constexpr std::array BoostedSources{
    CurrencySourceContext::CargoScanned,
    CurrencySourceContext::CargoSpecialTransfer,
    CurrencySourceContext::CargoSpecialTransferBoosted,
    CurrencySourceContext::CargoSpecialTransferADBoosted,
    CurrencySourceContext::CargoTransferAutomatic,
    CurrencySourceContext::CargoTransferManual,
};

// A code that is neither currency gives `None`, so its amount is multiplied by 1 as long as no
// booster of type `None` runs.
BoosterType BoosterFor(std::string_view code) {
    if (code == HardCurrencyCode) {
        return BoosterType::HardCurrency;
    }
    return code == SoftCurrencyCode ? BoosterType::SoftCurrency : BoosterType::None;
}

// The started list also holds queued boosters, so the type alone is not enough: the timer has to
// be active too.
bool IsRunning(const BoosterModel& model, BoosterType type) {
    return model.State->BoosterType == type && model.Timer->IsActive();
}

/// The part of a time away in which each multiplier held: from its first start to its last end, gaps included.
class BoostedPeriods {
public:
    BoostedPeriods(Ticks start, Ticks now) : _start(start), _now(now) {}

    // With a start of 100 and now at 200, a booster from 50 to 150 gives 100 to 150. Another with
    // the same multiplier from 150 to 300 is cut at 200 and widens the period to 100 to 200, a
    // span of 100.
    void Add(const BoosterState& booster) {
        const Ticks begin = booster.TimerState->StartTimeTicks;
        const Ticks end = std::min(booster.TimerState->ExpireTimeTicks, _now);
        const auto period = std::ranges::find(_periods, booster.Multiplier, &Period::multiplier);
        if (period == _periods.end()) {
            // The begin is held between `_start` and `_now`. One that starts at 250, with now at
            // 200, gets 200 to 200, a span of 0; one that ended at 80, before a start of 100, gets
            // -20.
            _periods.push_back({booster.Multiplier, std::min(_now, std::max(_start, begin)), end});
            return;
        }
        period->begin = std::max(_start, std::min(period->begin, begin));
        period->end = std::max(period->end, end);
    }

    std::vector<BoostedSpan> Spans() const {
        std::vector<BoostedSpan> spans;
        for (const Period& period : _periods) {
            spans.push_back({period.multiplier, SaturatingSubtract(period.end, period.begin)});
        }
        return spans;
    }

private:
    struct Period {
        double multiplier;
        Ticks begin;
        Ticks end;
    };

    Ticks _start;
    Ticks _now;
    std::vector<Period> _periods;
};

class BoosterController final : public IBoosterController, public Injectable {
public:
    void PostConstruct() override {
        _add->AddListener(this, &BoosterController::OnAdd);
        _activate->AddListener(this, &BoosterController::OnActivate);
        // Runs over a copy, because restoring dispatches signals, and a listener that adds a
        // booster would change the saved list in the middle of the loop.
        for (const auto& booster : std::vector(Saved())) {
            Restore(booster);
        }
    }

    const std::vector<BoosterModel>& ActiveBoosterModels() const override { return _active; }
    const std::vector<BoosterModel>& InactiveBoosterModels() const override { return _inactive; }

    Currency BoostValue(const Currency& currency, CurrencySourceContext source) const override {
        if (std::ranges::find(BoostedSources, source) == BoostedSources.end()) {
            return currency;
        }
        // The product is built in double and narrowed once, at the end.
        return currency * static_cast<float>(Factor<double>(BoosterFor(currency.Code)));
    }

    float BoostValue(float value, BoosterType type) const override { return Factor<float>(type) * value; }

    std::vector<BoostedSpan> CalculateBoostedIdleTime(BoosterType type, Ticks startTicks) const override {
        BoostedPeriods periods(startTicks, Time::UtcNow());
        const auto addAll = [&](const BoosterStates& boosters) {
            for (const auto& booster : boosters) {
                if (booster->BoosterType == type) {
                    periods.Add(*booster);
                }
            }
        };
        // What ended in this very frame has already left the saved list, so it is added from
        // `_justExpired`. It goes first because spans come out in the order in which their
        // multipliers are first met.
        if (_lastExpiryFrame == Time::FrameCount()) {
            addAll(_justExpired);
        }
        addAll(Saved());
        return periods.Spans();
    }

    bool GetBoostActive(BoosterType type) const override {
        return std::ranges::any_of(_active, [type](const BoosterModel& model) { return IsRunning(model, type); });
    }

    Ticks LastBoosterExpireTime(BoosterType type) const override {
        // 0 stands for "none found", so an expiry time of 0 also gives the present time.
        Ticks last = 0;
        for (const BoosterModel& model : _active) {
            if (model.State->BoosterType == type) {
                last = std::max(last, model.State->TimerState->ExpireTimeTicks);
            }
        }
        return last != 0 ? last : Time::UtcNow();
    }

private:
    using BoosterStates = std::vector<std::shared_ptr<BoosterState>>;

    BoosterStates& Saved() const { return _state->Collection.States; }

    template <class Real>
    Real Factor(BoosterType type) const {
        Real factor = 1;
        for (const BoosterModel& model : _active) {
            if (IsRunning(model, type)) {
                factor *= static_cast<Real>(model.State->Multiplier);
            }
        }
        return factor;
    }

    void OnAdd(double multiplier, Ticks duration, BoosterType type) {
        const auto booster =
            std::make_shared<BoosterState>(BoosterState{_timers->CreateDefaultState(), duration, multiplier, type});
        // Saved before `Restore`, so that listeners to the change find the booster in the saved
        // state.
        Saved().push_back(booster);
        Restore(booster);
    }

    void OnActivate(double multiplier, BoosterType type) {
        // The multiplier is compared exactly and the duration not at all: of two that differ only
        // in duration, the one added first is started. With no match, nothing happens.
        const auto waiting = std::ranges::find_if(_inactive, [&](const BoosterModel& model) {
            return model.State->Multiplier == multiplier && model.State->BoosterType == type;
        });
        if (waiting != _inactive.end()) {
            // The end of the queue is worked out before `Start` adds this booster to it. If the
            // last one ends at 500, a booster of 100 runs from 500 to 600.
            Start(*waiting, LastBoosterExpireTime(type));
        }
    }

    void Restore(const std::shared_ptr<BoosterState>& booster) {
        const BoosterModel model{booster, _timers->AddTimer(booster->TimerState)};
        // Subscribed before the timer can be started below, so that no expiry goes unheard.
        model.Timer->TimerExpired().Subscribe(this, [this, booster] { Discard(booster); });
        _inactive.push_back(model);
        // A timer that was set belongs to a booster started earlier. It keeps its saved start, so
        // time that has passed since then still counts.
        if (model.Timer->WasSet()) {
            Start(model, booster->TimerState->StartTimeTicks);
        }
        _stateChanged->Dispatch();
    }

    // The model is taken by value, since the caller may pass an element of `_inactive`, which the
    // first step erases.
    void Start(BoosterModel model, Ticks start) {
        std::erase_if(_inactive, [&](const BoosterModel& other) { return other.State == model.State; });
        // Listed before the timer is set, because `Discard` ignores a booster that is not in
        // `_active`.
        _active.push_back(model);
        _timers->InitializeTimer(model.Timer, start, model.State->Duration);
        _activated->Dispatch(model.State->BoosterType);
        _stateChanged->Dispatch();
    }

    void Discard(const std::shared_ptr<BoosterState>& booster) {
        const auto model = std::ranges::find(_active, booster, &BoosterModel::State);
        if (model == _active.end()) {
            return;
        }
        RememberForThisFrame(booster);
        std::erase(Saved(), booster);
        _timers->DiscardTimer(model->Timer);
        _active.erase(model);
        _deactivated->Dispatch(booster->BoosterType);
        _stateChanged->Dispatch();
    }

    /// After a suspension the timers run before the time away is paid, and what they end was still part of it.
    void RememberForThisFrame(const std::shared_ptr<BoosterState>& booster) {
        // `exchange` stores the present frame and hands back the earlier one, so the list is
        // emptied at the first expiry of a new frame and grows during the rest of it.
        if (std::exchange(_lastExpiryFrame, Time::FrameCount()) != Time::FrameCount()) {
            _justExpired.clear();
        }
        // Timers that are due together fire newest first.
        _justExpired.insert(_justExpired.begin(), booster);
    }

    Inject<BoostersStateChangedSignal> _stateChanged{this};
    Inject<ActivateBoosterSignal> _activate{this};
    Inject<AddBoosterSignal> _add{this};
    Inject<shell::ITimerController> _timers{this};
    Inject<IBoostersState> _state{this};
    Inject<BoosterActivatedSignal> _activated{this};
    Inject<BoosterDeativatedSignal> _deactivated{this};
    std::vector<BoosterModel> _inactive;
    std::vector<BoosterModel> _active;
    // The boosters that ended in frame `_lastExpiryFrame`, oldest first.
    BoosterStates _justExpired;
    int _lastExpiryFrame = -1;
};

} // namespace

void BoostersComposition::Compose() {
    // One instance has to serve every user: a second would restore the same saved boosters again,
    // with timers and lists of its own.
    Bind<IBoosterController>().To<BoosterController>().ToSingleton().CrossContext();
}

} // namespace quayvale::state
