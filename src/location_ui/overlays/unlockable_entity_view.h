#pragma once

#include "engine/core/math.h"

#include <memory>

namespace quayvale::state {
class IOffer;
} // namespace quayvale::state

namespace quayvale::location_ui {

/// The view of something that is bought to be unlocked. While it is registered and locked, a price button floats over
/// it.
class IUnLockableEntityView {
public:
    virtual ~IUnLockableEntityView() = default;

    virtual bool IsUnlocked() const = 0;
    /// Empty if the entity makes no offer.
    virtual std::shared_ptr<state::IOffer> UnlockOffer() const = 0;
    virtual Vec3 UnlockOverlayWorldSpacePosition() const = 0;
};

} // namespace quayvale::location_ui
