/*
 * Brings cargo into a segment on vehicles that cycle through delivery phases, each pairing a saved
 * state with a hold. The controller polls every vehicle once per Update and lets elapsed time, or
 * the fullness of the hold, decide when the phase moves on. Holds are filled at creation and again
 * while a vehicle waits for a parking slot, from a cargo mix counted over the whole fleet.
 * Initialize must run before Update, because the configuration, cargo controller and offer factory
 * are null pointers until then.
 */
#include "playfield/vehicles/inbound_vehicle.h"

#include "cargo/core/cargo_services.h"
#include "engine/core/random.h"
#include "playfield/vehicles/fleet.h"
#include "playfield/vehicles/vehicle_compositions.h"
#include "playfield/vehicles/vehicle_mediators.h"
#include "playfield/vehicles/vehicle_model.h"
#include "state/config/rows.h"

namespace quayvale::playfield {
namespace {

using state::DeliveryPhase;

/// How far into its arrival the vehicle of a slot just bought starts, so that the player need not wait for it.
constexpr float NewVehicleHeadStart = 0.25f;
constexpr int ViewSeedLimit = std::numeric_limits<int>::max() - 1;

class InboundVehicleModel final : public VehicleModel, public IInboundVehicleModel {
public:
    InboundVehicleModel(state::TruckVehicleState& saved, const InboundVehicleConfiguration& configuration,
                        IVehicleSlotModel& slot, state::IOfferFactory& offerFactory)
        : VehicleModel(saved, configuration, slot, offerFactory, "TruckVehicle"), _state(saved),
          _configuration(configuration),
          _card(*this, configuration, EnumName(configuration.ModelType), "Capacity_Truck"),
          _hold(configuration, [this](state::DragType dragType) { return MayUnload(dragType); }) {
        // The bonus is asked for when a piece leaves the hold, not when it is loaded.
        _hold.CargoRemoved().Subscribe(this, [this](const cargo::CargoPtr& cargo) { cargo->AddValue(VehicleBonus()); });
        // The hold does not exist yet while the base class is being built, so its first fit to the
        // level has to be made here.
        FitHoldToLevel();
    }

    using VehicleModel::Delivery;

    economy::IUpgradableEntity& UpgradableData() override { return _card; }
    cargo::CargoHolder& CargoHolder() override { return _hold; }
    const InboundVehicleConfiguration& Configuration() const override { return _configuration; }
    int ViewSeed() const override { return _state.ViewSeed; }

    int EngineLevelVariant() const override { return state::RowOrLast(_configuration.EngineViewVariant, Row()); }

private:
    bool MayUnload(state::DragType dragType) const {
        return dragType == state::DragType::Manual || DeliveryModel().Phase() == DeliveryPhase::Parked;
    }

    void FitHoldToLevel() override { _hold.SetActiveConfigurationIndex(Row()); }

    // Held by reference, as is the configuration, so both must outlive the model.
    const state::TruckVehicleState& _state;
    const InboundVehicleConfiguration& _configuration;
    VehicleUpgradableEntity _card;
    cargo::CargoHolder _hold;
};

class VehicleController final
    : public Fleet<IVehicleController, IInboundVehicleModel, InboundVehicleModel, state::TruckVehicleState> {
public:
    void Initialize(state::TruckVehicleStateCollection& states, const InboundVehicleConfiguration& configuration,
                    IVehicleSlotProvider& slotProvider, int segmentIndex, CargoTypesGetter deliverableCargoTypes,
                    cargo::ICargoController& cargoController, state::IOfferFactory& offerFactory) override {
        _configuration = &configuration;
        _segmentIndex = segmentIndex;
        _deliverableCargoTypes = std::move(deliverableCargoTypes);
        _cargoController = &cargoController;
        _offerFactory = &offerFactory;
        // CreateVehicle dereferences the pointers stored above, so they must be set before Muster
        // can ask for a vehicle.
        Muster(states, slotProvider);
        CheckProgression();
    }

    void Update(float deltaTime) override {
        for (const auto& vehicle : Vehicles()) {
            UpdateModel(*vehicle, deltaTime);
        }
        CheckProgression();
    }

    bool TryRemoveCargo(state::DragType dragType, const cargo::CargoPtr& cargo) override {
        // Stops at the first hold that gives the piece up, so a piece is removed once at most.
        return std::ranges::any_of(
            Vehicles(), [&](const auto& vehicle) { return vehicle->CargoHolder().TryRemoveCargo(dragType, cargo); });
    }

private:
    void CreateVehicle(state::TruckVehicleState& saved, IVehicleSlotModel& slot, bool isJustBought) override {
        // Zero stands for a seed not yet drawn, which is why the range starts at 1. The result
        // goes into the saved state, so later loads keep it.
        if (saved.ViewSeed == 0) {
            saved.ViewSeed = Random::Shared().Range(1, ViewSeedLimit);
        }
        // The exchange stands first on purpose: with the operands swapped, a vehicle just bought
        // would skip it and keep its saved IsNew flag set.
        const bool isNew = std::exchange(saved.IsNew, false) || isJustBought;
        const int position = static_cast<int>(Vehicles().size());
        InboundVehicleModel& vehicle =
            Enlist(std::make_unique<InboundVehicleModel>(saved, *_configuration, slot, *_offerFactory));

        // Cargo is not saved, so every vehicle starts on its way in with a full hold.
        LoadCargo(vehicle.CargoHolder());
        // The phase is advanced before its duration is read, so the time added below belongs to
        // the arrival and not to the phase before it.
        vehicle.Delivery().AdvancePhase();
        const auto duration = static_cast<float>(vehicle.Delivery().PhaseDuration());
        // For an arrival lasting 20, a new vehicle starts at 20 * 0.25 = 5, and any other at a
        // random point between 0 and 20.
        vehicle.Delivery().AddTime(isNew ? duration * NewVehicleHeadStart : Random::Shared().Range(0.0f, duration));

        // The handler keeps a reference to the vehicle and the position it had at creation, so the
        // vehicle must stay alive and in its place in the fleet.
        vehicle.LevelModel().LevelChanged().Subscribe(
            this, [this, &vehicle, position] { _vehicleUpgraded->Dispatch(&vehicle, position); });
        _vehicleCreated->Dispatch(&vehicle, _segmentIndex);
        _inboundVehicleCreated->Dispatch(&vehicle, _segmentIndex);
    }

    // Takes at most one phase step per call. A timed phase that has run out moves on whatever the
    // hold contains. If nothing can be loaded, the vehicle hurries in empty and leaves again as
    // soon as it is parked.
    void UpdateModel(InboundVehicleModel& vehicle, float deltaTime) {
        DeliveryModel& delivery = vehicle.Delivery();
        const bool isEmpty = vehicle.CargoHolder().IsEmpty();
        delivery.AddTime(deltaTime);

        if (delivery.IsTimed() && delivery.TimeCompleted()) {
            delivery.AdvancePhase();
        } else if (delivery.Phase() == DeliveryPhase::WaitingForParkingSlot) {
            LoadCargo(vehicle.CargoHolder());
            delivery.AdvancePhase();
        } else if (delivery.Phase() == DeliveryPhase::Arriving && isEmpty) {
            // The player can empty a vehicle that is still on its way. It then speeds up but does
            // not skip the rest of its arrival.
            delivery.SetIsAccelerated(true);
        } else if (delivery.Phase() == DeliveryPhase::Parked && isEmpty) {
            delivery.AdvancePhase();
        }
    }

    void LoadCargo(cargo::CargoHolder& hold) {
        while (!hold.IsFull()) {
            // Counted afresh for each piece, because the one just added has changed the mix.
            // Leaving on an empty count or a refused piece keeps the loop from running forever.
            const cargo::CargoCounts counts = CountCargoTypes();
            if (counts.empty() || !hold.TryAddCargo(_cargoController->CreateCargoBalanced(counts, true))) {
                return;
            }
        }
    }

    /// Over all vehicles, so that the mix is even across the segment.
    cargo::CargoCounts CountCargoTypes() const {
        const cargo::CargoList onBoard = Cargo();
        cargo::CargoCounts counts;
        for (const std::string& type : _deliverableCargoTypes()) {
            // A type with nothing on board is still entered, as zero: with types A and B and two
            // pieces of A, the result is A 2, B 0. Cargo of other types is left out.
            counts[type] = static_cast<int>(std::ranges::count(onBoard, type, &cargo::ICargoModel::CargoType));
        }
        return counts;
    }

    Inject<VehicleModelCreatedSignal> _vehicleCreated{this};
    Inject<InboundVehicleModelCreatedSignal> _inboundVehicleCreated{this};
    Inject<VehicleUpgradedSignal> _vehicleUpgraded{this};

    const InboundVehicleConfiguration* _configuration = nullptr;
    cargo::ICargoController* _cargoController = nullptr;
    state::IOfferFactory* _offerFactory = nullptr;
    CargoTypesGetter _deliverableCargoTypes;
    int _segmentIndex = 0;
};

} // namespace

void VehicleComposition::Compose() {
    Bind<IVehicleController>().To<VehicleController>();
    Bind<InboundVehicleMediator>();
}

} // namespace quayvale::playfield
