#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::playfield {

/// Gives every segment with vehicles its own slots.
class VehicleSlotComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::playfield
