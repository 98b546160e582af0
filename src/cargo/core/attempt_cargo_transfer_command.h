#pragma once

#include "cargo/core/cargo_signals.h"
#include "framework/mvc/command.h"

namespace quayvale::cargo {

/// Moves cargo from its holder to a receiver. Both are asked before anything changes, so a refusal leaves no trace.
class AttemptCargoTransferCommand final : public Command {
public:
    void Execute() override;

private:
    Inject<CargoReceiveFailedSignal> _failed{this};
    Inject<CargoReceiveSucceedSignal> _succeeded{this};
    Inject<CargoReceivedSuccessfullySignal> _delivered{this};
};

} // namespace quayvale::cargo
