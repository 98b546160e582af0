/*
 * Shows truck yards, harbors and train segments by handing each part of a segment's model to the
 * view for that part. The shared base checks the kind, sets the model and then lets the subclass
 * initialize its parts, slots before vehicles. Trucks and harbors share one mediator and differ
 * only in the kind they accept; trains have a belt instead of conveyors, hand-over and special
 * slot. Updates go to the cranes and the drone, and in inbound segments to the vehicles before
 * them.
 */
#include "cargo/conveyors/hand_over_mediator.h"
#include "cargo/conveyors/provider_conveyor_mediator.h"
#include "cargo/conveyors/receiver_conveyor_mediator.h"
#include "cargo/cranes/crane_mediator.h"
#include "cargo/drones/drones_mediator.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "playfield/segments/inbound_segment.h"
#include "playfield/segments/segment_mediator_base.h"
#include "playfield/segments/train_segment.h"
#include "playfield/slots/vehicle_slot_view.h"
#include "playfield/special_slots/special_slot_mediator.h"
#include "playfield/vehicles/vehicle_mediators.h"
#include "state/model/enumerations.h"

namespace quayvale::playfield {
namespace {

using Objects = std::vector<Handle<SceneObject>>;

void SetActive(const Objects& objects, bool isActive) {
    for (const Handle<SceneObject>& object : objects) {
        object->SetActive(isActive);
    }
}

/// The view of a segment with slots, a crane and a drone. It hands each part of the segment to that part's own view.
template <class Segment>
class VehicleSegmentMediator : public SegmentMediatorBase {
public:
    explicit VehicleSegmentMediator(state::SegmentType kind) : _kind(kind) {}

    void Describe(Fields& fields) override {
        SegmentMediatorBase::Describe(fields);
        fields.Required("slots", _slots);
        fields.Required("cranes", _cranes);
        fields.Required("drone", _drone);
    }

    void Initialize(ISegment& segment) final {
        // Trucks and harbors use the same model interface, so the cast below can't tell them
        // apart; this check can. On a mismatch SetSegmentModel is not reached and no part is
        // initialized.
        if (segment.SegmentType() != _kind) {
            Log::Error("{}Segment: Mediator receive unsuitable segment model.", EnumName(_kind));
            return;
        }
        SetSegmentModel(segment);
        // A reference cast throws std::bad_cast if the model has the right kind but not the
        // interface that the subclass works with.
        InitializeParts(dynamic_cast<Segment&>(segment));
    }

    void OnUpdate(float deltaTime) override {
        _cranes->OnUpdate(deltaTime);
        _drone->OnUpdate(deltaTime);
    }

protected:
    // Runs after the kind check, with the segment model set. Overrides have to initialize the
    // cranes and the drone too, as the base only updates them.
    virtual void InitializeParts(Segment& segment) = 0;

    Handle<VehicleSlotMediator> _slots;
    Handle<cargo::CraneMediator> _cranes;
    Handle<cargo::DronesMediator> _drone;

private:
    state::SegmentType _kind;
};

/// A truck yard or a harbor. Its template may hold decorations for the first, a middle and the last one of its kind,
/// and a marker for each index.
class InboundSegmentMediator : public VehicleSegmentMediator<IInboundSegment> {
public:
    using VehicleSegmentMediator::VehicleSegmentMediator;

    void Describe(Fields& fields) override {
        VehicleSegmentMediator::Describe(fields);
        fields.Required("conveyors", _conveyors);
        fields.Required("handOver", _handOver);
        fields.Required("specialSlot", _specialSlot);
        // The four lists may stay empty; the loops over them then do nothing.
        fields("firstInGroup", _firstInGroup);
        fields("middleOfGroup", _middleOfGroup);
        fields("lastInGroup", _lastInGroup);
        fields("indexMarkers", _indexMarkers);
    }

    float WidthX() const override { return 26.3f; }

    void SetOrderInGroup(SegmentOrderInGroup order) override {
        VehicleSegmentMediator::SetOrderInGroup(order);
        // Each call sets all three groups, so a segment whose place changes, say from last to
        // middle, loses its old decorations.
        SetActive(_firstInGroup, order == SegmentOrderInGroup::First);
        SetActive(_middleOfGroup, order == SegmentOrderInGroup::Middle);
        SetActive(_lastInGroup, order == SegmentOrderInGroup::Last);
    }

    void OnUpdate(float deltaTime) override {
        _vehicles->OnUpdate();
        VehicleSegmentMediator::OnUpdate(deltaTime);
    }

private:
    void InitializeParts(IInboundSegment& segment) override {
        _slots->Initialize(segment.VehicleSlotController());
        // The vehicles receive the slot mediator, whose views have no slot model until the line
        // above has run.
        _vehicles->Initialize(Object(), *_slots, segment.VehicleController());
        _conveyors->Initialize(segment.CargoReceiverController());
        _cranes->Initialize(segment.Crane());
        _drone->Initialize(segment.Drone());
        _handOver->Initialize(segment.CargoTransferController());
        _specialSlot->Initialize(segment.SpecialTruck());
        // Shows the marker at the segment's index, if there is one. With three markers, index 1
        // shows the second and hides the others; index 3 hides them all.
        for (int index = 0; index < std::ssize(_indexMarkers); ++index) {
            _indexMarkers[index]->SetActive(index == segment.Index());
        }
    }

    Inject<InboundVehicleMediator> _vehicles{this};

    Handle<cargo::CargoReceiverConveyorMediator> _conveyors;
    Handle<cargo::CargoTransferMediator> _handOver;
    Handle<SpecialSlotMediator> _specialSlot;
    Objects _firstInGroup;
    Objects _middleOfGroup;
    Objects _lastInGroup;
    Objects _indexMarkers;
};

// Fixing the kind in a constructor without arguments gives trucks and harbors a component type
// each, though they share all behavior.
struct TruckSegmentMediator final : InboundSegmentMediator {
    TruckSegmentMediator() : InboundSegmentMediator(state::SegmentType::Trucks) {}
};

struct HarborSegmentMediator final : InboundSegmentMediator {
    HarborSegmentMediator() : InboundSegmentMediator(state::SegmentType::Harbor) {}
};

class TrainsSegmentMediator final : public VehicleSegmentMediator<ITrainSegment> {
public:
    TrainsSegmentMediator() : VehicleSegmentMediator(state::SegmentType::Trains) {}

    void Describe(Fields& fields) override {
        VehicleSegmentMediator::Describe(fields);
        fields.Required("belt", _belt);
    }

    float WidthX() const override { return 62.8f; }

private:
    void InitializeParts(ITrainSegment& segment) override {
        // As in inbound segments, the slots get their models before the trains are given the slot
        // mediator.
        _slots->Initialize(segment.VehicleSlotController());
        _trains->Initialize(Object(), *_slots, segment.TrainVehicleController());
        _drone->Initialize(segment.DroneController());
        _cranes->Initialize(segment.CraneController());
        _belt->Initialize(segment.CargoProviderConveyorController());
    }

    Inject<TrainVehicleMediator> _trains{this};

    Handle<cargo::CargoProviderConveyorMediator> _belt;
};

const ComponentType<TruckSegmentMediator> truckSegmentType;
const ComponentType<HarborSegmentMediator> harborSegmentType;
const ComponentType<TrainsSegmentMediator> trainsSegmentType;

} // namespace
} // namespace quayvale::playfield
