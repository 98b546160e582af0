#pragma once

#include "engine/core/math.h"

namespace quayvale::playfield {

/// A teaser on the playfield, as its floating button sees it.
class ITeaserView {
public:
    virtual ~ITeaserView() = default;

    virtual Vec3 IconPosition() const = 0;
    virtual bool ShowOverlay() const = 0;
};

} // namespace quayvale::playfield
