/*
 * Runs a train station: cargo comes in on the belt, and cranes serve the trains from there.
 * Initialize attaches the saved state, wires the parts and only then subscribes to the trains'
 * progress; Update moves the parts and records how many trains there are. Until the first train
 * exists, the station takes no cargo. Balancing compares the belt's cargo with what the trains
 * count, which settles which types are asked for.
 */
#include "playfield/segments/train_segment.h"

#include "cargo/conveyors/provider_conveyor.h"
#include "cargo/cranes/crane.h"
#include "cargo/drones/drone.h"
#include "engine/core/log.h"
#include "playfield/segments/cargo_handler.h"
#include "playfield/segments/segment_compositions.h"
#include "playfield/segments/segment_configurations.h"
#include "playfield/segments/vehicle_segment.h"
#include "playfield/slots/vehicle_slot.h"
#include "playfield/vehicles/train_vehicle.h"
#include "state/model/segment_states.h"
#include "state/offers/offer_signals.h"

namespace quayvale::playfield {
namespace {

/// Where cargo leaves the location: from a belt, which the logistics centres of its group feed, onto the trains.
class TrainSegment final : public VehicleSegment, public ITrainSegment, public ICargoHandler {
public:
    state::SegmentType SegmentType() const override { return state::SegmentType::Trains; }

    IVehicleSlotController& VehicleSlotController() const override { return Slots(); }
    ITrainVehicleController& TrainVehicleController() const override { return *_trains; }
    cargo::ICargoProviderConveyorController& CargoProviderConveyorController() const override { return *_belt; }
    cargo::IDroneController& DroneController() const override { return Drones(); }
    cargo::ICraneController& CraneController() const override { return Cranes(); }

    bool IsProviderFull() const override { return _belt->Model().IsCargoIssueAppears(); }
    std::string GetTrainTypesCounter() override { return _balancing->GenerateBalancedType(true); }

    void Initialize(state::SegmentPersistentState& segmentState, const state::SegmentConfiguration& configuration,
                    int index, state::IOfferFactory& offerFactory) override {
        auto* saved = dynamic_cast<state::TrainsSegmentPersistentState*>(&segmentState);
        const auto* sheet = dynamic_cast<const TrainSegmentConfiguration*>(&configuration);
        // Both casts are checked before anything is attached, so a mismatch leaves the segment
        // without state and its parts uninitialized.
        if (saved == nullptr || sheet == nullptr) {
            Log::Error("TrainsSegment: Set phase type mismatch!");
            return;
        }
        Attach(*saved, *sheet, index, offerFactory, "TrainSegment", sheet->VehicleModelCount);
        InitializeParts(*saved, *sheet);
        // Handles a save in which slots are open although the segment is still locked. It has to
        // follow InitializeParts, which gives the slots their saved state.
        if (IsLocked() && Slots().UnlockedSlotCount() > 0) {
            Slots().OpenAllSlots();
        }
        _trains->ProgressionCompleted().Subscribe(this, &TrainSegment::CompleteProgression);
        Connect(*_trains, {&Slots(), _trains.Get(), _belt.Get(), &Cranes(), &Drones()});
    }

    void Update(float deltaTime) override {
        _trains->Update(deltaTime);
        _belt->Update(deltaTime);
        Drones().Update(deltaTime);
        Cranes().Update(deltaTime);
        // Progress is the number of trains, so three trains give 3. It is set last, so that a
        // change made by this update is already counted.
        ProgressionStatus()->SetCurrentValue(static_cast<int>(_trains->Models().size()));
    }

    void SetIsUnLockable(bool isUnLockable) override {
        // The row may pass the same value again and again; OfferCreated() is raised only on a
        // change, and after the base class has been told.
        if (isUnLockable != IsUnLockable()) {
            VehicleSegment::SetIsUnLockable(isUnLockable);
            OfferCreated().Raise();
        }
    }

    void Unlock() override {
        // The order matters to listeners: the lock is lifted before the free first slot is bought,
        // and Unlocked() is raised last, when both are done. Without such an offer, nothing is
        // dispatched.
        SetIsLocked(false);
        if (const auto offer = FreeFirstSlotOffer()) {
            _purchaseOffer->Dispatch(offer);
        }
        Unlocked().Raise();
    }

    bool IsRequiringThisCargo(const cargo::CargoPtr& cargo) const override {
        if (!CanReceiveCargo(cargo)) {
            return false;
        }
        // Room on the belt is not enough: the type must also be short once the belt's cargo is set
        // against the trains' counts. A shortage of exactly 0 means that this cargo is not
        // required.
        const cargo::CargoCounts shortage =
            _balancing->GetDeltaInSubsets(_belt->CountCargoSlotsTypes(), _trains->CountCargoSlotsTypes());
        return shortage.CountOf(cargo->CargoType()) > 0;
    }

    // Does not look at the cargo, only at whether there is a train and the belt has room. Whether
    // the type is needed is for IsRequiringThisCargo to say.
    bool CanReceiveCargo(const cargo::CargoPtr& /*cargo*/) const override {
        return IsStarted() && _belt->CanReceiveCargo();
    }

    // Without a train the belt is not even asked, and the cargo is refused.
    bool TryReceiveCargo(const cargo::CargoPtr& cargo) override { return IsStarted() && _belt->TryReceiveCargo(cargo); }

private:
    // The first train starts the station. Besides cargo, this also serves as the requirement
    // handed to the belt, drones and cranes along with the offer factory.
    bool IsStarted() const { return !_trains->Models().empty(); }

    void InitializeParts(state::TrainsSegmentPersistentState& saved, const TrainSegmentConfiguration& sheet) {
        // These are functions rather than values because the belt and the trains are initialized
        // only further down and their contents keep changing. They capture `this`, so the parts
        // must not call them after the segment is gone.
        const auto isStarted = [this] { return IsStarted(); };
        const auto supply = [this] { return _belt->CountCargoSlotsTypes(); };
        const auto demand = [this] { return _trains->CountCargoSlotsTypes(); };

        _scannedCargo.AddCargoHolder(*_belt).AddCargoHolder(*_trains);
        // The balancing comes before the belt, which is given it, and the slots come before the
        // trains, which are given them.
        _balancing->Initialize(sheet.CargoReceiverReceivableTypes, supply, demand);
        Slots().Initialize(saved.VehicleSlotStateCollection, sheet, Index(), OfferFactory(), {});
        _belt->Initialize(saved.CargoProviderConveyorState, sheet, *_balancing, WrapCargoController(sheet),
                          OfferFactory(), isStarted);
        _trains->Initialize(saved.TrainVehicleStateCollection, Slots(), sheet, Index(), OfferFactory());
        Drones().Initialize(_scannedCargo, saved.DroneState, sheet, OfferFactory(), isStarted);
        // The cranes work between the belt as holder and the trains as receivers. The receivers
        // are asked for through a function, so trains that arrive later can be included.
        Cranes().Initialize({.States = CraneStates(saved),
                             .Holder = *_belt,
                             .Receivers = [this] { return _trains->Receivers(); },
                             .Configuration = sheet.CraneConfiguration,
                             .OfferFactory = OfferFactory(),
                             .OfferRequirement = isStarted});
    }

    void UnlockEntities() override {
        VehicleSegment::UnlockEntities();
        // The belt belongs to this class and not to the base class, so it is unlocked here on top
        // of what the base unlocks.
        _belt->SetIsUnlocked(true);
    }

    Inject<ITrainVehicleController> _trains{this};
    Inject<cargo::ICargoProviderConveyorController> _belt{this};
    Inject<cargo::ICargoBalancingController> _balancing{this};
    Inject<state::PurchaseOfferSignal> _purchaseOffer{this};

    // Holds the belt and the trains together as the cargo that the drones are given to scan. It is
    // filled before the drones are initialized.
    cargo::CargoHolderComposite _scannedCargo;
};

} // namespace

void TrainsSegmentComposition::Compose() {
    // Bound under its kind, so asking for an ISegment named Trains yields this class.
    Bind<ISegment>().To<TrainSegment>().ToName(state::SegmentType::Trains);
}

} // namespace quayvale::playfield
