#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::economy {

/// The root context's happy-hour schedule and the looks of its happy hours.
class HappyHourComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::economy
