/*
 * Runs the trains that collect cargo at their tracks and pay for it as they depart. A piece taken
 * by a wagon goes through the model, which adds its bonuses, and then to the controller, which
 * signals the rewards due at once. The rest is paid by a command during the departure, while the
 * cargo is still in the wagons. For each train, Update therefore adds time, pays and only then
 * advances the phase, since leaving the departure clears the wagons.
 */
#include "playfield/vehicles/train_vehicle.h"

#include "cargo/rewards/reward_signals.h"
#include "economy/reputation/companies.h"
#include "playfield/vehicles/fleet.h"
#include "playfield/vehicles/train_slot.h"
#include "playfield/vehicles/vehicle_compositions.h"
#include "playfield/vehicles/vehicle_mediators.h"
#include "playfield/vehicles/vehicle_model.h"
#include "state/currency/currency_controller.h"

namespace quayvale::playfield {
namespace {

using state::DeliveryPhase;
using state::DragType;

// A train pays this far into its departure, and earlier by the second figure for each wagon: while it is still in view.
constexpr float PaymentTime = 0.8f;
constexpr float PaymentLeadPerWagon = 0.1f;

// Adds the company's reputation to a train's upgrade card. Every answer is derived from the reward
// table and the current level, so nothing here needs updating after an upgrade.
class TrainUpgradableEntity final : public VehicleUpgradableEntity {
public:
    TrainUpgradableEntity(IVehicleModel& train, const TrainVehicleConfiguration& configuration, std::string companyType)
        : VehicleUpgradableEntity(train, configuration, "Train", "Capacity"),
          _reputationRewards(configuration.TrainReputationReward), _companyType(std::move(companyType)) {}

    // The table needs an entry for every level that can be reached, as `at` throws beyond its end.
    bool IsCompanyStickerShown() const override { return _reputationRewards.at(LevelModel().CurrentIndex()) > 0; }
    std::string CompanyType() const override { return _companyType; }
    bool HasReputationActivation() const override { return true; }

    int ReputationActivationLevelIndex() const override {
        // Finds the first level with a reward above zero: rewards 0, 0, 5, 8 give index 2. If all
        // four are zero the search ends at 4, and the minimum below brings that back to the last
        // level, 3.
        const auto first = std::ranges::find_if(_reputationRewards, [](std::int64_t reward) { return reward > 0; });
        return std::min(static_cast<int>(first - _reputationRewards.begin()), LevelModel().MaxIndex());
    }

    bool HasReachedReputationActivation() const override {
        return LevelModel().CurrentIndex() >= ReputationActivationLevelIndex();
    }

private:
    // Refers to the vector inside the configuration, which must outlive this card.
    const std::vector<std::int64_t>& _reputationRewards;
    std::string _companyType;
};

class TrainVehicleModel final : public VehicleModel, public ITrainVehicleModel {
public:
    TrainVehicleModel(state::TrainVehicleState& saved, const TrainVehicleConfiguration& configuration,
                      IVehicleSlotModel& track, const economy::CompanyConfiguration& company,
                      state::IOfferFactory& offerFactory, state::IBoosterController& boosterController)
        : VehicleModel(saved, configuration, track, offerFactory, "TrainVehicle"), _configuration(configuration),
          _company(company), _card(*this, configuration, company.TypeCode),
          _wagons(configuration, company.ReceivingCargoType, boosterController,
                  [this](DragType /*dragType*/) { return IsArrivingOrParked(); }) {
        _wagons.CargoReceived().Subscribe(this, &TrainVehicleModel::AddCargoReward);
        // As the wagons are built after the base class, the first fit to the saved level is made
        // here.
        FitHoldToLevel();
    }

    using VehicleModel::Delivery;

    economy::IUpgradableEntity& UpgradableData() override { return _card; }
    const std::vector<std::unique_ptr<TrainSlot>>& TrolleySlots() const override { return _wagons.CargoSlots(); }
    cargo::TrainCargoHolder& CargoHolder() override { return _wagons; }
    const economy::CompanyConfiguration& CompanyConfiguration() const override { return _company; }
    bool IsReputationRewardable() const override { return _card.IsCompanyStickerShown(); }

    state::Currency CompanyReward() const override {
        return {_company.ReputationCode, _configuration.TrainReputationReward.at(Row())};
    }

    bool IsArrivingOrParked() const override {
        return DeliveryModel().Phase() == DeliveryPhase::Arriving || DeliveryModel().Phase() == DeliveryPhase::Parked;
    }

    bool CanReceiveCargo(const cargo::CargoPtr& cargo, DragType dragType) const override {
        // Only automatic loading is tied to the parked phase here. For other drags the wagons were
        // given IsArrivingOrParked as their own condition when they were built.
        const bool isInReach = dragType != DragType::Automatic || DeliveryModel().Phase() == DeliveryPhase::Parked;
        return isInReach && _wagons.CanReceive(cargo);
    }

    bool TryReceive(const cargo::CargoPtr& cargo, DragType dragType) override {
        return CanReceiveCargo(cargo, dragType) && _wagons.TryAddCargo(cargo, dragType);
    }

    /// The coming or present departure is still to be paid.
    bool IsUnRewarded = false;

private:
    void FitHoldToLevel() override {
        // The level's row is selected first, so that the capacity update which follows works from
        // the new row.
        _wagons.SetActiveConfigurationIndex(Row());
        _wagons.UpdateHoldersCapacity();
    }

    std::vector<state::Currency> IdleIncomeAt(int row) const override {
        // Both entries are read from the same row, so the two tables must each cover every level.
        return {_configuration.IdleCurrency.at(row),
                {_company.ReputationCode, _configuration.IdleReputationValue.at(row)}};
    }

    // Both additions come before the event is raised. The controller's handler passes a manually
    // dragged piece on to be rewarded at once, so its manual bonus must already be on it.
    void AddCargoReward(const cargo::CargoPtr& cargo, DragType dragType) {
        if (dragType == DragType::Manual) {
            cargo->AddValue({_configuration.CargoManualDragReward, state::ValueModifierContext::ManualDragBonus});
        }
        cargo->AddValue(VehicleBonus());
        CargoReceived().Raise(cargo, dragType);
    }

    const TrainVehicleConfiguration& _configuration;
    // A copy, unlike the configuration above, so the model does not depend on how long the
    // provider keeps its own.
    economy::CompanyConfiguration _company;
    TrainUpgradableEntity _card;
    cargo::TrainCargoHolder _wagons;
};

class TrainVehicleController final
    : public Fleet<ITrainVehicleController, ITrainVehicleModel, TrainVehicleModel, state::TrainVehicleState> {
public:
    void Initialize(state::TrainVehicleStateCollection& states, IVehicleSlotProvider& slotProvider,
                    const TrainVehicleConfiguration& configuration, int segmentIndex,
                    state::IOfferFactory& offerFactory) override {
        _configuration = &configuration;
        _segmentIndex = segmentIndex;
        _offerFactory = &offerFactory;
        // Has to precede Muster, since CreateVehicle looks up the company of its track, and has to
        // follow the assignments above, since it reads the configuration and the segment index.
        AssignCompanies();
        Muster(states, slotProvider);
    }

    void Update(float deltaTime) override {
        for (const auto& train : Vehicles()) {
            // With this order, a time step long enough to finish a whole departure still pays:
            // PayIfDue sees the completed time before AdvanceIfDue clears the wagons and changes
            // the phase.
            train->Delivery().AddTime(deltaTime);
            PayIfDue(*train);
            AdvanceIfDue(*train);
        }
        CheckProgression();
    }

    const std::vector<cargo::ICargoReceiver*>& Receivers() const override { return _receivers; }
    bool TryRemoveCargo(DragType /*dragType*/, const cargo::CargoPtr& /*cargo*/) override { return false; }

    cargo::CargoCounts CountCargoSlotsTypes() const override {
        cargo::CargoCounts counts;
        for (const auto& train : Vehicles()) {
            for (const auto& wagon : train->TrolleySlots()) {
                // Loaded wagons are not counted, so a type without a free wagon is missing from
                // the result instead of being zero. Two empty wagons for A and a loaded one for B
                // give just A 2.
                if (wagon->IsEmpty() && !wagon->AcceptedColor().empty()) {
                    ++counts[wagon->AcceptedColor()];
                }
            }
        }
        return counts;
    }

private:
    void CreateVehicle(state::TrainVehicleState& saved, IVehicleSlotModel& track, bool /*isJustBought*/) override {
        // The saved slot index counts tracks from zero, and `at` throws if the configuration names
        // fewer tracks.
        const economy::CompanyConfiguration& company = *_trackCompanies.at(saved.SlotIndex);
        TrainVehicleModel& train = Enlist(std::make_unique<TrainVehicleModel>(saved, *_configuration, track, company,
                                                                              *_offerFactory, *_boosterController));
        // The list holds plain pointers to trains that the fleet owns, so an entry is valid only
        // as long as its train.
        _receivers.push_back(&train);
        train.CargoReceived().Subscribe(this, [this, &train](const cargo::CargoPtr& cargo, DragType dragType) {
            OnCargoReceived(train, cargo, dragType);
        });
        // Dispatched last, when the train is already among the receivers and its cargo events are
        // being handled.
        _trainCreated->Dispatch(&train, _segmentIndex);
    }

    /// A track whose company the sheet does not know takes one that no track of the station names, so that a slip in
    /// the sheet never leaves a company without a train to fill.
    void AssignCompanies() {
        const std::vector<std::string>& named = _configuration->CompanyTypes;
        const std::vector<economy::CompanyConfiguration>& companies = _companies->Companies();
        // The companies that no track names, in the provider's order. These are pointers into the
        // provider's list, which must therefore stay in place while the trains are being created.
        std::vector<const economy::CompanyConfiguration*> unnamed;
        for (const economy::CompanyConfiguration& company : companies) {
            if (std::ranges::find(named, company.TypeCode) == named.end()) {
                unnamed.push_back(&company);
            }
        }
        _trackCompanies.clear();
        for (std::size_t track = 0; track < named.size(); ++track) {
            const bool isKnown =
                std::ranges::find(companies, named[track], &economy::CompanyConfiguration::TypeCode) != companies.end();
            // With companies A, B and C and tracks named A, X and C, only B is unnamed, so X gets
            // B. Once no unnamed company is left, an unknown name goes to the provider's own
            // lookup.
            if (isKnown || unnamed.empty()) {
                _trackCompanies.push_back(&_companies->GetConfiguration(named[track]));
                continue;
            }
            Log::Error("TrainVehicleController: No company has the type {} of track {} of segment {}, so it takes {}.",
                       named[track], track + 1, _segmentIndex, unnamed.front()->TypeCode);
            _trackCompanies.push_back(unnamed.front());
            // Each spare company is given out once, so two unknown tracks get different ones. It
            // is erased only now because the log and the assignment above still read it.
            unnamed.erase(unnamed.begin());
        }
    }

    void OnCargoReceived(TrainVehicleModel& train, const cargo::CargoPtr& cargo, DragType dragType) {
        // The manual bonus is signalled on receipt, whereas the automatic reward for the cargo
        // waits for the departure.
        if (dragType == DragType::Manual) {
            _rewardManualBonus->Dispatch(cargo, state::CurrencySourceContext::CargoTransferManual);
        }
        if (train.IsReputationRewardable()) {
            _trainReceivedCargo->Dispatch(&train, cargo, dragType);
        }
    }

    void PayIfDue(TrainVehicleModel& train) {
        const DeliveryModel& delivery = train.DeliveryModel();
        if (delivery.Phase() != DeliveryPhase::Departure) {
            // Every phase but the departure arms the payment again, so each departure pays once.
            // The flag starts out false, so a train created in the middle of a departure is not
            // paid for that one.
            train.IsUnRewarded = true;
            return;
        }
        // A departure that takes no time has no normalised time either, and must still pay.
        const float due = PaymentTime - PaymentLeadPerWagon * static_cast<float>(train.CargoHolder().Capacity());
        // Three wagons make it due past 0.8 - 0.3 = 0.5 of the departure. With nine the result is
        // below zero, and payment follows on the first update of the departure.
        if ((delivery.PhaseNormalizedTime() > due || delivery.TimeCompleted()) && train.IsUnRewarded) {
            // Cleared before the signal goes out, so nothing set off by the payment can lead to a
            // second one.
            train.IsUnRewarded = false;
            _rewardTrain->Dispatch(&train);
        }
    }

    static void AdvanceIfDue(TrainVehicleModel& train) {
        DeliveryModel& delivery = train.Delivery();
        const bool isParked = delivery.Phase() == DeliveryPhase::Parked;
        // A parked train waits for full wagons, however long that takes, and any other phase waits
        // for its time to run out.
        if (isParked ? !train.CargoHolder().IsFull() : !delivery.TimeCompleted()) {
            return;
        }
        if (delivery.Phase() == DeliveryPhase::Departure) {
            // The cargo stays aboard for the whole departure and is destroyed at its end, which
            // leaves the wagons empty for the next arrival.
            train.CargoHolder().ClearSlots();
        }
        delivery.AdvancePhase();
    }

    Inject<economy::ICompanyConfigurationProvider> _companies{this};
    Inject<state::IBoosterController> _boosterController{this};
    Inject<TrainVehicleModelCreatedSignal> _trainCreated{this};
    Inject<TrainVehicleModelReceivedCargoSignal> _trainReceivedCargo{this};
    Inject<cargo::RewardCargoManualOnlySignal> _rewardManualBonus{this};
    Inject<RewardTrainVehicleSignal> _rewardTrain{this};

    const TrainVehicleConfiguration* _configuration = nullptr;
    std::vector<const economy::CompanyConfiguration*> _trackCompanies;
    state::IOfferFactory* _offerFactory = nullptr;
    std::vector<cargo::ICargoReceiver*> _receivers;
    int _segmentIndex = 0;
};

/// Pays a departure: the company's reputation, which no booster raises, and the cargo, which then rides on worthless.
/// The balances are shown once, when all is paid.
class RewardTrainVehicleCommand final : public Command {
public:
    void Execute() override {
        ITrainVehicleModel* train = Payload<ITrainVehicleModel*>();
        const state::Currency reputation = train->CompanyReward();
        {
            // The inner block ends the run before `_trainRewarded` is dispatched, so its listeners
            // come after all credits have been made.
            const state::CurrencyRun credits(*_currencyController);
            // A level without a reputation reward adds no currency, but the signal below is still
            // sent, with a value of zero.
            if (reputation.Value > 0) {
                _currencyController->AddCurrency(reputation, state::CurrencySourceContext::TrainReward);
            }
            for (const cargo::CargoPtr& cargo : train->CargoHolder().Cargo()) {
                _rewardCargo->Dispatch(cargo, state::CurrencySourceContext::CargoTransferAutomatic);
                // The rewards are cleared after the dispatch that pays them. The cargo remains in
                // its wagon until the departure ends, and without this it would still carry
                // rewards already paid.
                cargo->ClearRewardList();
            }
        }
        _trainRewarded->Dispatch(train, reputation);
    }

private:
    Inject<state::ICurrencyController> _currencyController{this};
    Inject<cargo::RewardCargoSignal> _rewardCargo{this};
    Inject<TrainRewardedSignal> _trainRewarded{this};
};

} // namespace

void TrainVehicleComposition::Compose() {
    Bind<ITrainVehicleController>().To<TrainVehicleController>();
    Bind<TrainVehicleMediator>();
    // PayIfDue only dispatches the signal. This binding is what leads it to the command, and
    // without it trains would leave unpaid.
    BindCommand<RewardTrainVehicleSignal>().To<RewardTrainVehicleCommand>();
}

} // namespace quayvale::playfield
