#pragma once

#include "engine/scene/scene_object.h"

namespace quayvale::cargo {

struct CargoGroupConfiguration;

/// The place of a cargo type's badge, on the cargo or on something that asks for it. It lets players tell the types
/// apart without their colours. Badges come and go with the cargo, so they are taken from the pool of copies.
class CargoEmblem final : public Component {
public:
    /// A type without an emblem leaves the place empty.
    void Show(const CargoGroupConfiguration& group);
    /// Turns by quarters, to stay square with what it lies on and still read from the camera.
    void TurnUpright();

protected:
    /// Gives its badge back, so that the next cargo of the type wears it rather than building another.
    void OnDestroyed() override;

private:
    void GiveBackBadge();

    const CargoGroupConfiguration* _group = nullptr;
    Handle<SceneObject> _badge;
};

} // namespace quayvale::cargo
