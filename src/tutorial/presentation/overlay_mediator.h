#pragma once

#include "tutorial/core/tutorial.h"
#include "tutorial/presentation/overlay_processor.h"

namespace quayvale::tutorial {

/// Follows the tutorial in one location and runs the presentation of the current step.
/// It looks once a frame, so a step that was entered and left between two looks is never shown.
class TutorialOverlayMediator : public ITutorialOverlayMediator, public Injectable {
public:
    bool IsOverlayActive() const override;
    void Update(float deltaTime) final;

protected:
    virtual void ClearStage();
    void ReenablePresentation() const;

private:
    void Follow(Step step);

    Inject<ITutorialController> _tutorialController{this};
    Inject<IInstanceProvider> _instances{this};
    Inject<Stage> _stage{this};
    Step _step = Step::None;
    ITutorialOverlayProcessor* _presentation = nullptr;
};

} // namespace quayvale::tutorial
