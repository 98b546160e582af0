#pragma once

#include "engine/core/event.h"
#include "state/model/enumerations.h"

namespace quayvale::tutorial {

/// The rule that says when a step is done. It is bound under the step's value as its name, and runs only while that
/// step is the current one. Its progress is not saved: after a restart the step starts over.
class ITutorialStateProcessor {
public:
    virtual ~ITutorialStateProcessor() = default;

    /// May be raised as early as inside `OnEnabled`.
    virtual Event<>& Completed() = 0;
    /// Called once a frame by each location.
    virtual void Update(float deltaTime) = 0;
    virtual void OnDisabled() = 0;
    virtual void OnEnabled(state::TutorialState step) = 0;
};

} // namespace quayvale::tutorial
