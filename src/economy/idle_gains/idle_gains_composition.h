#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::economy {

/// The world's idle gains: the provider tree, the controller and the commands that credit an absence.
class IdleGainsComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::economy
