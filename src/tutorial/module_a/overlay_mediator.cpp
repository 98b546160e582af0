/*
 * Adds module A's narrator to the shared mediator: its text counts as an active overlay and is
 * cleared with the stage, and an activated location view enables the presentation again.
 */
#include "tutorial/module_a/overlay_mediator.h"

#include "tutorial/module_a/overlay_processor.h"

namespace quayvale::tutorial::module_a {

void TutorialOverlayMediator::PostConstruct() {
    _locationViewActivated->AddListener(this, [this] { ReenablePresentation(); });
}

bool TutorialOverlayMediator::IsOverlayActive() const {
    return tutorial::TutorialOverlayMediator::IsOverlayActive() || _narrator->IsShown();
}

void TutorialOverlayMediator::ClearStage() {
    tutorial::TutorialOverlayMediator::ClearStage();
    _narrator->Hide();
}

} // namespace quayvale::tutorial::module_a
