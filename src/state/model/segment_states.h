#pragma once

#include "state/model/entity_states.h"

#include <memory>
#include <vector>

namespace quayvale::state {

/// What is saved of one segment. There is a kind for each type of segment that a location can have.
struct SegmentPersistentState {
    virtual ~SegmentPersistentState() = default;

    /// A new, locked state of the kind for this type; nothing for a type that has none.
    static std::shared_ptr<SegmentPersistentState> CreateDefault(SegmentType type);

    virtual SegmentType Type() const = 0;
    /// A copy of the same kind.
    virtual std::shared_ptr<SegmentPersistentState> Copy() const = 0;
    virtual bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool isUnlocked) { _isUnlocked = isUnlocked; }

    bool IsFirstLaunch = true;

private:
    bool _isUnlocked = false;
};

/// What the segments with lanes, berths or tracks have in common.
struct VehicleSegmentPersistentState : SegmentPersistentState {
    /// Like `CreateDefault`, but with the first slot open.
    static std::shared_ptr<SegmentPersistentState> CreateNewPlayerDefault(SegmentType type);

    state::VehicleSlotStateCollection VehicleSlotStateCollection;
    state::CargoCraneState CargoCraneState;
    state::CargoCraneStateCollection CargoCraneStateCollection;
    state::DroneState DroneState;
};

/// A truck yard or a harbor, which differ in nothing that is saved.
struct InboundSegmentPersistentState : VehicleSegmentPersistentState {
    state::CargoReceiverConveyorStateCollection CargoReceiverConveyorStateCollection;
    state::SpecialSlotState SpecialSlotState;
    state::TruckVehicleStateCollection TruckVehicleStateCollection;
};

struct TrucksSegmentPersistentState final : InboundSegmentPersistentState {
    SegmentType Type() const override { return SegmentType::Trucks; }
    std::shared_ptr<SegmentPersistentState> Copy() const override;
};

struct HarborSegmentPersistentState final : InboundSegmentPersistentState {
    SegmentType Type() const override { return SegmentType::Harbor; }
    std::shared_ptr<SegmentPersistentState> Copy() const override;
};

struct TrainsSegmentPersistentState final : VehicleSegmentPersistentState {
    SegmentType Type() const override { return SegmentType::Trains; }
    std::shared_ptr<SegmentPersistentState> Copy() const override;

    state::CargoProviderConveyorState CargoProviderConveyorState;
    state::TrainVehicleStateCollection TrainVehicleStateCollection;
};

struct LogisticsCentrePersistentState final : SegmentPersistentState {
    SegmentType Type() const override { return SegmentType::LogisticsCentre; }
    std::shared_ptr<SegmentPersistentState> Copy() const override;

    CargoStorageStateCollection PlatformStateCollection;
    state::ProducingPlatformStateCollection ProducingPlatformStateCollection;
    CargoCraneStateCollection BoxCargoCraneState;
    CargoCraneStateCollection ContainerCraneStateCollection;
    /// Not saved.
    int CollectedCargoCount = 0;
};

struct TeaserSegmentPersistentState final : SegmentPersistentState {
    SegmentType Type() const override { return SegmentType::Teaser; }
    std::shared_ptr<SegmentPersistentState> Copy() const override;
    bool IsUnlocked() const override { return true; }
};

/// What is saved of one location.
struct PlayfieldState {
    std::vector<std::shared_ptr<SegmentPersistentState>> SegmentStates;
};

} // namespace quayvale::state
