#pragma once

#include "framework/mvc/context.h"
#include "shell/gui/activatable_context.h"
#include "state/startup/initialization_instructions.h"

namespace quayvale::state {

/// What the root context sees of the start-up.
class IInitializationContextFacade {
public:
    virtual ~IInitializationContextFacade() = default;

    /// Shows the loading screen and loads. The callback comes once, frames later, when the game state and all sheets
    /// are bound for every context.
    virtual void InitializeApplication(Delegate<> onLoadingSequenceCompleted,
                                       InitializationInstructions instructions) = 0;
    /// Hides the loading screen.
    virtual void Suspend() = 0;
};

/// Loads the game, and afterwards lives on unseen to save it. `InitializeApplication` starts it.
class InitializationContext final : public MVCSSContext,
                                    public IInitializationContextFacade,
                                    public shell::IActivatableContext {
public:
    enum class ContextState { None, Live, Suspended };

    void InitializeApplication(Delegate<> onLoadingSequenceCompleted, InitializationInstructions instructions) override;
    void Suspend() override { SetState(ContextState::Suspended); }

    ContextState State() const { return _contextState; }
    bool IsActive() const override { return _contextState == ContextState::Live; }

private:
    void MapBindings() override;
    void SetState(ContextState state);

    ContextState _contextState = ContextState::None;
    InitializationInstructions _initializationInstructions;
};

} // namespace quayvale::state
