#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::playfield {

/// Lets a location's layout place teasers, and floats their buttons over them.
class TeaserSegmentComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::playfield
