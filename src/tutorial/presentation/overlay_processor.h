#pragma once

#include "tutorial/core/step_binding.h"
#include "tutorial/presentation/stage.h"

namespace quayvale::tutorial {

class ITutorialController;

/// What the player sees of one step. It is bound under the step's value as its name, once in every location, and is
/// updated also while its location is hidden. When the step changes, the hand and the circle are put away for it.
class ITutorialOverlayProcessor {
public:
    virtual ~ITutorialOverlayProcessor() = default;

    virtual void OnEnabled() = 0;
    virtual void OnDisabled() = 0;
    virtual void Update(float deltaTime) = 0;
};

/// What the presentations of both modules work with.
class Presentation : public ITutorialOverlayProcessor, public Injectable {
public:
    void OnEnabled() override {}
    void OnDisabled() override {}
    void Update(float /*deltaTime*/) override {}

protected:
    /// For a presentation that serves two steps.
    Step CurrentStep() const;
    Stage& Show() const { return *_stage; }
    const Targets& Find() const { return *_targets; }

private:
    Inject<ITutorialController> _tutorialController{this};
    Inject<Stage> _stage{this};
    Inject<Targets> _targets{this};
};

template <class Implementation, class... Steps>
void BindPresentation(IInjectionBinder& binder, Steps... steps) {
    BindSteps<ITutorialOverlayProcessor, Implementation>(binder, {steps...});
}

} // namespace quayvale::tutorial
