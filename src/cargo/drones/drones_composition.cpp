#include "cargo/drones/drones_composition.h"

#include "cargo/drones/drone_assignment_mediator.h"
#include "cargo/drones/drone_controller.h"
#include "cargo/drones/drone_inventory_controller.h"

namespace quayvale::cargo {
namespace {

/// Any number of slots may carry the default drone, but every other drone is in at most one.
class AssignDroneCommand final : public Command {
public:
    void Execute() override {
        const state::DroneIdentity identity = Payload<state::DroneIdentity>();
        for (IDroneController* controller : _inventory->DroneControllers()) {
            if (controller->Model().Identity() == identity) {
                controller->Model().SetIdentity({});
            }
        }
        Payload<IDroneModel*>()->SetIdentity(identity);
    }

private:
    Inject<IDroneInventoryController> _inventory{this};
};

} // namespace

void DroneInventoryComposition::Compose() {
    Bind<IDroneInventoryController>().To<DroneInventoryController>().ToSingleton().CrossContext();
    // The signal is one for all locations, so a command in each of them would run several times.
    BindCommand<AssignDroneSignal>().To<AssignDroneCommand>();
}

void DronesComposition::Compose() {
    using enum DroneSpecialAbilityType;
    Bind<DroneAssignmentMediator>().ToSingleton().InstantiateOnLaunch();
    Bind<IDroneController>().To<DroneController>();
    Bind<IDroneAbility>().To<DroneAbilityToolsChance>().ToName(ToolsFinding);
    Bind<IDroneAbility>().To<DroneAbilityReputationChance>().ToName(RPEarning);
    Bind<IDroneAbility>().To<DroneAbilityEntitySpeedUp>().ToName(CraneSpeed).ToName(TruckSpeed);
    Bind<IDroneAbility>().To<DroneAbilityConfigBased>().ToName(FlyingSpeed).ToName(SCEarning).ToName(ScanningTime);
}

} // namespace quayvale::cargo
