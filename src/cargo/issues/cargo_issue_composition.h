#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::cargo {

/// Gives a location its bottleneck warnings.
class CargoIssueComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::cargo
