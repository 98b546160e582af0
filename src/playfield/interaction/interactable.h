#pragma once

namespace quayvale::playfield {

/// Something on the playfield that answers a tap. Its component must share its object with a collider.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual void Interact() = 0;
};

} // namespace quayvale::playfield
