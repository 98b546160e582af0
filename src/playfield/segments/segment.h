#pragma once

#include "economy/idle_gains/idle_gains_provider.h"
#include "state/offers/offer_provider.h"

#include <optional>
#include <string>

namespace quayvale::state {
class IOfferFactory;
class Progression;
struct SegmentConfiguration;
struct SegmentPersistentState;
enum class SegmentType;
} // namespace quayvale::state

namespace quayvale::playfield {

class ICargoHandler;

/// One piece of a location's row: a truck yard, a harbor, a logistics centre, a train station or a teaser.
/// Each kind is bound as `ISegment` under the name of its `SegmentType`, a new instance for each request.
class ISegment : public economy::IIdleGainsProvider, public state::IOfferProvider {
public:
    virtual state::SegmentType SegmentType() const = 0;
    /// Counts from 0 among the location's segments of the same kind.
    virtual int Index() const = 0;
    virtual const state::SegmentConfiguration& Configuration() const = 0;

    /// The layout position that placed the segment.
    virtual int InstructionIndex() const = 0;
    virtual void SetInstructionIndex(int index) = 0;

    virtual bool IsLocked() const = 0;
    /// Still locked, and the player may unlock it now.
    virtual bool IsUnLockable() const = 0;
    virtual void SetIsUnLockable(bool isUnLockable) = 0;
    /// The type of the reputation reward that must be collected first.
    virtual const std::optional<std::string>& UnlockConditionId() const = 0;
    /// Takes the layout's reputation condition, where "none" is no condition. An unlocked segment ignores it.
    virtual void SetUnlockConditions(const std::string& conditionId) = 0;
    /// Another segment's progress, to be shown on this one's padlock.
    virtual void SetUnlockProgressionStatus(std::shared_ptr<state::Progression> progression) = 0;

    /// The segment's own progress, such as the number of its trucks. A teaser has none.
    virtual std::shared_ptr<state::Progression> ProgressionStatus() const = 0;
    virtual bool IsProgressionCompleted() const = 0;

    /// Where finished cargo goes, in order of preference.
    virtual const std::vector<ICargoHandler*>& CargoHandler() const = 0;
    virtual void SetCargoHandler(std::vector<ICargoHandler*> handlers) = 0;

    virtual Event<>& Unlocked() = 0;
    /// The segment has begun to work, as a yard does with its first lane. A restart does not raise it again.
    virtual Event<>& Started() = 0;
    virtual Event<>& ProgressionCompleted() = 0;

    /// The state, the configuration and the factory outlive the segment.
    virtual void Initialize(state::SegmentPersistentState& segmentState,
                            const state::SegmentConfiguration& configuration, int index,
                            state::IOfferFactory& offerFactory) = 0;
    /// With the boosted frame time.
    virtual void Update(float deltaTime) = 0;
    virtual void Unlock() = 0;
    /// The layout has no place for the segment at present. It may be placed later.
    virtual void Destroy() {}
};

} // namespace quayvale::playfield
