/*
 * Keeps a drone view in step with the drone assigned to a segment, and passes events between the
 * view, the base and the rest of the game. A change of identity replaces the view with one made
 * from the matching template. Scans and taps go out as signals, while unlocking, stock changes and
 * activation of the location refresh the call for attention.
 */
#include "cargo/drones/drones_mediator.h"

#include "cargo/drones/drone.h"
#include "cargo/drones/drone_inventory.h"
#include "cargo/drones/drone_inventory_configuration.h"
#include "cargo/drones/drone_view.h"
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "playfield/interaction/drone_base_interactable.h"

namespace quayvale::cargo {

const ComponentType<DronesMediator> dronesMediatorType;

void DronesMediator::Describe(Fields& fields) {
    fields.Required("templates", _templates);
    fields.Required("droneBaseTransform", _droneBaseTransform);
    fields.Required("upgradeArrowPoint", _upgradeArrowPoint);
    fields.Required("interactable", _interactable);
}

void DronesMediator::Initialize(IDroneController& controller) {
    _model = &controller.Model();
    // Needs the model set above, and comes before the subscriptions because rebuilding expects a
    // view to replace.
    CreateView();
    _model->IdentityChanged().Subscribe(this, &DronesMediator::RebuildView);
    _model->Unlocked().Subscribe(this, &DronesMediator::RefreshCallsToAction);
    _interactable->Interacted().Subscribe(this, &DronesMediator::OnTapped);
    _locationActivated->AddListener(this, &DronesMediator::RefreshCallsToAction);
    _inventoryChanged->AddListener(this, &DronesMediator::RefreshCallsToAction);
    _viewRegistry->Register(this);
}

void DronesMediator::OnUpdate(float deltaTime) {
    if (_view) {
        _view->OnUpdate(deltaTime);
    }
}

const Template& DronesMediator::FindTemplate() const {
    const std::string& kind = _model->Identity().ConfigurationId();
    const std::optional<int> row = _catalogue->DroneIdIndexMap(kind);
    if (!row) {
        Log::Error("DronesMediator: the catalogue does not list drone {}", kind);
        // The first template stands in both for an unlisted kind and for a view name without a
        // template. With no templates at all, at() throws.
        return *_templates.at(0);
    }
    const auto found = std::ranges::find(_templates, _catalogue->DroneViewName[*row], &Template::Name);
    return found != _templates.end() ? **found : *_templates.at(0);
}

void DronesMediator::CreateView() {
    _view = &FindTemplate().Instantiate<DroneView>(&Object());
    _view->Initialize(*_model, *_droneBaseTransform);
    _view->ScanCompleted.Subscribe(this, [this](const CargoPtr& cargo) { _scanCompleted->Dispatch(cargo); });
    _viewRegistry->Register(_view.Get());
}

void DronesMediator::RebuildView() {
    // Taken out of the registry while the view still exists, so that no destroyed view stays
    // registered.
    _viewRegistry->RemoveFromRegistry(_view.Get());
    _view->Object().Destroy();
    CreateView();
    RefreshCallsToAction();
}

void DronesMediator::OnTapped() {
    if (_model->IsUnlocked()) {
        _droneInteracted->Dispatch(_model.Get());
    }
}

void DronesMediator::RefreshCallsToAction() {
    // Both questions are needed: the second pairs only free drones, and the one in this slot is
    // not among them. The answer is stored, so whatever could alter it must call this method.
    _callsToAction =
        _model->IsUnlocked() && (_inventory->AssignedDroneCanBeFused(*_model) || _inventory->IsReadyToFuse());
}

} // namespace quayvale::cargo
