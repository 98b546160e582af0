/*
 * Binds the cargo interfaces to their classes and the cargo signals to the commands that answer
 * them.
 */
#include "cargo/core/cargo_composition.h"

#include "cargo/core/attempt_cargo_transfer_command.h"
#include "cargo/core/cargo_balancing_controller.h"
#include "cargo/core/cargo_controller.h"
#include "cargo/core/cargo_mediator.h"
#include "cargo/core/cargo_view_configuration_provider.h"
#include "cargo/rewards/cargo_reward_controller.h"
#include "cargo/rewards/reward_cargo_commands.h"

namespace quayvale::cargo {

void CargoComposition::Compose() {
    Bind<ICargoController>().To<CargoController>().ToSingleton().InstantiateOnLaunch();
    // Not a singleton, unlike the others: an instance keeps the type list and getters given to
    // Initialize, and a shared one would lose them to the next caller.
    Bind<ICargoBalancingController>().To<CargoBalancingController>();
    Bind<ICargoRewardController>().To<CargoRewardController>().ToSingleton().InstantiateOnLaunch();
    // Views are made on the created signal, so the mediator must be listening before the first
    // piece is created.
    Bind<ICargoViewLookup>().To<CargoMediator>().ToSingleton().InstantiateOnLaunch();
    Bind<ICargoViewConfigurationProvider>().To<CargoViewConfigurationProvider>().ToSingleton();

    BindCommand<AttemptCargoTransferSignal>().To<AttemptCargoTransferCommand>();
    BindCommand<RewardCargoSignal>().To<RewardCargoCommand>();
    BindCommand<RewardCargoManualOnlySignal>().To<RewardCargoManualOnlyCommand>();
}

} // namespace quayvale::cargo
