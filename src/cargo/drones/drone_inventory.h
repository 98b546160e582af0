#pragma once

#include <span>
#include <string>
#include <vector>

namespace quayvale::state {
class DroneIdentity;
}

namespace quayvale::cargo {

class IDroneController;
class IDroneModel;

/// The player's stock of drones, one for the whole game. A drone stays in the stock while a segment carries it, and
/// leaves it only by being fused.
class IDroneInventoryController {
public:
    virtual ~IDroneInventoryController() = default;

    /// Oldest first.
    virtual std::span<const state::DroneIdentity> DroneIdsInStock() const = 0;
    /// The stock without the drones that a segment carries.
    virtual std::vector<state::DroneIdentity> DroneIdsAvailableToAssign() const = 0;
    virtual std::span<const std::string> DroneIdsInConfig() const = 0;
    /// The drones of every segment of every location.
    virtual std::vector<IDroneController*> DroneControllers() const = 0;

    /// Two free drones can be fused.
    virtual bool IsReadyToFuse() const = 0;
    /// A free drone is the partner of the one that this slot carries.
    virtual bool AssignedDroneCanBeFused(const IDroneModel& drone) const = 0;

    virtual void AddDrone(const std::string& id) = 0;
};

} // namespace quayvale::cargo
