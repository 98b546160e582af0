/*
 * Runs a belt's step clock and decides when cargo may enter. Arriving cargo goes to a free gate or
 * into the buffer; at each step the buffer is admitted first, then new cargo is made if it is due,
 * and last OneStepLeft tells the view to move everything on. The view answers through
 * AppearedEmptyCargoNodeSignal when a piece has left its gate, which frees the gate for the next
 * one. Initialize must come first, because it creates the model that nearly everything else reads.
 */
#include "cargo/conveyors/provider_conveyor.h"

#include "cargo/conveyors/conveyor_compositions.h"
#include "cargo/conveyors/conveyor_configurations.h"
#include "cargo/conveyors/conveyor_signals.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/machine_upgrades.h"
#include "cargo/issues/cargo_issue_signals.h"
#include "state/model/entity_states.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

using state::DragType;

/// What a belt's level means. Only the level is saved.
class CargoProviderConveyorModel final : public ICargoProviderConveyorModel {
public:
    CargoProviderConveyorModel(state::CargoProviderConveyorState& saved,
                               const CargoProviderConveyorConfiguration& configuration,
                               state::IOfferFactory& offerFactory, std::function<bool()> offerRequirement)
        : _configuration(configuration), _offerFactory(offerFactory),
          _upgrades(saved.LevelState, configuration.CargoConveyorIndexCollection,
                    configuration.CargoConveyorUpgradeCost, _offerFactory) {
        // The requirement and the tag are added before OfferNextLevel below, so that the first
        // offer is already made with them.
        _offerFactory.AddInnerRequirements(std::move(offerRequirement)).AddMetaInformation("CargoProviderConveyor");
        _upgrades.AddStat("Capacity_Gates", configuration.CargoConveyorGatesCount);
        _upgrades.AddStat("Capacity", configuration.CargoConveyorCapacity);
        _upgrades.OfferNextLevel();
    }

    void SetIsCargoIssueAppears(bool isFull) { _isFull = isFull; }

    playfield::EntityLevelModel& LevelModel() override { return _upgrades.LevelModel(); }
    economy::IUpgradableEntity& UpgradableData() override { return _card; }
    bool IsCreatingCargo() const override { return _configuration.IsCreatingCargo; }
    float StepDuration() const override { return _upgrades.Current(_configuration.OneTickTime); }
    int StepsToGenerateCargo() const override { return _upgrades.Current(_configuration.CargoConveyorSpawnDuration); }
    bool IsCargoIssueAppears() const override { return _isFull; }
    int UnlockedGates() const override { return _upgrades.Current(_configuration.CargoConveyorGatesCount); }
    int Capacity() const override { return _upgrades.Current(_configuration.CargoConveyorCapacity); }

    state::OfferList Offers() const override { return {_upgrades.Offer()}; }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

private:
    // Held by reference, so the configuration must outlive the model.
    const CargoProviderConveyorConfiguration& _configuration;
    // Members are built in the order of their declaration: _upgrades is constructed with this
    // factory, and _card with _upgrades, so the three must keep this order.
    state::OfferFactoryDecorator _offerFactory;
    MachineUpgrades _upgrades;
    MachineCard _card{"CargoReceiver", _upgrades};
    bool _isFull = false;
    Event<> _offerCreated;
};

/// Lets cargo onto a belt through its gates, in time with its steps, and reports when it is full.
class CargoProviderConveyorController final : public ICargoProviderConveyorController, public Injectable {
public:
    void Initialize(state::CargoProviderConveyorState& saved, const CargoProviderConveyorConfiguration& configuration,
                    ICargoBalancingController& cargoBalancingController, ICargoController& cargoController,
                    state::IOfferFactory& offerFactory, std::function<bool()> additionalUnlockRequirements) override {
        _balancing = &cargoBalancingController;
        _cargoController = &cargoController;
        _model = std::make_unique<CargoProviderConveyorModel>(saved, configuration, offerFactory,
                                                              std::move(additionalUnlockRequirements));
        _model->LevelModel().LevelChanged().Subscribe(this, &CargoProviderConveyorController::OpenGates);
        // Opens the gates of the saved level; those of later levels come through the subscription
        // above.
        OpenGates();
        _gateFreed->AddListener(this, &CargoProviderConveyorController::OnGateFreed);
    }

    void Update(float deltaTime) override {
        if (!_isUnlocked) {
            return;
        }
        _stepTime += deltaTime;
        // Time beyond the step is dropped, not carried over. With a StepDuration of 0.5 and frames
        // of 0.2 seconds the clock reads 0.2, 0.4, then 0.6, which is set to exactly 0, the value
        // that IsAtStep tests for.
        if (_stepTime > _model->StepDuration()) {
            _stepTime = 0;
            ++_stepsSinceGeneration;
            AdmitBufferedCargo();
        }
        // With StepsToGenerateCargo at 3, two steps pass and the third fills the gates that the
        // buffer left free. The count restarts even if no gate was free, so a missed batch is not
        // made up for.
        if (_model->IsCreatingCargo() && _stepsSinceGeneration >= _model->StepsToGenerateCargo()) {
            _stepsSinceGeneration = 0;
            // The number of free gates is read once, since each piece received takes one of them.
            for (auto gates = FreeGateCount(); gates > 0; --gates) {
                TryReceiveCargo(GenerateCargo());
            }
        }
        // Raised last, so that listeners already find the cargo admitted in this step in Cargo().
        if (IsAtStep()) {
            _oneStepLeft.Raise();
        }
    }

    void SetIsUnlocked(bool isUnlocked) override {
        // Only the change from locked to unlocked is announced. Locking, or setting the same value
        // again, raises nothing.
        if (std::exchange(_isUnlocked, isUnlocked) != isUnlocked && isUnlocked) {
            _unlocked.Raise();
            _issueAppears->Dispatch(CargoIssueReason::TrainCargoProvider, false);
        }
    }

    bool CanReceiveCargo() const override {
        // A free gate is enough by itself; otherwise belt and buffer together must be below
        // Capacity. With Capacity 10, all gates taken, 7 pieces on the belt and 2 waiting, one
        // more is accepted and the next is refused.
        return FreeGateCount() > 0 || std::ssize(_buffer) + std::ssize(_cargo) < Capacity();
    }

    bool TryReceiveCargo(const CargoPtr& cargo) override {
        if (!CanReceiveCargo()) {
            return false;
        }
        cargo->AssignHolder(this);
        // Between steps cargo normally waits in the buffer, so that it enters in time with the
        // belt. A belt that makes cargo itself lets in at once whatever has not come through a
        // CargoTransferConveyor.
        const bool entersAtOnce =
            IsAtStep() || (_model->IsCreatingCargo() && !cargo->HasPassed(CargoTransferTypes::CargoTransferConveyor));
        if (entersAtOnce && FreeGateCount() > 0) {
            EnterGate(cargo);
        } else {
            _buffer.push_back(cargo);
        }
        return true;
    }

    CargoCounts CountCargoSlotsTypes() const override {
        CargoCounts counts;
        // The gates are left out because whatever stands on them is also in _cargo.
        for (const CargoList* list : {&_cargo, &_buffer}) {
            for (const CargoPtr& cargo : *list) {
                ++counts[cargo->CargoType()];
            }
        }
        return counts;
    }

    // Skips CanReceiveCargo, so belt and buffer together may exceed Capacity afterwards. The new
    // pieces enter over the following steps, as gates come free.
    void ForceCargoCreation() override {
        for (int count = 0; count < Capacity(); ++count) {
            _buffer.push_back(GenerateCargo());
            _buffer.back()->AssignHolder(this);
        }
    }

    bool TryRemoveCargo(DragType /*dragType*/, const CargoPtr& cargo) override {
        // The argument may be the very entry that is erased, so the copy keeps it alive.
        const CargoPtr leaving = cargo; // NOLINT(performance-unnecessary-copy-initialization)
        // Only cargo that has entered the belt can be removed; for a piece still in the buffer the
        // result is false and nothing changes.
        if (std::erase(_cargo, leaving) == 0) {
            return false;
        }
        // Changes nothing if the piece had already moved on from its gate.
        FreeGateOf(leaving);
        _cargoRemoved.Raise(leaving);
        if (std::ssize(_cargo) < Capacity()) {
            ReportFull(false);
        }
        return true;
    }

    int Capacity() const override { return _model->Capacity(); }
    CargoList Cargo() const override { return _cargo; }
    bool CanReleaseCargo(DragType /*dragType*/) const override { return true; }
    CargoList GetReleasebleCargo(DragType /*dragType*/) const override { return _cargo; }

    ICargoProviderConveyorModel& Model() const override { return *_model; }
    float StepTime() const override { return _stepTime; }
    bool IsUnlocked() const override { return _isUnlocked; }
    const CargoList& CargoInBuffer() const override { return _buffer; }
    Event<CargoPtr>& CargoRemoved() override { return _cargoRemoved; }
    Event<>& OneStepLeft() override { return _oneStepLeft; }
    Event<>& Unlocked() override { return _unlocked; }

    state::OfferList Offers() const override { return _model->Offers(); }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

private:
    // Also true until the first Update after unlocking, so cargo received before then goes
    // straight to a free gate.
    bool IsAtStep() const { return _stepTime == 0; }
    std::ptrdiff_t FreeGateCount() const { return std::ranges::count(_gates, CargoPtr()); }

    // Only ever adds gates, so the cargo on those already open keeps its place. Going from 2 to 3
    // appends one free entry.
    void OpenGates() {
        while (std::ssize(_gates) < _model->UnlockedGates()) {
            _gates.emplace_back();
        }
    }

    /// Of those that fit, the newest enters first.
    void AdmitBufferedCargo() {
        // With 5 pieces waiting and 2 free gates, index 1 enters, then index 0, and 3 stay. Going
        // backwards, an erase does not shift the entries still to be visited.
        for (auto index = std::min(std::ssize(_buffer), FreeGateCount()) - 1; index >= 0; --index) {
            const CargoPtr cargo = _buffer[index];
            _buffer.erase(_buffer.begin() + index);
            EnterGate(cargo);
        }
    }

    // Needs a free gate, as the search result is written to unchecked; both callers make sure of
    // one. The belt counts as full by _cargo alone, whatever waits in the buffer.
    void EnterGate(const CargoPtr& cargo) {
        *std::ranges::find(_gates, CargoPtr()) = cargo;
        cargo->CargoTransfers().push_back(CargoTransferTypes::CargoProviderConveyor);
        _cargo.push_back(cargo);
        if (std::ssize(_cargo) == Capacity()) {
            ReportFull(true);
        }
    }

    void OnGateFreed(const ICargoProviderConveyorModel* model, const CargoPtr& cargo) {
        // The signal carries the model because belts share it; each belt reacts to its own only.
        // The cargo stays in _cargo, since it has left the gate but not the belt.
        if (model == _model.get()) {
            FreeGateOf(cargo);
        }
    }

    void FreeGateOf(const CargoPtr& cargo) { std::ranges::replace(_gates, cargo, CargoPtr()); }

    CargoPtr GenerateCargo() {
        return _cargoController->CreateCargoModel(_balancing->GenerateBalancedType(true), false);
    }

    void ReportFull(bool isFull) {
        // The flag is for the view, which reads it in each frame, and the signal for other
        // listeners; setting both here keeps them in agreement.
        _model->SetIsCargoIssueAppears(isFull);
        _issueAppears->Dispatch(CargoIssueReason::TrainCargoProvider, isFull);
    }

    Inject<AppearedEmptyCargoNodeSignal> _gateFreed{this};
    Inject<CargoIssueAppearsSignal> _issueAppears{this};

    ICargoBalancingController* _balancing = nullptr;
    ICargoController* _cargoController = nullptr;
    std::unique_ptr<CargoProviderConveyorModel> _model;

    /// What is on the gates and further along, in the order it entered.
    CargoList _cargo;
    /// One entry for each open gate, empty while it is free.
    CargoList _gates;
    // Cargo waiting for a gate, oldest first. A piece is here or in _cargo, and moves across in
    // AdmitBufferedCargo.
    CargoList _buffer;
    float _stepTime = 0;
    std::int64_t _stepsSinceGeneration = 0;
    bool _isUnlocked = false;

    Event<CargoPtr> _cargoRemoved;
    Event<> _oneStepLeft;
    Event<> _unlocked;
    Event<> _offerCreated;
};

} // namespace

void CargoProviderConveyorComposition::Compose() {
    // The controller class is local to this file, so other code reaches it through the interface
    // bound here.
    Bind<ICargoProviderConveyorController>().To<CargoProviderConveyorController>();
}

} // namespace quayvale::cargo
