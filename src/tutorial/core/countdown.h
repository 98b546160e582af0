#pragma once

#include "engine/core/handle.h"

namespace quayvale::shell {
class ITimerController;
class ITimerModel;
} // namespace quayvale::shell

namespace quayvale::tutorial {

/// A wait on the wall clock.
class Countdown final : public Trackable {
public:
    /// Does nothing if it has been started already.
    void Start(shell::ITimerController& timers, int seconds);
    void Reset();

    bool IsStarted() const { return _timer != nullptr; }
    bool IsOver() const { return _isOver; }
    /// A step that is read ends with a tap, but not with one that was already on its way.
    bool IsOverAndTapped() const;

private:
    shell::ITimerController* _timers = nullptr;
    std::shared_ptr<shell::ITimerModel> _timer;
    bool _isOver = false;
};

} // namespace quayvale::tutorial
