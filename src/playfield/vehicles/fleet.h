/*
 * Holds the vehicles of one kind and answers for them as a group. A derived controller calls
 * `Muster`, which restores the saved vehicles and then adds those that bought slots still lack.
 * Each goes through the controller's `CreateVehicle` to `Enlist`, which stores it and joins it to
 * the offer and idle income composites. Cargo questions are answered by going over the vehicles,
 * and questions about offers and income by those composites.
 */
#pragma once

#include "cargo/core/cargo.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "playfield/slots/vehicle_slot.h"
#include "playfield/slots/vehicle_slot_signals.h"
#include "playfield/vehicles/vehicle.h"
#include "state/model/currency.h"
#include "state/model/entity_states.h"

namespace quayvale::playfield {

/// What the controllers of trucks, ships and trains have in common. A fleet keeps one vehicle for each bought slot,
/// and speaks for all of them about cargo, offers and idle income.
template <class Controller, class ModelInterface, class Model, class State>
class Fleet : public Controller, public Injectable {
public:
    const std::vector<ModelInterface*>& Models() const final { return _models; }
    Event<>& ProgressionCompleted() final { return _progressionCompleted; }

    int Capacity() const final {
        // Summed in 64 bits, because two holds of 1,500,000,000 make 3,000,000,000, which is more
        // than a 32-bit int can hold. The total is narrowed only at the end.
        std::int64_t capacity = 0;
        for (const auto& vehicle : _vehicles) {
            capacity += vehicle->CargoHolder().Capacity();
        }
        return Saturate<int>(static_cast<double>(capacity));
    }

    cargo::CargoList Cargo() const final {
        return Gather([](const cargo::ICargoHolder& hold) { return hold.Cargo(); });
    }

    bool CanReleaseCargo(state::DragType dragType) const final {
        return std::ranges::any_of(
            _vehicles, [&](const auto& vehicle) { return vehicle->CargoHolder().CanReleaseCargo(dragType); });
    }

    cargo::CargoList GetReleasebleCargo(state::DragType dragType) const final {
        return Gather([&](const cargo::ICargoHolder& hold) { return hold.GetReleasebleCargo(dragType); });
    }

    state::OfferList Offers() const final { return _offers->Offers(); }
    state::OfferList AllRegistredOffers() const final { return _offers->AllRegistredOffers(); }
    bool VisitRegistredOffers(const std::function<bool(const std::shared_ptr<state::IOffer>&)>& visit) const final {
        return _offers->VisitRegistredOffers(visit);
    }
    Event<>& OfferCreated() final { return _offers->OfferCreated(); }

    Event<>& IdleValueChanged() final { return _idleGains->IdleValueChanged(); }
    std::vector<state::Currency> GetIdleCurrency() const final { return _idleGains->GetIdleCurrency(); }

    std::vector<state::Currency> GetIdleCurrency(economy::UpgradedModels upgraded) const final {
        return _idleGains->GetIdleCurrency(upgraded);
    }

    std::vector<state::Currency> GetIdleCurrency(Ticks idleTime) const final {
        return _idleGains->GetIdleCurrency(idleTime);
    }

protected:
    /// Makes the vehicle and passes it to `Enlist`. `isJustBought` is false for one that comes from the profile.
    virtual void CreateVehicle(State& saved, IVehicleSlotModel& slot, bool isJustBought) = 0;

    /// Creates the saved vehicles, and from then on one for each slot that is bought.
    void Muster(state::StateCollection<State>& states, IVehicleSlotProvider& slotProvider) {
        // Both are kept as pointers for later purchases, so they must outlive the fleet. They are
        // set first because restoring a vehicle already reads the slots.
        _states = &states;
        _slotProvider = &slotProvider;
        for (int position = 0; position < std::ssize(states.States); ++position) {
            RestoreVehicle(states.States[position], position);
        }
        _slotUnlocked->AddListener(this, &Fleet::EnsureVehicleCount);
        // Slots that were bought earlier but have no saved vehicle send no signal now, so they are
        // caught up with here.
        EnsureVehicleCount();
    }

    Model& Enlist(std::unique_ptr<Model> created) {
        // The vector owns each vehicle through a pointer, so this reference and the one in
        // `_models` stay valid when the vector grows. The vehicle is in both lists before the
        // composites hear of it, so a listener that asks the fleet finds it counted.
        Model& vehicle = *_vehicles.emplace_back(std::move(created));
        _models.push_back(&vehicle);
        _offers->Add(vehicle);
        // Adding it tells of the income that it brings.
        _idleGains->Add(vehicle);
        return vehicle;
    }

    void CheckProgression() {
        // Compares with all slots, bought or not. The flag is set before the event, so it is
        // raised once even if a listener leads back here. `Enlist` does not call this, so the
        // derived controller has to.
        if (!_isAllSlotsUnlocked && std::ssize(_vehicles) == SlotCount()) {
            _isAllSlotsUnlocked = true;
            _progressionCompleted.Raise();
        }
    }

    const std::vector<std::unique_ptr<Model>>& Vehicles() const { return _vehicles; }

private:
    int SlotCount() const { return static_cast<int>(_slotProvider->Slots().size()); }

    void RestoreVehicle(State& saved, int position) {
        // A bad slot index is replaced by the vehicle's own position: with four slots, vehicle 1
        // saved at slot 9 goes to slot 1.
        if (saved.SlotIndex < 0 || saved.SlotIndex >= SlotCount()) {
            Log::Error("{}: Vehicle {} was saved at slot {}, which does not exist.", ClassNameOf(*this), position,
                       saved.SlotIndex);
            saved.SlotIndex = position;
        }
        // A saved vehicle beyond the number of slots is not created, but its state stays in the
        // collection. With four slots that holds from position 4 on.
        if (position < SlotCount()) {
            CreateVehicle(saved, *_slotProvider->Slots()[saved.SlotIndex], false);
        }
    }

    void EnsureVehicleCount() {
        // Counts saved states, not vehicles, so a state that was passed over while restoring still
        // counts. A loop is used because several slots may be waiting at once.
        while (std::ssize(_states->States) < _slotProvider->UnlockedSlotCount()) {
            State& saved = _states->States.emplace_back();
            // A new vehicle takes the slot that matches its place in the list: with two states
            // saved, the third gets slot 2.
            saved.SlotIndex = static_cast<int>(_states->States.size()) - 1;
            CreateVehicle(saved, *_slotProvider->Slots()[saved.SlotIndex], true);
        }
    }

    template <class Getter>
    cargo::CargoList Gather(Getter cargoOf) const {
        cargo::CargoList all;
        for (const auto& vehicle : _vehicles) {
            // The getters return their list by value, so the elements are moved out of a temporary
            // and the holds keep their cargo.
            std::ranges::move(cargoOf(vehicle->CargoHolder()), std::back_inserter(all));
        }
        return all;
    }

    Inject<state::IOfferProviderComposite> _offers{this};
    Inject<economy::IIdleGainsComposite> _idleGains{this};
    Inject<VehicleSlotUnlockedSignal> _slotUnlocked{this};

    state::StateCollection<State>* _states = nullptr;
    IVehicleSlotProvider* _slotProvider = nullptr;
    std::vector<std::unique_ptr<Model>> _vehicles;
    // The same vehicles in the same order as `_vehicles`, kept as interface pointers so that
    // `Models` can return a reference.
    std::vector<ModelInterface*> _models;
    Event<> _progressionCompleted;
    bool _isAllSlotsUnlocked = false;
};

} // namespace quayvale::playfield
