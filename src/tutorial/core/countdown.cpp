/*
 * Wraps one timer whose callback sets a flag; the timer controller must outlive it until Reset.
 */
#include "tutorial/core/countdown.h"

#include "engine/input/input.h"
#include "shell/loop/timers.h"

namespace quayvale::tutorial {

void Countdown::Start(shell::ITimerController& timers, int seconds) {
    // A timer that has run out still counts as started, so only Reset permits another run.
    if (!IsStarted()) {
        _timers = &timers;
        _timer = timers.AddAndRunTimer(seconds * TicksPerSecond, {this, [this] { _isOver = true; }});
    }
}

void Countdown::Reset() {
    if (IsStarted()) {
        _timers->DiscardTimer(std::exchange(_timer, nullptr));
    }
    _isOver = false;
}

bool Countdown::IsOverAndTapped() const {
    return _isOver && Input::Current().AnyDown();
}

} // namespace quayvale::tutorial
