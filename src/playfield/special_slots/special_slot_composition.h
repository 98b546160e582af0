#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::playfield {

/// Gives each trucks and harbor segment its special trucks, and the location their boost gauges.
class SpecialSlotComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::playfield
