#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::state {

class GameState;

class IGameStateFactory {
public:
    virtual ~IGameStateFactory() = default;

    /// A new player: one truck yard with one open lane, and no money.
    virtual std::shared_ptr<GameState> Create() const = 0;
};

/// Decides which saved game the player starts with. Both loads call back before they return.
class IStateLoadingController {
public:
    using OnLoaded = Delegate<std::shared_ptr<GameState>>;

    virtual ~IStateLoadingController() = default;

    /// Lines of progress.
    virtual Event<std::string>& LogMessage() = 0;
    /// The stored game, or a new one if none can be read.
    virtual void LoadState(OnLoaded onLoaded) = 0;
    virtual void LoadStateAsNewPlayer(OnLoaded onLoaded) = 0;
};

/// Loading and saving the player's profile.
class PlayerProfileComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::state
