#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::cargo {

/// Gives every crane group its own controller.
class CraneComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::cargo
