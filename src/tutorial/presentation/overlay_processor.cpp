/*
 * Asks the controller for the step on each call, storing nothing.
 */
#include "tutorial/presentation/overlay_processor.h"

#include "tutorial/core/tutorial.h"

namespace quayvale::tutorial {

Step Presentation::CurrentStep() const {
    return _tutorialController->TutorialState();
}

} // namespace quayvale::tutorial
