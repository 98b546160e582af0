#pragma once

#include "cargo/core/cargo_configuration.h"
#include "playfield/vehicles/delivery_model.h"
#include "state/config/level_index_collection.h"

namespace quayvale::playfield {

BOOST_DEFINE_ENUM_CLASS(VehicleModelType, Truck, Ship)

/// What a segment's sheet says about its vehicles. The lists go by the vehicle's level, and once the sheet is loaded
/// they have an entry for each.
struct VehicleConfiguration : DeliveryConfiguration, cargo::CargoHolderConfiguration, cargo::CargoConfiguration {
    state::LevelIndexCollection LevelIndexCollection;
    std::vector<std::vector<state::Currency>> LevelUpCostSC;
    /// Per minute.
    std::vector<state::Currency> IdleCurrency;
};

struct InboundVehicleConfiguration : VehicleConfiguration {
    VehicleModelType ModelType = VehicleModelType::Truck;
    std::vector<int> EngineViewVariant;
};

struct TrainVehicleConfiguration : VehicleConfiguration {
    /// For each departure.
    std::vector<std::int64_t> TrainReputationReward;
    /// Per minute.
    std::vector<std::int64_t> IdleReputationValue;
    /// By track.
    std::vector<std::string> CompanyTypes;
};

} // namespace quayvale::playfield
