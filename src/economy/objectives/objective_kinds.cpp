/*
 * Implements the four kinds of objective and binds each under its `ObjectiveType`. A shared base
 * stores the configuration and the saved state, then calls the kind's `Start`, which connects it
 * to signals or offers and completes it at once if the goal is already met. From then on events
 * drive it: deliveries, balance changes or purchases lead to a new look at the goal and, once, to
 * `Achieved`. The cargo kind counts in the saved state, while the others work out their figures
 * from balances and offers at each start.
 */
#include "economy/objectives/objective_kinds.h"

#include "cargo/core/cargo_signals.h"
#include "economy/objectives/objectives.h"
#include "framework/mvc/instance_provider.h"
#include "state/config/objective_configuration.h"
#include "state/currency/currency_controller.h"
#include "state/currency/currency_signals.h"
#include "state/model/feature_states.h"
#include "state/offers/offer.h"
#include "state/offers/offer_provider.h"

namespace quayvale::economy {

namespace {

/// What all kinds share. Raising `Achieved` may drop the last other owner, so an objective does nothing after it.
class Objective : public IObjective, public Injectable, public std::enable_shared_from_this<Objective> {
public:
    void Initialize(const state::ObjectiveConfiguration& configuration,
                    std::shared_ptr<state::ObjectiveState> savedState) final {
        _configuration = configuration;
        _state = std::move(savedState);
        // Runs last, because every kind reads the configuration here, and the cargo kind the state
        // too. The goal may be met inside this call, so whoever waits for `Achieved` should
        // subscribe beforehand or ask `IsAchieved` afterwards.
        Start();
    }

    const state::ObjectiveConfiguration& Configuration() const final { return _configuration; }
    state::ObjectiveState& State() const final { return *_state; }
    std::int64_t TargetValue() const override { return _configuration.TargetValue; }
    bool IsAchieved() const final { return _isAchieved; }
    Event<std::shared_ptr<IObjective>>& Achieved() final { return _achieved; }
    Event<std::shared_ptr<IObjective>>& ProgressionChanged() final { return _progressionChanged; }

protected:
    // `shared_from_this` throws unless a `shared_ptr` already owns the objective, so neither this
    // nor `Complete` may run from a constructor.
    void AnnounceProgress() { _progressionChanged.Raise(shared_from_this()); }

    void Complete() {
        // The flag is set before the event goes out, so listeners already see `IsAchieved` as
        // true, and a second call, even from inside a listener, raises nothing.
        if (!std::exchange(_isAchieved, true)) {
            _achieved.Raise(shared_from_this());
        }
    }

private:
    virtual void Start() = 0;

    state::ObjectiveConfiguration _configuration;
    std::shared_ptr<state::ObjectiveState> _state;
    Event<std::shared_ptr<IObjective>> _achieved;
    Event<std::shared_ptr<IObjective>> _progressionChanged;
    bool _isAchieved = false;
};

/// Counts deliveries, in every location. It is the only kind whose progress is saved.
class CargoObjective final : public Objective {
public:
    std::int64_t CurrentValue() const override { return State().CurrentValue; }

private:
    void Start() override {
        // Listening starts before the check, because completing may release this object and no
        // member may be touched afterwards. A saved count of 20 with a target of 20 completes here
        // without another delivery.
        _delivered->AddListener(this, &CargoObjective::OnDelivered);
        CompleteIfEnough();
    }

    void OnDelivered(const std::string& cargoType, cargo::CargoTransferTypes station, state::DragType dragType) {
        const state::ObjectiveConfiguration& goal = Configuration();
        // `None` in the goal accepts every way of moving the cargo; any other value must match
        // exactly.
        const bool isMovedAsAsked = goal.CargoDragType == state::DragType::None || goal.CargoDragType == dragType;
        // An achieved objective can keep running until it is claimed, so without the first test
        // its saved count would climb past the target.
        if (IsAchieved() || !Contains(cargoType, goal.CargoType) || !Counts(station) || !isMovedAsAsked) {
            return;
        }
        ++State().CurrentValue;
        // Progress goes out before the check, since nothing may follow `Complete`. With 4 of 5
        // delivered, the next one announces 5 and then achieves the goal.
        AnnounceProgress();
        CompleteIfEnough();
    }

    bool Counts(cargo::CargoTransferTypes station) const {
        using enum cargo::CargoTransferTypes;
        switch (Configuration().SegmentType) {
        case state::SegmentType::Trucks:
        case state::SegmentType::Harbor: return station == SpecialSpot || station == CargoReceiverConveyor;
        case state::SegmentType::Trains: return station == TrainReceiver;
        case state::SegmentType::LogisticsCentre:
            return station == ProducingPlatform || station == CargoTransferConveyor;
        // A segment without a case counts no delivery, so such an objective stays at its saved
        // count.
        default: return false;
        }
    }

    void CompleteIfEnough() {
        if (CurrentValue() >= TargetValue()) {
            Complete();
        }
    }

    Inject<cargo::CargoReceivedSuccessfullySignal> _delivered{this};
};

/// Waits for a balance. If the money is spent before the reward is claimed, a restart finds it running again.
class CurrencyObjective final : public Objective {
public:
    std::int64_t CurrentValue() const override { return _balance; }
    // The amount comes with the currency, not from the general target value, which a currency row
    // need not fill.
    std::int64_t TargetValue() const override { return Configuration().TargetCurrency.Value; }

private:
    void Start() override {
        _currencyChanged->AddListener(this, &CurrencyObjective::Check);
        Check();
    }

    void Check() {
        // Once achieved, the balance is frozen. With a goal of 500 reached at 520, spending 300
        // afterwards still leaves 520 as the current value.
        if (IsAchieved()) {
            return;
        }
        // Stored before either event is raised, so that a listener asking for `CurrentValue` gets
        // the new balance.
        _balance = _currencies->Balance(Configuration().TargetCurrency.Code);
        if (_balance >= TargetValue()) {
            Complete();
        } else {
            AnnounceProgress();
        }
    }

    Inject<state::ICurrencyController> _currencies{this};
    Inject<state::CurrencyStateChangedSignal> _currencyChanged{this};
    std::int64_t _balance = 0;
};

/// Waits for one thing to be bought, and measures the balance against its price. What is not for sale counts as bought.
class UnlockEntityObjective final : public Objective {
public:
    std::int64_t CurrentValue() const override {
        // The purchase itself spends the money, so the achieved objective reports its price
        // instead. With a price of 300 and a balance of 350 it shows 350 before the purchase, and
        // 300 rather than 50 after it.
        return IsAchieved() ? TargetValue() : _currencies->Balance(_price.Code);
    }

    std::int64_t TargetValue() const override { return _price.Value; }

private:
    void Start() override {
        // The first offer of that name: the search stops there.
        std::shared_ptr<state::IOffer> target;
        _offers->VisitRegistredOffers([&](const std::shared_ptr<state::IOffer>& offer) {
            target = Contains(offer->GetMetaInformation(), Configuration().TargetEntityCode) ? offer : nullptr;
            return target != nullptr;
        });
        // No offer of that name, an offer that is no longer actual, or one that is not an unlock
        // all complete the objective at once. `_price` then stays at the fallback currency.
        if (target == nullptr || !target->IsActual() || !Contains(target->GetMetaInformation(), "Unlock")) {
            Complete();
            return;
        }
        state::IOffer& offer = *target;
        // Only the first required currency is measured. An offer that lists none keeps the
        // fallback as its price.
        if (!offer.RequiredCurrencies().empty()) {
            _price = offer.RequiredCurrencies().front();
        }
        // The purchase is what achieves this goal; having enough money does not.
        offer.SuccessfulPurchase().Subscribe(this, &UnlockEntityObjective::Complete);
    }

    Inject<state::IOfferProviderComposite> _offers{this, state::MainOfferProviderComposite};
    Inject<state::ICurrencyController> _currencies{this};
    state::Currency _price = state::Currency::FallbackCurrency();
};

/// The number in a part of an offer's name, such as "Major3".
std::optional<std::int64_t> LevelIn(std::string_view part) {
    // Without a digit the search returns `npos`, which `substr` would reject with an exception, so
    // the start is limited to the length and an empty text is parsed. "Major3" is cut at 5, which
    // leaves "3".
    return ParseInteger(part.substr(std::min(part.find_first_of("0123456789"), part.size())));
}

/// Waits until every matching entity has a level, which it reads from the names of their offers. A lane that has not
/// been bought counts as a vehicle below the level.
class UpgradeEntitiesObjective final : public Objective {
public:
    // The configured amount only sets the scale: with a target of 4 and one entity below the level
    // this gives 3. Completion depends on none being below, not on this value.
    std::int64_t CurrentValue() const override { return TargetValue() - _entitiesBelowLevel; }

private:
    void Start() override { Evaluate(); }

    void Evaluate() {
        if (IsAchieved()) {
            return;
        }
        const std::string& code = Configuration().TargetEntityCode;
        // Lanes still for sale bear the slot's name instead of the vehicle's. A code with neither
        // word stays as it is, and the second comparison then adds nothing.
        const std::string slotCode =
            ReplaceAll(ReplaceAll(code, "TrainVehicle", "VehicleSlot"), "TruckVehicle", "VehicleSlot");
        // Each run counts from zero, since a purchase may change which offers are actual and what
        // their names say.
        _entitiesBelowLevel = 0;
        _offers->VisitRegistredOffers([&](const std::shared_ptr<state::IOffer>& offer) {
            const std::string name = offer->GetMetaInformation();
            if (offer->IsActual() && (Contains(name, code) || Contains(name, slotCode))) {
                _entitiesBelowLevel += IsBelowLevel(name) ? 1 : 0;
                Follow(*offer);
            }
            // Unlike the search for a single offer, this visit has to see them all, so it never
            // asks to stop.
            return false;
        });
        // Also true when no actual offer matches, so an objective with nothing left to upgrade
        // completes at once.
        if (_entitiesBelowLevel == 0) {
            Complete();
        }
    }

    void Follow(state::IOffer& offer) {
        // `Evaluate` meets the same offers again after each purchase. Without this test it would
        // subscribe once more each time and then run several times for one purchase.
        if (!offer.SuccessfulPurchase().Contains(MethodId(this, &UpgradeEntitiesObjective::Evaluate))) {
            offer.SuccessfulPurchase().Subscribe(this, &UpgradeEntitiesObjective::Evaluate);
        }
    }

    bool IsBelowLevel(std::string_view offerName) const {
        // Tested before "Unlock", so these names never hold the goal back, even while they are for
        // sale.
        if (Contains(offerName, "Drone") || Contains(offerName, "SpecialSlot")) {
            return false;
        }
        if (Contains(offerName, "Unlock")) {
            return true;
        }
        const std::vector<std::string_view> parts = Split(offerName, '.');
        // The level stands in the last two parts of the name. The size is tested first because
        // with a single part the unsigned subtraction would wrap around.
        const auto major = parts.size() > 1 ? LevelIn(parts[parts.size() - 2]) : std::nullopt;
        const auto minor = LevelIn(parts.back());
        const Ratio& goal = Configuration().TargetUpgradeLevel;
        // The pair is compared major first: 2 and 9 are below 3 and 1, while 3 and 1 are not below
        // themselves. A name that lacks either number does not count as below.
        return major && minor && std::tie(*major, *minor) < std::tie(goal.FirstValue, goal.SecondValue);
    }

    Inject<state::IOfferProviderComposite> _offers{this, state::MainOfferProviderComposite};
    int _entitiesBelowLevel = 0;
};

} // namespace

void BindObjectiveKinds(IInjectionBinder& binder) {
    using state::ObjectiveType;
    binder.Bind<IObjective>().To<CurrencyObjective>().ToName(ObjectiveType::Currency).CrossContext();
    binder.Bind<IObjective>().To<UnlockEntityObjective>().ToName(ObjectiveType::UnlockEntity).CrossContext();
    binder.Bind<IObjective>().To<UpgradeEntitiesObjective>().ToName(ObjectiveType::UpgradeEntity).CrossContext();
    binder.Bind<IObjective>().To<CargoObjective>().ToName(ObjectiveType::Cargo).CrossContext();
}

} // namespace quayvale::economy
