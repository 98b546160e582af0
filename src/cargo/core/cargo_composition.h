#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::cargo {

/// A location's cargo: its creation, its views, its moves between holders and its payment.
class CargoComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::cargo
