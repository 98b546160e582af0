#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::economy {

/// The world's commands that pay reward bundles.
class RewardsComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::economy
