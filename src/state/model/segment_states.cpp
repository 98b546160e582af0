#include "state/model/segment_states.h"

namespace quayvale::state {

std::shared_ptr<SegmentPersistentState> SegmentPersistentState::CreateDefault(SegmentType type) {
    switch (type) {
    case SegmentType::Trucks: return std::make_shared<TrucksSegmentPersistentState>();
    case SegmentType::Harbor: return std::make_shared<HarborSegmentPersistentState>();
    case SegmentType::Trains: return std::make_shared<TrainsSegmentPersistentState>();
    case SegmentType::LogisticsCentre: return std::make_shared<LogisticsCentrePersistentState>();
    case SegmentType::Teaser: return std::make_shared<TeaserSegmentPersistentState>();
    default: return nullptr;
    }
}

std::shared_ptr<SegmentPersistentState> VehicleSegmentPersistentState::CreateNewPlayerDefault(SegmentType type) {
    auto segment = CreateDefault(type);
    if (auto* withSlots = dynamic_cast<VehicleSegmentPersistentState*>(segment.get())) {
        withSlots->VehicleSlotStateCollection.States.push_back({.IsUnlocked = true, .Index = 0});
    }
    return segment;
}

} // namespace quayvale::state
