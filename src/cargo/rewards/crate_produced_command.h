#pragma once

#include "framework/mvc/command.h"

namespace quayvale::state {
class IGameState;
} // namespace quayvale::state

namespace quayvale::cargo {

/// Counts an assembled container in the player's saved statistics.
class CrateProducedCommand final : public Command {
public:
    void Execute() override;

private:
    Inject<state::IGameState> _gameState{this};
};

} // namespace quayvale::cargo
