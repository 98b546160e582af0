#pragma once

#include "engine/core/ticks.h"
#include "state/model/drone_state.h"
#include "state/model/enumerations.h"

#include <deque>
#include <optional>
#include <string>

// What is saved of the things that stand in a segment. Their models hold references to these, so the lists are deques:
// growing or shrinking one at its end moves no entry.

namespace quayvale::state {

struct VehicleSlotState {
    static VehicleSlotState CreateDefault() { return {}; }

    bool IsUnlocked = false;
    int Index = 0;
};

struct CargoReceiverConveyorState {
    static CargoReceiverConveyorState CreateDefault() { return {}; }

    bool IsUnlocked = false;
    int Index = 0;
    state::LevelState LevelState{};
};

struct CargoProviderConveyorState {
    state::LevelState LevelState{};
};

struct CargoStorageState {
    int Index = 0;
    state::LevelState LevelState{};
};

struct ProducingPlatformState {
    int Index = 0;
    bool IsUnlocked = false;
};

struct SpecialSlotState {
    state::LevelState LevelState{};
    bool IsUnlocked = false;
};

struct CargoCraneState {
    /// Operating time that was free or bought with gems.
    Ticks ActivationTimeLeft = 0;
    /// Operating time that was bought with coins.
    Ticks SCActivationTimeLeft = 0;
    bool IsUnlocked = false;
    state::LevelState LevelState{};
};

/// The texts are missing until a driver has been drawn.
struct DriverState {
    std::optional<std::string> DriverNameKey;
    std::optional<std::string> DriverSurnameKey;
    std::optional<std::string> DriverAvatarID;
};

struct DeliveryState {
    static constexpr DeliveryPhase DefaultState = DeliveryPhase::WaitingForParkingSlot;

    DeliveryPhase Phase = DeliveryPhase::None;
    /// Seconds spent in the phase.
    double PhaseTime = 0;
};

struct VehicleState {
    state::DriverState DriverState;
    state::DeliveryState DeliveryState;
    state::LevelState LevelState;
    int SlotIndex = 0;
};

/// A truck or a ship.
struct TruckVehicleState : VehicleState {
    int ViewSeed = 0;
    bool IsNew = false;
};

struct TrainVehicleState : VehicleState {
    bool IsReputationRewardable = false;
};

template <class Item>
struct StateCollection {
    std::deque<Item> States;
};

struct VehicleSlotStateCollection : StateCollection<VehicleSlotState> {};
struct CargoReceiverConveyorStateCollection : StateCollection<CargoReceiverConveyorState> {};
struct CargoCraneStateCollection : StateCollection<CargoCraneState> {};
struct TruckVehicleStateCollection : StateCollection<TruckVehicleState> {};
struct TrainVehicleStateCollection : StateCollection<TrainVehicleState> {};
struct CargoStorageStateCollection : StateCollection<CargoStorageState> {};
struct ProducingPlatformStateCollection : StateCollection<ProducingPlatformState> {};

} // namespace quayvale::state
