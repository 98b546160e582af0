#pragma once

#include "cargo/conveyors/conveyor_configurations.h"
#include "cargo/cranes/crane_configuration.h"
#include "cargo/drones/drone_configuration.h"
#include "playfield/slots/vehicle_slot_configuration.h"
#include "playfield/special_slots/special_slot_configuration.h"
#include "playfield/vehicles/vehicle_configuration.h"
#include "state/config/location_configuration.h"

// The sheets of the segments that have vehicles. Each part of a segment is given only its own base of the record.

namespace quayvale::playfield {

struct VehicleSegmentConfiguration : state::SegmentConfiguration, VehicleSlotConfiguration, cargo::DroneConfiguration {
    cargo::CraneConfiguration CraneConfiguration;
};

struct InboundSegmentConfiguration : VehicleSegmentConfiguration,
                                     InboundVehicleConfiguration,
                                     cargo::CargoReceiverConfiguration,
                                     SpecialSlotConfiguration {};

struct TruckSegmentConfiguration final : InboundSegmentConfiguration {
    TruckSegmentConfiguration();
    void Describe(state::Columns& columns) override;
    state::SegmentType Type() const override { return state::SegmentType::Trucks; }
};

/// It has a truck yard's columns, with fewer limits on them.
struct HarborSegmentConfiguration final : InboundSegmentConfiguration {
    HarborSegmentConfiguration();
    void Describe(state::Columns& columns) override;
    state::SegmentType Type() const override { return state::SegmentType::Harbor; }
};

struct TrainSegmentConfiguration final : VehicleSegmentConfiguration,
                                         TrainVehicleConfiguration,
                                         cargo::CargoProviderConveyorConfiguration {
    TrainSegmentConfiguration();
    void Describe(state::Columns& columns) override;
    state::SegmentType Type() const override { return state::SegmentType::Trains; }

    /// The cargo types among which the station balances its supply.
    std::vector<std::string> CargoReceiverReceivableTypes;
};

} // namespace quayvale::playfield
