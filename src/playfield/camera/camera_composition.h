#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::playfield {

/// Gives a location its camera.
class CameraComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::playfield
