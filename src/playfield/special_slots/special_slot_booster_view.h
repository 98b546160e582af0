#pragma once

#include "engine/core/math.h"

#include <array>

namespace quayvale::playfield {

class ISpecialSlotModel;

/// A special truck as its boost gauge sees it.
class ISpecialSlotBoosterView {
public:
    virtual ~ISpecialSlotBoosterView() = default;

    virtual ISpecialSlotModel& Model() const = 0;
    virtual bool IsUnlocked() const = 0;
    /// The corners of the box that its truck fills where it is parked, in the world.
    virtual std::array<Vec3, 8> TruckCorners() const = 0;
    /// Whether the truck is the first thing that this ray meets, so that it is not hidden behind a building.
    virtual bool IsTruckFirstAlong(const Ray& ray) const = 0;
    virtual Vec3 IndicatorPosition() const = 0;
    virtual bool IsBoosted() const = 0;
    virtual float FillingValue() const = 0;
};

} // namespace quayvale::playfield
