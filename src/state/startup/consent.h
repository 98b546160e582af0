#pragma once

#include "framework/mvc/composition.h"
#include "shell/gui/gui_signals.h"

namespace quayvale::state {

class IGameState;
enum class GDPRState;

/// Asks a player who has never answered whether ads may be personalised, and holds up the loading until they do.
class ShowGDPRPopupCommand final : public Command {
public:
    void Execute() override;

private:
    void Answer(GDPRState answer);

    Inject<IGameState> _gameState{this};
    Inject<shell::CreatePopupSignal> _createPopup{this};
    Inject<shell::ForcePopupSignal> _forcePopup{this};
};

/// Lets the player reverse that answer later.
class GDPRComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::state
