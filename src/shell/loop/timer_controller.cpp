/*
 * Keeps timers on two lists and raises their events from Update. AddTimer puts a timer on the
 * inactive list; it goes over to the active one when its start has come or StartTimer is called,
 * and back on expiry. An expired timer is still past its start, so the next update promotes it and
 * raises its expiry again, until it is forgotten or given other ticks. Changes of list go through
 * Move, which keeps isListedActive in step.
 */
#include "shell/loop/timer_controller.h"

#include "engine/core/math.h"
#include "engine/platform/time.h"
#include "state/model/timer_state.h"

#include <fmt/format.h>

#include <algorithm>

namespace quayvale::shell {
namespace {

bool HasStarted(const ITimerModel& timer) {
    return timer.WasSet() && Time::UtcNow() >= timer.State().StartTimeTicks;
}

class TimerModel final : public ITimerModel {
public:
    explicit TimerModel(std::shared_ptr<state::TimerState> state) { SetState(std::move(state)); }

    state::TimerState& State() const override { return *_state; }
    // A zero in either moment counts as not set, so a timer can neither start nor expire until
    // both are filled in.
    bool WasSet() const override { return _state->StartTimeTicks != 0 && _state->ExpireTimeTicks != 0; }
    bool AlreadyExpired() const override { return WasSet() && Time::UtcNow() >= _state->ExpireTimeTicks; }
    bool IsActive() const override { return _isActive; }
    Event<>& TimerExpired() override { return _timerExpired; }
    Event<>& TimerStarted() override { return _timerStarted; }

    void SetState(std::shared_ptr<state::TimerState> state) override {
        // The getters dereference `_state` unchecked, so null is refused here, on behalf of the
        // constructor too.
        if (!state) {
            throw std::invalid_argument("TimerModel: a timer needs a state.");
        }
        _state = std::move(state);
    }

    /// Whether the controller holds it among its active timers.
    bool isListedActive = false;

    void ModelUpdate(float /*deltaTime*/) override {
        // `_isActive` is never set back, so TimerStarted is raised once at most, even if the timer
        // is given new ticks. A timer that is already past both moments raises start and expiry in
        // the same call.
        if (!_isActive && HasStarted(*this)) {
            _isActive = true;
            _timerStarted.Raise();
        }
        if (AlreadyExpired()) {
            _timerExpired.Raise();
        }
    }

private:
    std::shared_ptr<state::TimerState> _state;
    Event<> _timerExpired;
    Event<> _timerStarted;
    bool _isActive = false;
};

} // namespace

std::shared_ptr<state::TimerState> TimerController::CreateDefaultState() const {
    return std::make_shared<state::TimerState>();
}

std::shared_ptr<ITimerModel> TimerController::AddAndRunTimer(Ticks duration, Delegate<> callback) {
    std::shared_ptr<ITimerModel> timer = AddTimer(CreateDefaultState());
    // Forgotten first, so that a callback that throws is not called again in every frame.
    timer->TimerExpired().Subscribe(this, [this, expired = timer.get()] { Forget(expired); });
    timer->TimerExpired().Subscribe(std::move(callback));
    // Must come before StartTimer, which throws for an inactive timer whose moments are not set.
    InitializeTimer(timer, Time::UtcNow(), duration);
    StartTimer(timer);
    return timer;
}

std::shared_ptr<ITimerModel> TimerController::AddTimer(std::shared_ptr<state::TimerState> state) {
    const auto timer = std::make_shared<TimerModel>(std::move(state));
    // The handlers capture a raw pointer. A shared one, stored in the timer's own event, would
    // make the timer keep itself alive.
    timer->TimerExpired().Subscribe(this, [this, own = timer.get()] { Move(own, _activeTimers, _inactiveTimers); });
    timer->TimerStarted().Subscribe(this, [this, own = timer.get()] { Move(own, _inactiveTimers, _activeTimers); });
    return _inactiveTimers.emplace_back(timer);
}

void TimerController::StartTimer(const std::shared_ptr<ITimerModel>& timer) {
    // Checks only a timer on the inactive list. For one that is already active or not held here,
    // Move finds nothing to do.
    if (std::ranges::count(_inactiveTimers, timer) > 0 && !timer->WasSet()) {
        throw std::logic_error("Trying to start uninitialized timer!");
    }
    Move(timer.get(), _inactiveTimers, _activeTimers);
}

void TimerController::DiscardTimer(const std::shared_ptr<ITimerModel>& timer) {
    Forget(timer.get());
}

void TimerController::Update(float deltaTime) {
    // Walks backwards because Move erases the element at `index`, which shifts only those already
    // visited.
    for (std::size_t index = _inactiveTimers.size(); index-- > 0;) {
        if (HasStarted(*_inactiveTimers[index])) {
            Move(_inactiveTimers[index].get(), _inactiveTimers, _activeTimers);
        }
    }

    // Handlers add and discard timers, so the walk is over a copy, whose memory is kept for the next update.
    Timers pending = std::move(_spareList);
    for (pending = _activeTimers; !pending.empty(); pending.pop_back()) {
        // A handler run earlier in this walk may have discarded this timer or moved it off the
        // active list, though the copy still holds it.
        if (static_cast<const TimerModel&>(*pending.back()).isListedActive) {
            pending.back()->ModelUpdate(deltaTime);
        }
    }
    _spareList = std::move(pending);
}

void TimerController::InitializeTimer(const std::shared_ptr<ITimerModel>& timer, Ticks start, Ticks duration) {
    // Saturates, so that a huge duration ends at the largest tick value and does not wrap round
    // into the past.
    timer->State() = {start, SaturatingAdd(start, duration)};
}

void TimerController::Move(const ITimerModel* timer, Timers& from, Timers& to) {
    const auto found = std::ranges::find(from, timer, &std::shared_ptr<ITimerModel>::get);
    if (found != from.end()) {
        // Every timer in the lists was made here.
        static_cast<TimerModel&>(**found).isListedActive = &to == &_activeTimers;
        to.push_back(std::move(*found));
        from.erase(found);
    }
}

// The local list takes over the reference and releases it on return, when both member lists are
// already in order.
void TimerController::Forget(const ITimerModel* timer) {
    Timers forgotten;
    Move(timer, _activeTimers, forgotten);
    Move(timer, _inactiveTimers, forgotten);
}

std::string TimeFormatProvider::FormatTime(Ticks duration) const {
    if (duration < 0) {
        return {};
    }
    const DurationParts parts = DurationParts::Of(duration);
    const std::string minutes = fmt::format("{}:{:02}", parts.minutes, parts.seconds);
    // Only the seconds are padded: 3725 seconds give "2:05", and with the hour in front "1:2:05".
    return parts.hours > 0 ? fmt::format("{}:{}", parts.hours, minutes) : minutes;
}

} // namespace quayvale::shell
