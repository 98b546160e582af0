#pragma once

#include "framework/mvc/command.h"
#include "framework/mvc/context_signals.h"

namespace quayvale::inline engine {
class SceneObject;
}

namespace quayvale::shell {
class TavikUpdateAgent;
}

namespace quayvale::state {

/// A step of the start-up that holds its sequence and looks again every frame. The main loop does not run yet, so it
/// brings an update agent of its own.
class PollingCommand : public Command {
protected:
    void StartPolling();
    /// Runs the rest of the sequence before it returns.
    void Finish();

private:
    virtual void Poll() = 0;

    Inject<SceneObject> _root{this, ContextKeys::CONTEXT_VIEW};
    Handle<shell::TavikUpdateAgent> _updateAgent;
};

/// Lets a few frames be drawn, so that the loading screen is seen before and after the heavy work.
class WaitTavikFrameUpdateCommand final : public PollingCommand {
public:
    static constexpr int FramesToWait = 6;

    void Execute() override;

private:
    void Poll() override;

    int _frameCount = 0;
};

} // namespace quayvale::state
