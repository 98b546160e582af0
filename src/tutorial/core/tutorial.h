#pragma once

#include "engine/core/math.h"

// What the rest of the game sees of the tutorial.

namespace quayvale::state {
enum class TutorialState;
}

namespace quayvale::tutorial {

/// The tutorial's place in its line of steps, one for all locations. Features gate their content on the step's number.
class ITutorialController {
public:
    virtual ~ITutorialController() = default;

    /// Takes up the saved step. Every location calls it; only the first call changes anything.
    virtual void Initialize() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual state::TutorialState TutorialState() const = 0;
    virtual bool IsTutorialComplete() const = 0;
    virtual bool IsTutorialStage1Complete() const = 0;
    /// Goes by the steps' numbers, not by their configured order.
    virtual bool IsStateFinished(state::TutorialState step) const = 0;
    virtual void ForceComplete() = 0;
};

/// Shows the current step in one location.
class ITutorialOverlayMediator {
public:
    virtual ~ITutorialOverlayMediator() = default;

    /// The step is showing a hand or a circle, to which other hints give way.
    virtual bool IsOverlayActive() const = 0;
    virtual void Update(float deltaTime) = 0;
};

/// Plays the guides' messages in the location that is shown.
class ITutorialCharacterMediator {
public:
    virtual ~ITutorialCharacterMediator() = default;

    virtual void Update(float deltaTime) = 0;
};

/// The hand that points at the next segment that can be unlocked. The lock overlay drives it.
class IUnlockPointerOverlayProcessor {
public:
    virtual ~IUnlockPointerOverlayProcessor() = default;

    /// Creates the hand's overlay.
    virtual void Initialize() = 0;
    virtual bool Enabled() const = 0;
    virtual void OnEnabled() = 0;
    virtual void OnDisabled() = 0;
    virtual void Update(float deltaTime) = 0;
};

/// A view on the playfield that gets a bobbing arrow while it wants the player's attention.
class ICallToActionEntity {
public:
    virtual ~ICallToActionEntity() = default;

    virtual bool CallsToAction() const = 0;
    virtual Vec3 ArrowOverlayPosition() const = 0;
};

} // namespace quayvale::tutorial
