/*
 * Declares groups of bindings that a context takes in through AddComposition; each makes its
 * bindings in Compose.
 */
#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::shell {

class WorldMapComposition final : public Composition {
public:
    void Compose() override;
};

/// The location query.
class LocationComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::shell
