#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::tutorial {

class ITutorialController;

/// For the world: the state machine that all locations share.
class TutorialControllerComposition final : public Composition {
public:
    void Compose() override;
};

/// For a location: the mediators, rules and presentations of the module that the configuration names.
class TutorialComposition final : public Composition {
public:
    void Compose() override;

private:
    void ComposeModuleA();
    void ComposeModuleB();
};

/// For a location: the arrows over whatever calls to action.
class CallToActionArrowComposition final : public Composition {
public:
    void Compose() override;
};

class InitializeTutorialCommand final : public Command {
public:
    void Execute() override;

private:
    Inject<ITutorialController> _tutorialController{this};
};

} // namespace quayvale::tutorial
