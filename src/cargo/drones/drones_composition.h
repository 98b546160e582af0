#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::cargo {

/// Gives each segment its drone, and the location the screen on which drones are assigned.
class DronesComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::cargo
