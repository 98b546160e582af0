/*
 * Keeps a marker in the view registry from when it is enabled until it is disabled; without a
 * registry, both steps do nothing.
 */
#include "playfield/camera/camera_segment_position.h"

#include "engine/assets/registry.h"
#include "shell/gui/view_registry.h"

namespace quayvale::playfield {

const ComponentType<CameraSegmentPosition> cameraSegmentPositionType;

void CameraSegmentPosition::OnEnabled() {
    if (_registry) {
        _registry->Register(this);
    }
}

void CameraSegmentPosition::OnDisabled() {
    if (_registry) {
        _registry->RemoveFromRegistry(this);
    }
}

} // namespace quayvale::playfield
