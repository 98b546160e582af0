#pragma once

#include "engine/core/math.h"

namespace quayvale::state {

/// A vehicle's view that can be labelled with the worth of its cargo.
class ICurrencyLoadEntityView {
public:
    virtual ~ICurrencyLoadEntityView() = default;

    virtual std::int64_t GetCurrencyLoad() const = 0;
    virtual Vec3 CurrencyLoadOverlayWorldSpacePosition() const = 0;
};

} // namespace quayvale::state
