#pragma once

#include "playfield/segments/segment.h"

namespace quayvale::state {
struct PlayfieldState;
} // namespace quayvale::state

namespace quayvale::playfield {

/// The name under which a location's segment controller is bound as its `IOfferProvider`.
inline constexpr const char* LocationOfferProvider = "LocationOfferProvider";

/// The row of one location: it places the segments, decides which may be unlocked and where their cargo goes, and
/// speaks for all of them about offers and idle income. Segments live as long as it does.
class ISegmentController : public economy::IIdleGainsProvider, public state::IOfferProvider {
public:
    /// The placed segments, in layout order.
    virtual const std::vector<ISegment*>& Segments() const = 0;
    /// The row, cut after each run of train stations.
    virtual const std::vector<std::vector<ISegment*>>& SegmentGroups() const = 0;

    virtual void Initialize(state::PlayfieldState& playfieldState, state::IOfferFactory& offerFactory) = 0;
    virtual void Update(float deltaTime) = 0;
    /// Tells the logistics centres for how long the player was away.
    virtual void UpdateIdleTime(Ticks idleTime) = 0;
    /// Raised as soon as any of the segments is unlocked, within the update or the purchase that unlocks it.
    virtual Event<ISegment&>& SegmentUnlocked() = 0;

    /// The first placed segment of this kind; nothing if there is none or it is no `T`.
    template <class T = ISegment>
    T* GetSegmentByType(state::SegmentType type) const {
        for (ISegment* segment : Segments()) {
            if (segment->SegmentType() == type) {
                return dynamic_cast<T*>(segment);
            }
        }
        return nullptr;
    }
};

} // namespace quayvale::playfield
