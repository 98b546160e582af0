#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::playfield {

/// Lets the player tap and drag things in a location.
class InteractionComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::playfield
