#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::cargo {

/// Gives each logistics centre its storages.
class CargoStorageComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::cargo
