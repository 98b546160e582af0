#include "cargo/conveyors/hand_over.h"

#include "cargo/conveyors/conveyor_compositions.h"
#include "cargo/core/cargo.h"

#include <deque>

namespace quayvale::cargo {
namespace {

constexpr float TransitSeconds = 7;
constexpr int MostInTransit = 4;
/// Well upgraded conveyors and cranes deliver faster than the tube carries. Cargo beyond this many waiting goes on at
/// once, as it does where a segment has no tube, so that the queue cannot grow without end.
constexpr int MostWaiting = MostInTransit;

/// The queue before the tube, and the cargo inside it. As a holder it lists only the queue.
class CargoTransferModel final : public ICargoTransferModel, public ClosedCargoHolder {
public:
    void ReceiveCargo(const CargoPtr& cargo) {
        _queue.push_back(cargo);
        cargo->AssignHolder(this);
    }

    void UpdateQueue() {
        const bool isEntranceClear = _processes.empty() || _processes.back().Progress >= 1.0f / MostInTransit;
        if (!_queue.empty() && isEntranceClear && std::ssize(_processes) < MostInTransit) {
            _processes.emplace_back(_queue.front());
            _queue.pop_front();
        }
    }

    void UpdateProcess(float deltaTime) {
        for (CargoConsumptionProcess& process : _processes) {
            process.Progress += deltaTime / TransitSeconds;
        }
    }

    /// The oldest waiting cargo, once too many wait.
    CargoPtr TakeOverflow() {
        if (std::ssize(_queue) <= MostWaiting) {
            return nullptr;
        }
        CargoPtr cargo = std::move(_queue.front());
        _queue.pop_front();
        cargo->AssignHolder(nullptr);
        return cargo;
    }

    CargoPtr TryFinishProcess() {
        if (_processes.empty() || !_processes.front().IsFinished()) {
            return nullptr;
        }
        CargoPtr cargo = std::move(_processes.front().CargoModel);
        _processes.erase(_processes.begin());
        cargo->AssignHolder(nullptr);
        return cargo;
    }

    std::span<const CargoConsumptionProcess> ConsumptionProcesses() const override { return _processes; }
    CargoList Cargo() const override { return {_queue.begin(), _queue.end()}; }

private:
    std::deque<CargoPtr> _queue;
    std::vector<CargoConsumptionProcess> _processes;
};

/// Lets at most one piece in and one piece out in each update, and one more past the tube when too many wait.
class CargoTransferController final : public ICargoTransferController, public Injectable {
public:
    void Initialize(bool isSpawnable, bool isShortTransfer) override {
        _isActive = isSpawnable;
        _isShortTransfer = isShortTransfer;
    }

    void Update(float deltaTime) override {
        _model.UpdateQueue();
        _model.UpdateProcess(deltaTime);
        if (const CargoPtr cargo = _model.TryFinishProcess()) {
            _finishWithCargo.Raise(cargo);
        }
        if (const CargoPtr cargo = _model.TakeOverflow()) {
            _finishWithCargo.Raise(cargo);
        }
    }

    void TryReceiveCargo(const CargoPtr& cargo) override { _model.ReceiveCargo(cargo); }
    const ICargoTransferModel& Model() const override { return _model; }
    bool IsActive() const override { return _isActive; }
    bool IsShortTransfer() const override { return _isShortTransfer; }
    Event<CargoPtr>& FinishWithCargo() override { return _finishWithCargo; }

private:
    CargoTransferModel _model;
    bool _isActive = false;
    bool _isShortTransfer = false;
    Event<CargoPtr> _finishWithCargo;
};

} // namespace

void CargoTransferComposition::Compose() {
    Bind<ICargoTransferController>().To<CargoTransferController>();
}

} // namespace quayvale::cargo
