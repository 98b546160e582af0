#pragma once

#include "engine/scene/scene_object.h"

namespace quayvale::cargo {

struct CargoGroupConfiguration;

/// The place of a cargo type's badge, on the cargo or on something that asks for it. It lets players tell the types
/// apart without their colours.
class CargoEmblem final : public Component {
public:
    /// A type without an emblem leaves the place empty.
    void Show(const CargoGroupConfiguration& group);
    /// Turns by quarters, to stay square with what it lies on and still read from the camera.
    void TurnUpright();

private:
    const CargoGroupConfiguration* _group = nullptr;
    Handle<SceneObject> _badge;
};

} // namespace quayvale::cargo
