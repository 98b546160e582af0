#pragma once

#include "cargo/drones/drone_inventory.h"
#include "cargo/drones/drone_signals.h"
#include "state/model/feature_states.h"

namespace quayvale::shell {
class ILocationQuery;
}

namespace quayvale::cargo {

struct IDroneInventoryConfiguration;

/// Keeps the saved stock of drones and fuses them. A drone of a kind that the catalogue no longer lists stays in the
/// stock, and never fuses.
class DroneInventoryController final : public IDroneInventoryController, public Injectable {
public:
    void PostConstruct() override;

    std::span<const state::DroneIdentity> DroneIdsInStock() const override { return _state->DroneIdsInStock; }
    std::vector<state::DroneIdentity> DroneIdsAvailableToAssign() const override;
    std::span<const std::string> DroneIdsInConfig() const override;
    std::vector<IDroneController*> DroneControllers() const override;
    bool IsReadyToFuse() const override;
    bool AssignedDroneCanBeFused(const IDroneModel& drone) const override;
    void AddDrone(const std::string& id) override;

private:
    /// The stock without what the segments carry, leaving one slot's drone in if that slot is given.
    std::vector<state::DroneIdentity> FreeDrones(const IDroneModel* except) const;
    /// Asks only the first one's row of the catalogue.
    bool ArePartners(const state::DroneIdentity& first, const state::DroneIdentity& second) const;
    bool TryFuzeDrones(const state::DroneIdentity& first, const state::DroneIdentity& second);
    void AutoFuse(IDroneModel* drone);
    void ReplaceIfFusedAway(IDroneModel& drone);

    Inject<const IDroneInventoryConfiguration> _catalogue{this};
    Inject<state::IDroneInventoryState> _state{this};
    Inject<shell::ILocationQuery> _locations{this};
    Inject<DroneInventoryStateChangedSignal> _stateChanged{this};
    Inject<DroneAutoFuseSignal> _autoFuse{this};
    Inject<AssignDroneSignal> _assignDrone{this};
};

} // namespace quayvale::cargo
