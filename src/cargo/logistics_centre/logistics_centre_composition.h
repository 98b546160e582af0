#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::cargo {

/// Lets a location's layout place logistics centres.
class LogisticsCentreComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::cargo
