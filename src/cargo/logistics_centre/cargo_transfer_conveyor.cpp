/*
 * Runs step conveyors whose slots hold at most one container each. At a due step the controller
 * offers the exit's container to the TryFinishWithCargo callback and then moves the rest up. An
 * arrival is told through nested events: from the slot to the model, which adds the pay to the
 * container, and on to the controller, which dispatches the reward, checks for a jam and raises
 * its own event. That chain runs to its end before the slot holds the container. The configuration
 * given to Initialize has to outlive the models, which keep a reference to it.
 */
#include "cargo/logistics_centre/cargo_transfer_conveyor.h"

#include "cargo/issues/cargo_issue_signals.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor_composition.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor_configuration.h"
#include "cargo/rewards/cargo_rewards.h"
#include "cargo/rewards/reward_signals.h"
#include "engine/core/owned_list.h"
#include "state/model/enumerations.h"

#include <algorithm>

namespace quayvale::cargo {

using state::DragType;

// Keeps a view of the strings, not a copy, so their owner has to outlive the slot.
CargoTransferConveyorSlot::CargoTransferConveyorSlot(std::span<const std::string> acceptedCargoTypes)
    : _acceptedCargoTypes(acceptedCargoTypes) {}

CargoPtr CargoTransferConveyorSlot::RemoveModel() {
    // Empties the slot before the event, so listeners already see it free. On an empty slot the
    // event would carry null; both callers check first.
    CargoPtr cargo = std::exchange(_assignedModel, nullptr);
    _cargoRemoved.Raise(cargo);
    return cargo;
}

bool CargoTransferConveyorSlot::CanReceiveCargo(const CargoPtr& cargo, DragType /*dragType*/) const {
    // The mark of this conveyor is not tested, because a container that already rides it has to
    // pass this check again at each step.
    return IsEmpty() && cargo->HasPassed(CargoTransferTypes::ProducingPlatform) &&
           !cargo->HasPassed(CargoTransferTypes::CargoProviderConveyor) &&
           std::ranges::find(_acceptedCargoTypes, cargo->CargoType()) != _acceptedCargoTypes.end();
}

bool CargoTransferConveyorSlot::TryReceive(const CargoPtr& cargo, DragType dragType) {
    if (!CanReceiveCargo(cargo, dragType)) {
        return false;
    }
    // The mark tells a new arrival from a container that moves up, so pay is given once: a ride
    // over four slots raises this event once and CargoReceived four times.
    if (!cargo->HasPassed(CargoTransferTypes::CargoTransferConveyor)) {
        _newCargoReceived.Raise(cargo, dragType);
        cargo->CargoTransfers().push_back(CargoTransferTypes::CargoTransferConveyor);
    }
    _assignedModel = cargo;
    CargoReceived().Raise(cargo, dragType);
    return true;
}

namespace {

class CargoTransferConveyorModel final : public ICargoTransferConveyorModel {
public:
    explicit CargoTransferConveyorModel(const CargoTransferConveyorConfiguration& configuration)
        : _configuration(configuration) {
        for (int i = 0; i < configuration.TransferConveyorSlotsCount; ++i) {
            _slots.Emplace(configuration.ProviderCargoTypes)
                .NewCargoReceived()
                .Subscribe(this, &CargoTransferConveyorModel::RewardCargo);
        }
    }

    std::span<CargoTransferConveyorSlot* const> CargoSlots() const override { return _slots.Items(); }
    float StepTimeLeft() const override { return _stepTime; }
    float OneStepDuration() const override { return _configuration.TransferConveyorOneStepDuration; }
    bool IsIssueExisting() const override { return CargoCount() >= _configuration.TransferIssueCargoCount; }
    int Capacity() const override { return _configuration.TransferConveyorSlotsCount; }

    CargoList Cargo() const override {
        CargoList cargo;
        for (const auto& slot : _slots) {
            if (!slot->IsEmpty()) {
                cargo.push_back(slot->AssignedModel());
            }
        }
        return cargo;
    }

    bool CanReceiveCargo(const CargoPtr& cargo, DragType dragType) const override {
        return FindSlotFor(cargo, dragType) != nullptr;
    }

    bool TryReceive(const CargoPtr& cargo, DragType dragType) override {
        CargoTransferConveyorSlot* slot = FindSlotFor(cargo, dragType);
        return slot != nullptr && slot->TryReceive(cargo, dragType);
    }

    /// Answers whether a step is due.
    bool Advance(float deltaTime) {
        _stepTime += deltaTime;
        // The excess is not carried over: with a duration of 2 and a time of 2.3, the step runs
        // and MoveCargo restarts from 0. A conveyor without slots is never due, which keeps the
        // controller from taking back() of an empty span.
        return _stepTime > OneStepDuration() && !_slots.IsEmpty();
    }

    void MoveCargo() {
        // Runs from the exit back so that a container moves one slot at most. With slots 0 and 1
        // full and 2 empty, 1 goes to 2 and then 0 to 1; the other way round, a lone container on
        // slot 0 would reach slot 2 in one step.
        for (int i = _slots.Count() - 1; i > 0; --i) {
            if (_slots[i].IsEmpty() && !_slots[i - 1].IsEmpty()) {
                _slots[i].TryReceive(_slots[i - 1].RemoveModel(), DragType::Automatic);
            }
        }
        _stepTime = 0;
    }

private:
    int CargoCount() const {
        return static_cast<int>(std::ranges::count(_slots, false, &CargoTransferConveyorSlot::IsEmpty));
    }

    /// A crane reaches only the two ends.
    CargoTransferConveyorSlot* FindSlotFor(const CargoPtr& cargo, DragType dragType) const {
        // With four slots, a drag gets the first of 0 to 3 that accepts, and a crane gets 0 or
        // else 3. MoveCargo calls the slots directly, so its automatic moves are not bound by
        // this.
        for (CargoTransferConveyorSlot* slot : CargoSlots()) {
            const bool isInReach =
                dragType == DragType::Manual || slot == CargoSlots().front() || slot == CargoSlots().back();
            if (isInReach && slot->CanReceiveCargo(cargo, dragType)) {
                return slot;
            }
        }
        return nullptr;
    }

    // A drag earns both amounts, a crane the second one alone. They are added before the event
    // because the controller dispatches the reward from it.
    void RewardCargo(const CargoPtr& cargo, DragType dragType) {
        if (dragType == DragType::Manual) {
            cargo->AddValue(
                {_configuration.TransferManualRewardCurrency, state::ValueModifierContext::ManualDragBonus});
        }
        cargo->AddValue({_configuration.TransferRewardCurrency, state::ValueModifierContext::VehicleBonus});
        CargoReceived().Raise(cargo, dragType);
    }

    const CargoTransferConveyorConfiguration& _configuration;
    OwnedList<CargoTransferConveyorSlot> _slots;
    float _stepTime = 0;
};

class CargoTransferConveyorController final : public ICargoTransferConveyorController, public Injectable {
public:
    void Initialize(const CargoTransferConveyorConfiguration& configuration, TryFinishWithCargo tryFinish) override {
        _tryFinish = std::move(tryFinish);
        for (int i = 0; i < configuration.TransferConveyorModelCount; ++i) {
            _models.Emplace(configuration)
                .CargoReceived()
                .Subscribe(this, &CargoTransferConveyorController::OnCargoReceived);
        }
    }

    void Update(float deltaTime) override {
        for (const auto& model : _models) {
            if (model->Advance(deltaTime)) {
                // The exit is cleared first, so that the container behind it can move up in the
                // same step.
                TransferCargo(*model->CargoSlots().back());
                model->MoveCargo();
            }
        }
    }

    std::span<ICargoTransferConveyorModel* const> Models() const override { return _models.Items(); }
    Event<CargoPtr, DragType>& CargoReceived() override { return _cargoReceived; }

private:
    void OnCargoReceived(const CargoPtr& cargo, DragType dragType) {
        _rewardCargo->Dispatch(cargo, RewardContextOf(dragType));
        if (_models[0].IsIssueExisting()) {
            ReportIssue(true);
        }
        _cargoReceived.Raise(cargo, dragType);
    }

    void TransferCargo(CargoTransferConveyorSlot& exit) {
        if (exit.IsEmpty() || !_tryFinish(exit.AssignedModel())) {
            return;
        }
        exit.RemoveModel();
        // Counted after the removal: with a TransferIssueCargoCount of 3, going from 3 to 2 on the
        // first conveyor withdraws the report.
        if (!_models[0].IsIssueExisting()) {
            ReportIssue(false);
        }
    }

    // Reports are counted, not merged, so each jam must be reported once and withdrawn once.
    void ReportIssue(bool isJammed) {
        // The sequence true, true, false, false sends two signals; a withdrawal with no report
        // before it sends none.
        if (std::exchange(_isJamReported, isJammed) != isJammed) {
            _issueAppears->Dispatch(CargoIssueReason::CargoTransferConveyor, isJammed);
        }
    }

    Inject<CargoIssueAppearsSignal> _issueAppears{this};
    Inject<RewardCargoSignal> _rewardCargo{this};

    OwnedList<CargoTransferConveyorModel, ICargoTransferConveyorModel> _models;
    TryFinishWithCargo _tryFinish;
    Event<CargoPtr, DragType> _cargoReceived;
    bool _isJamReported = false;
};

} // namespace

void CargoTransferConveyorComposition::Compose() {
    Bind<ICargoTransferConveyorController>().To<CargoTransferConveyorController>();
}

} // namespace quayvale::cargo
