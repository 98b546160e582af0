/*
 * Holds a command's sequence while an update agent calls Poll, until Finish destroys the agent and
 * releases the command, so each StartPolling needs one Finish.
 */
#include "state/startup/polling_command.h"

#include "engine/core/log.h"
#include "shell/loop/update_agent.h"

namespace quayvale::state {

void PollingCommand::StartPolling() {
    Retain();
    _updateAgent = &shell::TavikUpdateAgent::Create(_root.Get());
    _updateAgent->OnUpdate.Subscribe(this, &PollingCommand::Poll);
}

void PollingCommand::Finish() {
    _updateAgent->Destroy();
    Release();
}

void WaitTavikFrameUpdateCommand::Execute() {
    Log::Info("WaitTavikFrameUpdateCommand: Executing.");
    StartPolling();
}

void WaitTavikFrameUpdateCommand::Poll() {
    // Equality lets Finish run once, on the sixth poll.
    if (++_frameCount == FramesToWait) {
        Finish();
    }
}

} // namespace quayvale::state
