/*
 * Declares the timer service and the text format for durations. AddTimer hands out a shared
 * pointer to a timer that Update moves between two lists and fires, and DiscardTimer takes it off
 * them. The model of a discarded timer lives on while a caller holds the pointer, but Update no
 * longer reaches it.
 */
#pragma once

#include "shell/loop/timers.h"

#include <vector>

namespace quayvale::shell {

/// Holds every timer of the game. Timers that come due in one update fire newest first.
class TimerController final : public ITimerController, public virtual Trackable {
public:
    std::shared_ptr<state::TimerState> CreateDefaultState() const override;
    std::shared_ptr<ITimerModel> AddAndRunTimer(Ticks duration, Delegate<> callback) override;
    std::shared_ptr<ITimerModel> AddTimer(std::shared_ptr<state::TimerState> state) override;
    void StartTimer(const std::shared_ptr<ITimerModel>& timer) override;
    void DiscardTimer(const std::shared_ptr<ITimerModel>& timer) override;
    void Update(float deltaTime) override;
    void InitializeTimer(const std::shared_ptr<ITimerModel>& timer, Ticks start, Ticks duration) override;

private:
    using Timers = std::vector<std::shared_ptr<ITimerModel>>;

    // Does nothing if the timer is not in `from`.
    void Move(const ITimerModel* timer, Timers& from, Timers& to);
    void Forget(const ITimerModel* timer);

    Timers _inactiveTimers;
    Timers _activeTimers;
    // Holds no timers between updates, only the memory of the last walk.
    Timers _spareList;
};

class TimeFormatProvider final : public ITimeFormatProvider {
public:
    std::string FormatTime(Ticks duration) const override;
};

} // namespace quayvale::shell
