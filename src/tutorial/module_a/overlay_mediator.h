#pragma once

#include "playfield/location/location_signals.h"
#include "tutorial/presentation/overlay_mediator.h"

namespace quayvale::tutorial::module_a {

class Narrator;

/// Module A's mediator also has the messenger to put away, and lets a step start afresh when the player returns.
class TutorialOverlayMediator final : public tutorial::TutorialOverlayMediator {
public:
    void PostConstruct() override;
    bool IsOverlayActive() const override;

private:
    void ClearStage() override;

    Inject<Narrator> _narrator{this};
    Inject<playfield::LocationViewActivatedSignal> _locationViewActivated{this};
};

/// Module A queues no messages.
class TutorialCharacterMediatorMock final : public ITutorialCharacterMediator {
public:
    void Update(float /*deltaTime*/) override {}
};

} // namespace quayvale::tutorial::module_a
