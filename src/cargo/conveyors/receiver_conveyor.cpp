/*
 * Runs the intakes of one segment, from taking a piece of cargo to letting it go. Initialize
 * builds a model for each saved state and subscribes to it, so it has to come before Update.
 * TryReceive starts a consumption process and raises CargoReceived, which the controller turns
 * into a reward at once. Update then advances the processes, and a piece that has gone all the way
 * in leaves its model and is announced through FinishedWithCargo. Levels feed in through
 * MachineUpgrades, which supplies the duration, the spacing and the look.
 */
#include "cargo/conveyors/receiver_conveyor.h"

#include "cargo/conveyors/conveyor_compositions.h"
#include "cargo/conveyors/conveyor_configurations.h"
#include "cargo/conveyors/conveyor_signals.h"
#include "cargo/core/machine_upgrades.h"
#include "cargo/rewards/cargo_rewards.h"
#include "cargo/rewards/reward_signals.h"
#include "engine/core/log.h"
#include "engine/core/owned_list.h"
#include "state/boosters/booster_controller.h"
#include "state/model/entity_states.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

using state::DragType;

/// One intake, with the cargo that it is drawing in. Only its level is saved.
class CargoReceiverConveyorModel final : public ICargoReceiverConveyorModel {
public:
    // The configuration and the boosters are kept by reference, so both must outlive the model.
    // The index is copied from the saved state, which must therefore hold its final value before
    // this runs.
    CargoReceiverConveyorModel(state::CargoReceiverConveyorState& saved,
                               const CargoReceiverConfiguration& configuration, state::IOfferFactory& offerFactory,
                               const state::IBoosterController& boosters)
        : _index(saved.Index), _configuration(configuration), _boosters(boosters), _offerFactory(offerFactory),
          _upgrades(saved.LevelState, configuration.CargoReceiverIndexCollection,
                    configuration.CargoReceiverUpgradeCost, _offerFactory) {
        // The tag counts from one: index 0 gives "CargoReceiverConveyor1".
        _offerFactory.AddMetaInformation(fmt::format("CargoReceiverConveyor{}", _index + 1));
        _upgrades.AddStat("DurationProcess", configuration.CargoReceiverConsumptionDuration);
        _upgrades.OfferNextLevel();
    }

    /// Answers the cargo that has gone all the way in: one at a time, and of several the newest.
    CargoPtr Consume(float deltaTime) {
        auto finished = _processes.end();
        // The loop does not stop at a finished process, because the ones after it must advance
        // too. With a duration of 4 seconds, a step of 0.1 adds 0.025 to each. If two finish in
        // one step, the later one is returned and the earlier one stays in the list for the next
        // call.
        for (auto process = _processes.begin(); process != _processes.end(); ++process) {
            process->Progress += deltaTime / ConsumptionDuration();
            if (process->IsFinished()) {
                finished = process;
            }
        }
        if (finished == _processes.end()) {
            return nullptr;
        }
        // The cargo is moved out first, since erasing the process would drop its pointer. Its
        // holder is not changed here.
        CargoPtr cargo = std::move(finished->CargoModel);
        _processes.erase(finished);
        return cargo;
    }

    bool CanReceiveCargo(const CargoPtr& cargo, DragType /*dragType*/) const override {
        // An active rainbow booster lifts the type check alone; the checks below still apply.
        if (cargo->CargoType() != AcceptsCargoType() &&
            state::FirstActiveBooster(_boosters, state::BoosterType::RainbowBooster) == nullptr) {
            return false;
        }
        using enum CargoTransferTypes;
        // TryReceive appends this station to the cargo, so a piece that was taken once is refused
        // by every intake of this kind from then on.
        if (cargo->HasPassed(CargoReceiverConveyor) || cargo->HasPassed(CargoStorage) ||
            cargo->HasPassed(CargoProviderConveyor)) {
            return false;
        }
        // All processes advance at the same rate, so the newest is the least advanced and the one
        // to keep clear of. The comparison is strict: with a requirement of 0.25 and a duration of
        // 4 seconds, the next piece has to wait slightly more than 1 second.
        return _processes.empty() || _processes.back().Progress > ConsumptionRequiredBeforeCanReceive();
    }

    bool TryReceive(const CargoPtr& cargo, DragType dragType) override {
        if (!CanReceiveCargo(cargo, dragType)) {
            return false;
        }
        // The process, the passed station and the holder are all in place before the event is
        // raised, so listeners see the cargo as already received.
        _processes.emplace_back(cargo);
        cargo->CargoTransfers().push_back(CargoTransferTypes::CargoReceiverConveyor);
        cargo->AssignHolder(this);
        CargoReceived().Raise(cargo, dragType);
        return true;
    }

    CargoList Cargo() const override {
        CargoList cargo;
        std::ranges::transform(_processes, std::back_inserter(cargo), &CargoConsumptionProcess::CargoModel);
        return cargo;
    }

    const std::string& AcceptsCargoType() const override {
        // Chosen by the place in the row, so an upgrade does not change the accepted type.
        return state::RowOrLast(_configuration.CargoReceiverReceivableTypes, _index);
    }

    float ConsumptionRequiredBeforeCanReceive() const override {
        return _upgrades.Current(_configuration.CargoReceiverConsumptionBeforeNext);
    }

    float ConsumptionDuration() const override {
        // Read again on every step, while progress is stored as a fraction. If an upgrade cuts 4
        // seconds to 2, a piece that is half way in needs 1 more second.
        return _upgrades.Current(_configuration.CargoReceiverConsumptionDuration);
    }

    int Index() const override { return _index; }
    int VariantIndex() const override { return _upgrades.Current(_configuration.CargoReceiverModelVariant); }
    std::span<const CargoConsumptionProcess> ConsumptionProcesses() const override { return _processes; }
    playfield::EntityLevelModel& LevelModel() override { return _upgrades.LevelModel(); }
    economy::IUpgradableEntity& UpgradableData() override { return _card; }

    state::OfferList Offers() const override { return {_upgrades.Offer()}; }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

private:
    int _index;
    const CargoReceiverConfiguration& _configuration;
    const state::IBoosterController& _boosters;
    // Must stay declared before the upgrades, which are constructed with it; the card in turn
    // needs the upgrades.
    state::OfferFactoryDecorator _offerFactory;
    MachineUpgrades _upgrades;
    MachineCard _card{"CargoReceiver", _upgrades};
    // Oldest first. Pieces are added at the back and erasing keeps the order, so the back is the
    // newest.
    std::vector<CargoConsumptionProcess> _processes;
    Event<> _offerCreated;
};

/// Runs a segment's intakes and pays for what they take.
class CargoReceiverConveyorController final : public ICargoReceiverController, public Injectable {
public:
    void Initialize(state::CargoReceiverConveyorStateCollection& states,
                    const CargoReceiverConfiguration& configuration, state::IOfferFactory& offerFactory) override {
        const int count = std::max(configuration.CargoReceiverModelCount, 0);
        // Logs each surplus entry by its number counted from one, last first: 5 saved states with
        // 3 configured report 5 and 4. A negative configured count is treated as 0.
        for (auto surplus = std::ssize(states.States); surplus > count; --surplus) {
            Log::Error(
                "CargoReceiverConveyorController: Phase {} removed, because it exceeds expected entity count {}. "
                "Shouldn't happen normally.",
                surplus, count);
        }
        // Drops the surplus, or adds default states when fewer were saved than are configured.
        states.States.resize(count);

        for (state::CargoReceiverConveyorState& saved : states.States) {
            // Overwrites the saved index with the position in the row. This must precede the
            // construction of the model, which copies it.
            saved.Index = _models.Count();
            Adopt(_models.Emplace(saved, configuration, offerFactory, *_boosters));
        }
    }

    void Update(float deltaTime) override {
        for (const auto& model : _models) {
            // A model gives up at most one piece in each update, and that piece has left its list
            // before listeners hear of it.
            if (const CargoPtr cargo = model->Consume(deltaTime)) {
                _finishedWithCargo.Raise(cargo);
            }
        }
    }

    void SetIsUnlocked(bool isUnlocked) override {
        // The new value is stored before the event goes out, so a listener that asks IsUnlocked
        // gets the new answer. Setting the same value again raises nothing.
        if (std::exchange(_isUnlocked, isUnlocked) != isUnlocked) {
            _unlockStateChanged.Raise(isUnlocked);
        }
    }

    bool IsUnlocked() const override { return _isUnlocked; }
    std::span<ICargoReceiverConveyorModel* const> Models() const override { return _models.Items(); }
    const std::vector<std::string>& ReceivableCargoTypes() const override { return _receivableTypes; }
    Event<CargoPtr>& FinishedWithCargo() override { return _finishedWithCargo; }
    Event<bool>& UnlockStateChanged() override { return _unlockStateChanged; }

    state::OfferList Offers() const override { return _offers->Offers(); }
    state::OfferList AllRegistredOffers() const override { return _offers->AllRegistredOffers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

private:
    void Adopt(CargoReceiverConveyorModel& model) {
        model.CargoReceived().Subscribe(this, &CargoReceiverConveyorController::Reward);
        model.LevelModel().LevelChanged().Subscribe(this, [this] { _upgraded->Dispatch(); });
        _offers->Add(model);
        // Several intakes may accept the same type, so it is listed at its first appearance and
        // skipped afterwards.
        if (std::ranges::count(_receivableTypes, model.AcceptsCargoType()) == 0) {
            _receivableTypes.push_back(model.AcceptsCargoType());
        }
    }

    void Reward(const CargoPtr& cargo, DragType dragType) { _rewardCargo->Dispatch(cargo, RewardContextOf(dragType)); }

    Inject<state::IOfferProviderComposite> _offers{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<RewardCargoSignal> _rewardCargo{this};
    Inject<ConveyorUpgradedSignal> _upgraded{this};

    OwnedList<CargoReceiverConveyorModel, ICargoReceiverConveyorModel> _models;
    std::vector<std::string> _receivableTypes;
    bool _isUnlocked = false;
    Event<CargoPtr> _finishedWithCargo;
    Event<bool> _unlockStateChanged;
    Event<> _offerCreated;
};

} // namespace

void CargoReceiverComposition::Compose() {
    Bind<ICargoReceiverController>().To<CargoReceiverConveyorController>();
}

} // namespace quayvale::cargo
