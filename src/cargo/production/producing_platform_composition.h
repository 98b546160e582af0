#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::cargo {

/// Gives each logistics centre its producing platforms, and counts the containers they assemble.
class ProducingPlatformComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::cargo
