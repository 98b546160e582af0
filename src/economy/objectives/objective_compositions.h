#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::economy {

/// The world's objective chain and its kinds of objective.
class ObjectivesComposition final : public Composition {
public:
    void Compose() override;
};

/// A location's objective list and menu.
class ObjectiveComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::economy
