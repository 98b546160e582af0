/*
 * Pairs each view with the model at the same position, passes the unlock state on to the views and
 * answers a tap with the tapped conveyor and its whole row. Initialize makes the subscriptions
 * that all later calls come through.
 */
#include "cargo/conveyors/receiver_conveyor_mediator.h"

#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/conveyors/receiver_view.h"
#include "cargo/core/view_pairing.h"
#include "engine/assets/registry.h"

namespace quayvale::cargo {
namespace {

const ComponentType<CargoReceiverConveyorMediator> cargoReceiverConveyorMediatorType;

} // namespace

void CargoReceiverConveyorMediator::Describe(Fields& fields) {
    fields.Required("views", _views);
}

void CargoReceiverConveyorMediator::Initialize(ICargoReceiverController& controller) {
    const auto models = controller.Models();
    DropViewsWithoutModel(_views, models.size(), "CargoReceiverConveyorMediator");
    // Models are indexed by the position of the view, so there must be no more views than models
    // by now.
    for (std::size_t index = 0; index < _views.size(); ++index) {
        _views[index]->AttachTo(*models[index]);
        _views[index]->EntityInteracted().Subscribe(this, &CargoReceiverConveyorMediator::OpenUpgrades);
    }
    // The subscription brings later changes alone, so the present state is applied once directly.
    SetIsUnlocked(controller.IsUnlocked());
    controller.UnlockStateChanged().Subscribe(this, &CargoReceiverConveyorMediator::SetIsUnlocked);
}

void CargoReceiverConveyorMediator::SetIsUnlocked(bool isUnlocked) {
    for (const auto& view : _views) {
        view->SetIsUnlocked(isUnlocked);
    }
}

void CargoReceiverConveyorMediator::OpenUpgrades(CargoReceiverViewComposite* tapped) {
    // In the order of the views, with the tapped conveyor included.
    std::vector<economy::IUpgradableEntity*> group;
    for (const auto& view : _views) {
        group.push_back(&view->ConveyorModel().UpgradableData());
    }
    _groupInteracted->Dispatch(&tapped->ConveyorModel().UpgradableData(), std::move(group));
}

} // namespace quayvale::cargo
