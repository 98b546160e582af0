#pragma once

#include <vector>

namespace quayvale::playfield {
class ISegment;
class ISegmentController;
} // namespace quayvale::playfield

namespace quayvale::shell {

class ILocationLockedQuery {
public:
    virtual ~ILocationLockedQuery() = default;

    /// A location is open once any of its segments but a teaser is unlocked.
    virtual bool IsLocationLocked(int locationIndex) const = 0;
};

/// The world's view of all locations, in the order of their indices.
class ILocationQuery : public ILocationLockedQuery {
public:
    /// Every segment of every location, as they stand now.
    virtual std::vector<playfield::ISegment*> Segments() const = 0;
    virtual const std::vector<playfield::ISegmentController*>& SegmentControllers() const = 0;
    virtual void AddSegmentController(playfield::ISegmentController& controller) = 0;
    virtual void RemoveSegmentController(playfield::ISegmentController& controller) = 0;
    virtual bool TutorialOverlayShouldBeActiveOnWorldMap() const = 0;
};

} // namespace quayvale::shell
