/*
 * Implements the two kinds of segment that bring cargo in, truck yards and harbors, on one shared
 * base class. Initialize restores slots, conveyors, vehicles and machines from the saved state in
 * an order where each finds what it needs, then wires the events through which cargo moves on.
 * Conveyors pass finished cargo through the tube if there is one, special slots bypass it, and
 * both ways end at TransferCargo, which offers the cargo to the segment's handlers. The derived
 * classes supply little more than the offer name, the kind of tube and the tutorial condition.
 */
#include "playfield/segments/inbound_segment.h"

#include "cargo/conveyors/hand_over.h"
#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/cranes/crane.h"
#include "cargo/cranes/crane_signals.h"
#include "cargo/drones/drone.h"
#include "engine/core/log.h"
#include "playfield/segments/cargo_handler.h"
#include "playfield/segments/segment_compositions.h"
#include "playfield/segments/segment_configurations.h"
#include "playfield/segments/vehicle_segment.h"
#include "playfield/slots/vehicle_slot.h"
#include "playfield/special_slots/special_slot.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "state/model/game_state.h"

namespace quayvale::playfield {
namespace {

constexpr int VehiclesForSpecialSlot = 3;

/// Where cargo comes into the location: off the vehicles onto the conveyors, and through a tube to the next segments.
/// It only ties its parts together; truck yards and harbors differ in little more than when things may be bought.
class InboundSegment : public VehicleSegment, public virtual IInboundSegment {
public:
    IVehicleSlotController& VehicleSlotController() const final { return Slots(); }
    IVehicleController& VehicleController() const final { return *_vehicles; }
    cargo::ICargoTransferController& CargoTransferController() const final { return *_handOver; }
    cargo::ICargoReceiverController& CargoReceiverController() const final { return *_conveyors; }
    cargo::IDroneController& Drone() const final { return Drones(); }
    cargo::ICraneController& Crane() const final { return Cranes(); }
    ISpecialSlotController& SpecialTruck() const final { return *_specialSlots; }

    void Initialize(state::SegmentPersistentState& segmentState, const state::SegmentConfiguration& configuration,
                    int index, state::IOfferFactory& offerFactory) final {
        // The casts below are unchecked and rest on this test. On a mismatch the segment is left
        // uninitialised.
        if (segmentState.Type() != SegmentType() || configuration.Type() != SegmentType()) {
            Log::Error("{}Segment: Set phase type mismatch!", EnumName(SegmentType()));
            return;
        }
        auto& saved = static_cast<state::InboundSegmentPersistentState&>(segmentState);
        const auto& sheet = static_cast<const InboundSegmentConfiguration&>(configuration);

        // Comes first, since the calls below read the index and the offer factory back through
        // Index() and OfferFactory().
        Attach(saved, sheet, index, offerFactory, OfferName(), sheet.VehicleModelCount);
        Slots().Initialize(saved.VehicleSlotStateCollection, sheet, index, OfferFactory(), {});
        _conveyors->Initialize(saved.CargoReceiverConveyorStateCollection, sheet, OfferFactory());
        // Vehicles need the slots and conveyors above, and the machines need the vehicles, both as
        // their holder and for the count that opens their offers.
        InitializeVehicles(saved, sheet);
        InitializeMachines(saved, sheet);
        ConnectCargoFlow();

        Cranes().FirstCraneUnlocked().Subscribe(this, [this] { _craneUnlocked->Dispatch(); });
        Connect(*_vehicles, {&Slots(), _vehicles.Get(), _conveyors.Get(), &Cranes(), &Drones(), _specialSlots.Get()});
        OfferComposite().OfferCreated().Subscribe(this, [this] { OfferCreated().Raise(); });
    }

    void Update(float deltaTime) final {
        _vehicles->Update(deltaTime);
        _conveyors->Update(deltaTime);
        Cranes().Update(deltaTime);
        Drones().Update(deltaTime);
        _handOver->Update(deltaTime);
        _specialSlots->Update(deltaTime);
        ProgressionStatus()->SetCurrentValue(VehicleCount());
    }

    // The lock is lifted, and the first slot opened if FreeFirstSlotOffer allows it, before the
    // events are raised, so listeners find the segment in its new state.
    void Unlock() override {
        SetIsLocked(false);
        if (FreeFirstSlotOffer()) {
            Slots().Slots().front()->SuccessfulUnlock();
        }
        Unlocked().Raise();
        OfferCreated().Raise();
    }

protected:
    // Becomes the two flags passed to _handOver: None gives false and false, Long true and false,
    // Short true and true.
    enum class Tube { None, Long, Short };

    virtual std::string_view OfferName() const = 0;
    virtual Tube HandOverTube() const = 0;
    /// Whether the tutorial has come far enough for what it introduces in this step to be on sale here.
    virtual bool IsIntroduced(state::TutorialState step) const = 0;

private:
    int VehicleCount() const { return static_cast<int>(_vehicles->Models().size()); }

    void InitializeVehicles(state::InboundSegmentPersistentState& saved, const InboundSegmentConfiguration& sheet) {
        // A segment that was saved full completes while its vehicles are initialised.
        _vehicles->ProgressionCompleted().Subscribe(this, &InboundSegment::CompleteProgression);
        // A function and not a list, so each call asks the conveyors anew which types they can
        // take at that time.
        const auto deliverableTypes = [this] { return _conveyors->ReceivableCargoTypes(); };
        // Harbors keep their vehicles in this collection too, despite its name.
        _vehicles->Initialize(saved.TruckVehicleStateCollection, sheet, Slots(), Index(), deliverableTypes,
                              WrapCargoController(sheet), OfferFactory());
    }

    void InitializeMachines(state::InboundSegmentPersistentState& saved, const InboundSegmentConfiguration& sheet) {
        // Makes a condition that is evaluated when it is called, not now. Without a vehicle it is
        // false for cranes and drones alike; from the first vehicle on, IsIntroduced decides. The
        // step is captured by value because the condition can outlive this call.
        const auto soldFrom = [this](state::TutorialState step) {
            return [this, step] { return VehicleCount() > 0 && IsIntroduced(step); };
        };
        // Builds a fresh list of base pointers from the models on each call, so conveyors that are
        // added later are included.
        const auto conveyors = [this] {
            return std::vector<cargo::ICargoReceiver*>(_conveyors->Models().begin(), _conveyors->Models().end());
        };
        Cranes().Initialize({.States = CraneStates(saved),
                             .Holder = *_vehicles,
                             .Receivers = conveyors,
                             .Configuration = sheet.CraneConfiguration,
                             .OfferFactory = OfferFactory(),
                             .OfferRequirement = soldFrom(state::TutorialState::ProfitBooster)});
        // False with two vehicles, true from the third on.
        _specialSlots->Initialize(saved.SpecialSlotState, sheet, OfferFactory(),
                                  [this] { return VehicleCount() >= VehiclesForSpecialSlot; });
        Drones().Initialize(*_vehicles, saved.DroneState, sheet, OfferFactory(),
                            soldFrom(state::TutorialState::DronePurchase));
        _handOver->Initialize(HandOverTube() != Tube::None, HandOverTube() == Tube::Short);
    }

    void ConnectCargoFlow() {
        _specialSlots->FinishedWithCargo().Subscribe(this, &InboundSegment::TransferCargo);
        _conveyors->FinishedWithCargo().Subscribe(this, &InboundSegment::HandOver);
        _handOver->FinishWithCargo().Subscribe(this, &InboundSegment::TransferCargo);
    }

    void HandOver(const cargo::CargoPtr& cargo) {
        // Without an active tube, as in harbors from the third on, the cargo goes straight on.
        if (_handOver->IsActive()) {
            _handOver->TryReceiveCargo(cargo);
        } else {
            TransferCargo(cargo);
        }
    }

    // The order of the handlers is their priority: the first that accepts takes the cargo and the
    // rest are not asked. If none accepts, nothing further is done with it here.
    void TransferCargo(const cargo::CargoPtr& cargo) {
        for (ICargoHandler* handler : CargoHandler()) {
            if (handler->TryReceiveCargo(cargo)) {
                return;
            }
        }
    }

    void UnlockEntities() final {
        _conveyors->SetIsUnlocked(true);
        VehicleSegment::UnlockEntities();
    }

    Inject<IVehicleController> _vehicles{this};
    Inject<cargo::ICargoReceiverController> _conveyors{this};
    Inject<cargo::ICargoTransferController> _handOver{this};
    Inject<ISpecialSlotController> _specialSlots{this};
    Inject<cargo::CraneUnlockedSignal> _craneUnlocked{this};
};

constexpr int ThirdOfItsKind = 2;

class TrucksSegment final : public InboundSegment, public ITrucksSegment {
public:
    state::SegmentType SegmentType() const override { return state::SegmentType::Trucks; }

private:
    std::string_view OfferName() const override { return "TruckSegment"; }
    // Indices 0, 1 and 3 get the long tube, index 2 the short one.
    Tube HandOverTube() const override { return Index() == ThirdOfItsKind ? Tube::Short : Tube::Long; }
    // Only the first truck yard waits for the tutorial. The comparison relies on the steps being
    // declared in the order in which they are reached.
    bool IsIntroduced(state::TutorialState step) const override {
        return Index() != 0 || _tutorial->TutorialState >= step;
    }

    Inject<state::ITutorialPersistentState> _tutorial{this};
};

class HarborSegment final : public InboundSegment, public IHarborSegment {
public:
    state::SegmentType SegmentType() const override { return state::SegmentType::Harbor; }

    // The view requirements are cleared before the base class raises its events, so they are gone
    // when listeners react.
    void Unlock() override {
        OfferComposite().ClearViewRequirements();
        InboundSegment::Unlock();
    }

private:
    std::string_view OfferName() const override { return "HarborSegment"; }
    Tube HandOverTube() const override { return Index() < ThirdOfItsKind ? Tube::Long : Tube::None; }
    bool IsIntroduced(state::TutorialState /*step*/) const override { return true; }
};

} // namespace

// The segment type serves as the name, so code that knows only a type can get the matching
// segment. Unlike the update loop, this is not bound as a singleton, since a location can hold
// several truck yards.
void TrucksSegmentComposition::Compose() {
    Bind<ISegment>().To<TrucksSegment>().ToName(state::SegmentType::Trucks);
}

void HarborSegmentComposition::Compose() {
    Bind<ISegment>().To<HarborSegment>().ToName(state::SegmentType::Harbor);
}

} // namespace quayvale::playfield
