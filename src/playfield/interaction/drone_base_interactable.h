#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "playfield/interaction/interactable.h"

namespace quayvale::playfield {

/// The tap target on a drone's base.
class DroneBaseInteractable final : public Component, public IInteractable {
public:
    void Interact() override;
    Event<>& Interacted() { return _interacted; }

private:
    Event<> _interacted;
};

} // namespace quayvale::playfield
