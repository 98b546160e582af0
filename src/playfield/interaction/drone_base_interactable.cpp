/*
 * Turns a tap on the drone's base into an event for whoever has subscribed to it.
 */
#include "playfield/interaction/drone_base_interactable.h"

#include "engine/assets/registry.h"

namespace quayvale::playfield {
namespace {

const ComponentType<DroneBaseInteractable> droneBaseInteractableType;

} // namespace

void DroneBaseInteractable::Interact() {
    _interacted.Raise();
}

} // namespace quayvale::playfield
