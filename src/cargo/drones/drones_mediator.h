#pragma once

#include "cargo/drones/drone_signals.h"
#include "framework/mvc/view.h"
#include "playfield/location/location_signals.h"
#include "shell/gui/view_registry.h"
#include "tutorial/core/tutorial.h"

namespace quayvale::inline engine {
class Template;
}

namespace quayvale::playfield {
class DroneBaseInteractable;
}

namespace quayvale::cargo {

class DroneView;
class IDroneController;
class IDroneInventoryController;
struct IDroneInventoryConfiguration;

/// A segment's drone base. It shows whichever drone is assigned to the segment, opens the assignment screen when it is
/// tapped, and calls for attention while there are drones to fuse.
class DronesMediator final : public View, public tutorial::ICallToActionEntity {
public:
    using Interfaces = shell::ViewInterfaces<ICallToActionEntity>;

    void Describe(Fields& fields) override;
    void Initialize(IDroneController& controller);
    /// With the boosted frame time.
    void OnUpdate(float deltaTime);

    bool CallsToAction() const override { return _callsToAction; }
    Vec3 ArrowOverlayPosition() const override { return _upgradeArrowPoint->Position(); }

private:
    const Template& FindTemplate() const;
    void CreateView();
    void RebuildView();
    void OnTapped();
    void RefreshCallsToAction();

    Inject<IDroneInventoryController> _inventory{this};
    Inject<const IDroneInventoryConfiguration> _catalogue{this};
    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<DroneScanCompletedSignal> _scanCompleted{this};
    Inject<DroneInteractedSignal> _droneInteracted{this};
    Inject<DroneInventoryStateChangedSignal> _inventoryChanged{this};
    Inject<playfield::LocationViewActivatedSignal> _locationActivated{this};

    std::vector<const Template*> _templates;
    Handle<SceneObject> _droneBaseTransform;
    Handle<SceneObject> _upgradeArrowPoint;
    Handle<playfield::DroneBaseInteractable> _interactable;

    Handle<IDroneModel> _model;
    Handle<DroneView> _view;
    bool _callsToAction = false;
};

} // namespace quayvale::cargo
