#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::economy {

/// A location's banner cycle with every offer that hangs on it.
class BoosterSequenceComposition final : public Composition {
public:
    void Compose() override;
};

/// A location's gift for watching videos.
class AdIncentiveComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::economy
