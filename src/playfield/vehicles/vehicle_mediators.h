#pragma once

#include "economy/upgrades/upgrade_signals.h"
#include "playfield/slots/vehicle_slot_signals.h"
#include "playfield/vehicles/vehicle_signals.h"

namespace quayvale::inline engine {
class SceneObject;
} // namespace quayvale::inline engine

namespace quayvale::shell {
class IViewRegistry;
} // namespace quayvale::shell

namespace quayvale::playfield {

class ITrainVehicleController;
class IVehicleController;
class TruckVehicleView;
class VehicleSlotMediator;
class VehicleView;

/// Gives each vehicle of one segment its view. A tap on a vehicle or on its slot opens the upgrade screen, with all of
/// the segment's vehicles to page through.
class VehicleMediator : public Injectable {
protected:
    void Attach(SceneObject& root, VehicleSlotMediator& slots);

    /// None if the template is missing.
    template <class ViewClass, class Model>
    ViewClass* CreateView(std::string_view templateName, Model& model);

private:
    void OnSlotTapped(IVehicleSlotModel* slot);
    void OpenUpgradeScreen(VehicleView* tapped);

    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<economy::EntityGroupInteractedSignal> _groupInteracted{this};
    Inject<VehicleSlotInteractedSignal> _slotInteracted{this};

    Handle<SceneObject> _root;
    Handle<VehicleSlotMediator> _slots;
    std::vector<Handle<VehicleView>> _views;
};

class InboundVehicleMediator final : public VehicleMediator {
public:
    void Initialize(SceneObject& segmentRoot, VehicleSlotMediator& slots, const IVehicleController& controller);
    void OnUpdate();

private:
    void AddView(IInboundVehicleModel* vehicle);

    Inject<InboundVehicleModelCreatedSignal> _vehicleCreated{this};

    const IVehicleController* _controller = nullptr;
    std::vector<Handle<TruckVehicleView>> _truckViews;
};

/// Train views move themselves.
class TrainVehicleMediator final : public VehicleMediator {
public:
    void Initialize(SceneObject& segmentRoot, VehicleSlotMediator& slots, const ITrainVehicleController& controller);

private:
    void AddView(ITrainVehicleModel* train);

    Inject<TrainVehicleModelCreatedSignal> _trainCreated{this};

    const ITrainVehicleController* _controller = nullptr;
};

} // namespace quayvale::playfield
