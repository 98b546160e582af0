/*
 * Creates the saved state that belongs to a segment type, and copies such a state through a base
 * pointer without losing the fields of its concrete kind. A new kind needs both a case in the
 * factory and its own `Copy`.
 */
#include "state/model/segment_states.h"

namespace quayvale::state {

std::shared_ptr<SegmentPersistentState> SegmentPersistentState::CreateDefault(SegmentType type) {
    switch (type) {
    case SegmentType::Trucks: return std::make_shared<TrucksSegmentPersistentState>();
    case SegmentType::Harbor: return std::make_shared<HarborSegmentPersistentState>();
    case SegmentType::Trains: return std::make_shared<TrainsSegmentPersistentState>();
    case SegmentType::LogisticsCentre: return std::make_shared<LogisticsCentrePersistentState>();
    case SegmentType::Teaser: return std::make_shared<TeaserSegmentPersistentState>();
    // Reached by `None`, `TypeCount` and types such as `Hotel`, so callers have to expect null.
    default: return nullptr;
    }
}

std::shared_ptr<SegmentPersistentState> VehicleSegmentPersistentState::CreateNewPlayerDefault(SegmentType type) {
    auto segment = CreateDefault(type);
    // The cast gives null for a missing segment as well as for a logistics centre or a teaser, and
    // these are returned as they are. Only the slot is opened: the segment itself stays locked.
    if (auto* withSlots = dynamic_cast<VehicleSegmentPersistentState*>(segment.get())) {
        withSlots->VehicleSlotStateCollection.States.push_back({.IsUnlocked = true, .Index = 0});
    }
    return segment;
}

std::shared_ptr<SegmentPersistentState> TrucksSegmentPersistentState::Copy() const {
    return std::make_shared<TrucksSegmentPersistentState>(*this);
}

std::shared_ptr<SegmentPersistentState> HarborSegmentPersistentState::Copy() const {
    return std::make_shared<HarborSegmentPersistentState>(*this);
}

std::shared_ptr<SegmentPersistentState> TrainsSegmentPersistentState::Copy() const {
    return std::make_shared<TrainsSegmentPersistentState>(*this);
}

std::shared_ptr<SegmentPersistentState> LogisticsCentrePersistentState::Copy() const {
    return std::make_shared<LogisticsCentrePersistentState>(*this);
}

std::shared_ptr<SegmentPersistentState> TeaserSegmentPersistentState::Copy() const {
    return std::make_shared<TeaserSegmentPersistentState>(*this);
}

} // namespace quayvale::state
