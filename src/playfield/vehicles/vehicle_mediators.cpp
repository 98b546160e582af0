/*
 * Creates the views for one segment's vehicles and turns taps into requests for the upgrade
 * screen. The shared base loads a template, ties the view to its model and slot, and keeps it in
 * the list from which the upgrade group is built. Each of the two mediators first covers the
 * vehicles its controller already has, then listens for new ones. Attach has to run before the
 * first view is created, since CreateView uses the root and the slots that it stores.
 */
#include "playfield/vehicles/vehicle_mediators.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "playfield/slots/vehicle_slot.h"
#include "playfield/slots/vehicle_slot_view.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/train_vehicle.h"
#include "playfield/vehicles/train_vehicle_view.h"
#include "playfield/vehicles/truck_vehicle_view.h"
#include "playfield/vehicles/vehicle_configuration.h"

namespace quayvale::playfield {
namespace {

/// The announcement of a new vehicle gives only its segment's index, which a yard and a harbor may share.
template <class Controller, class Model>
bool Owns(const Controller& controller, Model* vehicle) {
    return std::ranges::count(controller.Models(), vehicle) > 0;
}

} // namespace

void VehicleMediator::Attach(SceneObject& root, VehicleSlotMediator& slots) {
    _root = &root;
    _slots = &slots;
    _slotInteracted->AddListener(this, &VehicleMediator::OnSlotTapped);
}

template <class ViewClass, class Model>
ViewClass* VehicleMediator::CreateView(std::string_view templateName, Model& model) {
    // The template name becomes part of the path: "Truck" loads "Playfield/SegmentEntities/Vehicle
    // Views/TruckView". A vehicle whose template is missing gets no view, so it is also absent
    // from the upgrade group.
    const std::string path = fmt::format("Playfield/SegmentEntities/Vehicle Views/{}View", templateName);
    const Template* source = Resources::LoadTemplate(path);
    if (source == nullptr) {
        Log::Error("{}: Unable to load {} prefab at {}.", ClassNameOf(*this), ToLowerAscii(templateName), path);
        return nullptr;
    }
    auto& view = source->Instantiate<ViewClass>(&*_root);
    // Names count from 1, so global index 0 gives "Truck 1".
    view.Object().SetName(fmt::format("{} {}", templateName, model.Slot().GlobalIndex() + 1));
    // Comes before the view is listed and registered, so that whoever finds it there can already
    // ask for its model.
    view.Initialize(model, _slots->ViewOf(model.Slot()));
    view.EntityInteracted().Subscribe(this, &VehicleMediator::OpenUpgradeScreen);
    _views.emplace_back(&view);
    _viewRegistry->Register(&view);
    return &view;
}

void VehicleMediator::OnSlotTapped(IVehicleSlotModel* slot) {
    // Slots are matched by address, whatever the vehicle's delivery phase. A tap on a slot without
    // a vehicle view does nothing.
    const auto parked = std::ranges::find_if(_views, [&](const auto& view) { return &view->Vehicle().Slot() == slot; });
    if (parked != _views.end()) {
        OpenUpgradeScreen(parked->Get());
    }
}

void VehicleMediator::OpenUpgradeScreen(VehicleView* tapped) {
    // The group is in order of creation and includes the tapped vehicle.
    std::vector<economy::IUpgradableEntity*> group;
    for (const Handle<VehicleView>& view : _views) {
        group.push_back(&view->Vehicle().UpgradableData());
    }
    _groupInteracted->Dispatch(&tapped->Vehicle().UpgradableData(), std::move(group));
}

void InboundVehicleMediator::Initialize(SceneObject& segmentRoot, VehicleSlotMediator& slots,
                                        const IVehicleController& controller) {
    Attach(SceneObject::Create("Vehicle Mediator", &segmentRoot), slots);
    _controller = &controller;
    for (IInboundVehicleModel* vehicle : controller.Models()) {
        AddView(vehicle);
    }
    _vehicleCreated->AddListener(this, [this](IInboundVehicleModel* vehicle, int /*segmentIndex*/) {
        // The controller must list a vehicle before it is announced, or the vehicle is taken for
        // another segment's and gets no view.
        if (Owns(*_controller, vehicle)) {
            AddView(vehicle);
        }
    });
}

void InboundVehicleMediator::OnUpdate() {
    // Truck views are moved from here, so this has to be called every frame for them to drive and
    // show their cargo.
    for (const Handle<TruckVehicleView>& view : _truckViews) {
        view->OnUpdate();
    }
}

void InboundVehicleMediator::AddView(IInboundVehicleModel* vehicle) {
    // The enumerator's name, Truck or Ship, picks the template, so renaming one also changes the
    // path that is loaded. Both kinds share one view class.
    if (auto* view = CreateView<TruckVehicleView>(EnumName(vehicle->Configuration().ModelType), *vehicle)) {
        _truckViews.emplace_back(view);
    }
}

void TrainVehicleMediator::Initialize(SceneObject& segmentRoot, VehicleSlotMediator& slots,
                                      const ITrainVehicleController& controller) {
    Attach(SceneObject::Create("Train Vehicle Mediator", &segmentRoot), slots);
    _controller = &controller;
    for (ITrainVehicleModel* train : controller.Models()) {
        AddView(train);
    }
    _trainCreated->AddListener(this, [this](ITrainVehicleModel* train, int /*segmentIndex*/) {
        if (Owns(*_controller, train)) {
            AddView(train);
        }
    });
}

void TrainVehicleMediator::AddView(ITrainVehicleModel* train) {
    // The result isn't needed here, because the base class keeps the view and the train updates
    // itself in OnFrame.
    CreateView<TrainVehicleView>("Train", *train);
}

} // namespace quayvale::playfield
