#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::playfield {

/// The order in which a location's parts advance in a frame.
class UpdateLoopComposition final : public Composition {
public:
    void Compose() override;
};

/// A location's light.
class RenderingComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::playfield
