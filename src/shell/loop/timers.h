#pragma once

#include "engine/core/event.h"
#include "engine/core/ticks.h"

#include <string>

namespace quayvale::state {
struct TimerState;
}

namespace quayvale::shell {

/// A timer that starts and expires at moments of the wall clock, so it keeps running while the game is closed.
/// Once expired it raises `TimerExpired` at every update, until it is discarded or given new ticks.
class ITimerModel {
public:
    virtual ~ITimerModel() = default;

    virtual state::TimerState& State() const = 0;
    virtual void SetState(std::shared_ptr<state::TimerState> state) = 0;
    /// Both of its moments are given.
    virtual bool WasSet() const = 0;
    virtual bool AlreadyExpired() const = 0;
    /// True from its start on, also after it has expired.
    virtual bool IsActive() const = 0;
    virtual Event<>& TimerExpired() = 0;
    virtual Event<>& TimerStarted() = 0;
    virtual void ModelUpdate(float deltaTime) = 0;
};

class ITimerController {
public:
    virtual ~ITimerController() = default;

    virtual std::shared_ptr<state::TimerState> CreateDefaultState() const = 0;
    /// A timer from now that calls back once and then discards itself: `AddAndRunTimer(delay, {this, &Foo::OnDue})`.
    virtual std::shared_ptr<ITimerModel> AddAndRunTimer(Ticks duration, Delegate<> callback) = 0;
    /// The timer starts by itself once its state is set and its start has come.
    virtual std::shared_ptr<ITimerModel> AddTimer(std::shared_ptr<state::TimerState> state) = 0;
    /// Throws for a timer that is not set.
    virtual void StartTimer(const std::shared_ptr<ITimerModel>& timer) = 0;
    /// Safe inside the timer's own event, for an empty pointer and for a timer that is already gone.
    virtual void DiscardTimer(const std::shared_ptr<ITimerModel>& timer) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void InitializeTimer(const std::shared_ptr<ITimerModel>& timer, Ticks start, Ticks duration) = 0;
};

class ITimeFormatProvider {
public:
    virtual ~ITimeFormatProvider() = default;

    /// "0:05", "1:15", "1:2:05". Whole days are dropped, and a negative duration is the empty text.
    virtual std::string FormatTime(Ticks duration) const = 0;
};

} // namespace quayvale::shell
