#pragma once

#include "engine/core/math.h"

#include <span>

namespace quayvale::playfield {

class ISegment;

/// A segment view's place among the views of its own kind. The only one of a kind is `First`.
enum class SegmentOrderInGroup { None, First, Middle, Last };

/// The scene view of one segment, on the root of its template. Its origin is the segment's left edge.
class ISegmentMediator {
public:
    virtual ~ISegmentMediator() = default;

    virtual ISegment* SegmentModel() const = 0;
    virtual SegmentOrderInGroup OrderInGroup() const = 0;
    virtual void SetOrderInGroup(SegmentOrderInGroup order) = 0;

    virtual float WidthX() const = 0;
    virtual Vec3 Position() const = 0;
    virtual void SetPosition(const Vec3& position) = 0;
    /// Where the padlock of a locked segment hangs.
    virtual Vec3 LockedItemPosition() const = 0;

    virtual void Initialize(ISegment& segment) = 0;
    /// Only while the location is on screen, with the boosted frame time.
    virtual void OnUpdate(float deltaTime) = 0;
};

/// The views of a location's segments, in a row from x = 0.
class ISegmentViews {
public:
    virtual ~ISegmentViews() = default;

    /// From left to right. A segment whose template could not be loaded has none.
    virtual std::span<ISegmentMediator* const> SegmentMediators() const = 0;
    virtual const Rect& LocationDimensions() const = 0;
};

} // namespace quayvale::playfield
