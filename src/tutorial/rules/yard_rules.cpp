/*
 * Decides when the steps of the yard are over. Most rules first check what the player already has
 * and complete at once if that is enough; otherwise they wait for a signal. Two rules run a
 * countdown and then want a tap, so they finish in Update. BindYardRules picks the rules that fit
 * the module.
 */
#include "cargo/conveyors/conveyor_signals.h"
#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/core/cargo_signals.h"
#include "cargo/cranes/crane.h"
#include "cargo/cranes/crane_signals.h"
#include "playfield/segments/segment_query.h"
#include "playfield/slots/vehicle_slot_signals.h"
#include "playfield/special_slots/special_slot.h"
#include "playfield/special_slots/special_slot_signals.h"
#include "playfield/vehicles/entity_level_model.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/vehicle_signals.h"
#include "state/currency/currency_controller.h"
#include "tutorial/core/countdown.h"
#include "tutorial/core/tutorial_signals.h"
#include "tutorial/rules/rule.h"

// The first chapter: from the first crate to the first crane.

namespace quayvale::tutorial {
namespace {

using std::ranges::any_of;

constexpr int ReadingSeconds = 2;

// Either level above zero counts: major 0 with minor 1 is upgraded, major 0 with minor 0 isn't.
// The parameter is generic because trucks and conveyors both go through it.
constexpr auto IsUpgraded = [](auto* entity) {
    return entity->LevelModel().MajorLevel() > 0 || entity->LevelModel().MinorLevel() > 0;
};

class CargoDragTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        // Three trucks show that the player is past both steps that use this rule; with one or two
        // it waits for a crate.
        if (Location().TruckVehicles().size() > 2) {
            Complete();
        } else {
            // An ordinary listener, because this rule can be enabled again inside the dispatch that completes it.
            _cargoPlaced->AddListener(this, &Rule::Complete);
        }
    }

    // A listener added with AddListener stays until it is removed, so without this the rule would
    // go on hearing crates in later steps.
    void OnDisabled() override { _cargoPlaced->RemoveListener(this, &Rule::Complete); }

private:
    Inject<cargo::CargoReceiveSucceedSignal> _cargoPlaced{this};
};

class LanePurchaseTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step step) override {
        const bool isThirdLane = step == Step::ThirdLanePurchase;
        // Trucks stand for bought lanes: two for the second lane, three for the third. ssize keeps
        // the comparison signed.
        const bool isBought = std::ssize(Location().TruckVehicles()) >= (isThirdLane ? 3 : 2);
        // CompleteNowOrOn has to stand first: it adds the listener for both steps, and with the
        // operands swapped the second lane's step would never listen. The objective is set only
        // while the third lane still has to be bought.
        if (CompleteNowOrOn(isBought, *_laneUnlocked) && isThirdLane) {
            StartObjective("objective_3");
        }
    }

private:
    Inject<playfield::VehicleSlotUnlockedSignal> _laneUnlocked{this};
};

class UpgradeTruckTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        CompleteNowOrOn(any_of(Location().TruckVehicles(), IsUpgraded), *_upgraded);
    }

private:
    Inject<playfield::VehicleUpgradedSignal> _upgraded{this};
};

class ConveyorUpgradeTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        CompleteNowOrOn(any_of(Location().ReceiverConveyors(), IsUpgraded), *_upgraded);
    }

private:
    Inject<cargo::ConveyorUpgradedSignal> _upgraded{this};
};

class SpecialTruckTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        const auto isBought = [](const playfield::ISpecialSlotController* controller) {
            return any_of(controller->Models(), &playfield::ISpecialSlotModel::IsUnlocked);
        };
        if (CompleteNowOrOn(any_of(Location().SpecialTrucks(), isBought), *_unlocked)) {
            StartObjective("objective_4");
        }
    }

private:
    Inject<playfield::SpecialSlotUnlockedSignal> _unlocked{this};
};

/// A gem counts as proof that the player has delivered special cargo.
class SpecialCargoDragTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        // Asks whether one gem could be paid. A player with none left waits for the next drop of
        // special cargo, whatever they delivered before.
        CompleteNowOrOn(_currencies->CanDeductCurrency({{state::HardCurrencyCode, 1}}), *_dropped);
    }

private:
    Inject<playfield::SpecialCargoDroppedSignal> _dropped{this};
    Inject<state::ICurrencyController> _currencies{this};
};

// Check takes nothing from the signal and looks at all trucks again each time. An upgrade that
// leaves MajorLevel at 0 keeps the rule listening, which a one-time listener couldn't do.
class MajorLevelUpgradeTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        // Listening starts before the check. Should Complete disable the rule at once, OnDisabled
        // then finds the listener to remove; the other way round it would be added afterwards and
        // stay.
        _upgraded->AddListener(this, &MajorLevelUpgradeTutorialStateProcessor::Check);
        Check();
    }

    void OnDisabled() override { _upgraded->RemoveListener(this, &MajorLevelUpgradeTutorialStateProcessor::Check); }

private:
    void Check() {
        if (any_of(Location().TruckVehicles(), [](auto* truck) { return truck->LevelModel().MajorLevel() > 0; })) {
            Complete();
        }
    }

    Inject<playfield::VehicleUpgradedSignal> _upgraded{this};
};

class SpecialTruckBonusTimeStateProcessor final : public Rule {
public:
    void Update(float /*deltaTime*/) override {
        // Runs in every frame, so the step can end only if Start leaves a countdown that is
        // already running alone.
        _reading.Start(*_timers, ReadingSeconds);
        if (_reading.IsOverAndTapped()) {
            Complete();
        }
    }

    // Makes the countdown begin anew the next time the step is enabled.
    void OnDisabled() override { _reading.Reset(); }

private:
    Inject<shell::ITimerController> _timers{this};
    Countdown _reading;
};

class ProfitBoosterTutorialStateProcessor final : public Rule {
public:
    // Nothing is checked beforehand: a booster activated before this step doesn't count.
    void OnEnabled(Step /*step*/) override {
        _boosterActivated->AddOnce(this, &Rule::Complete);
        StartObjective("objective_2");
    }

private:
    Inject<TutorialBoosterActivatedSignal> _boosterActivated{this};
};

/// In module A the step goes on after the purchase, to explain idle earnings.
class BuyCraneTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        const auto isBought = [](const cargo::ICraneController* controller) {
            return any_of(controller->Models(), &cargo::ICraneModel::IsUnlock);
        };
        const bool hasCrane = any_of(Location().Cranes(), isBought);
        // In module A without a crane, the purchase only starts the countdown, and Update ends the
        // step after the tap. With a crane, or in module B, CompleteNowOrOn decides and the
        // countdown isn't started.
        if (IsModuleA() && !hasCrane) {
            _craneUnlocked->AddOnce(this, [this] { _reading.Start(*_timers, ReadingSeconds); });
        } else {
            CompleteNowOrOn(hasCrane, *_craneUnlocked);
        }
    }

    void Update(float /*deltaTime*/) override {
        if (_reading.IsOverAndTapped()) {
            Complete();
        }
    }

private:
    Inject<cargo::CraneUnlockedSignal> _craneUnlocked{this};
    Inject<shell::ITimerController> _timers{this};
    Countdown _reading;
};

} // namespace

void BindYardRules(IInjectionBinder& binder, TutorialModule module) {
    BindRule<CargoDragTutorialStateProcessor>(binder, Step::CargoDrag, Step::SecondLaneCargoDrag);
    BindRule<LanePurchaseTutorialStateProcessor>(binder, Step::LanePurchase);
    BindRule<UpgradeTruckTutorialStateProcessor>(binder, Step::TruckUpgrade);
    BindRule<ConveyorUpgradeTutorialStateProcessor>(binder, Step::ConveyorUpgrade);
    BindRule<LanePurchaseTutorialStateProcessor>(binder, Step::ThirdLanePurchase);
    BindRule<SpecialTruckTutorialStateProcessor>(binder, Step::SpecialTrucks);
    BindRule<SpecialCargoDragTutorialStateProcessor>(binder, Step::MarkedCargoDrag);
    if (module == TutorialModule::A) {
        BindRule<SpecialTruckBonusTimeStateProcessor>(binder, Step::SpecialTruckBonus);
    } else {
        BindRule<MajorLevelUpgradeTutorialStateProcessor>(binder, Step::MajorLevelUpgrade);
    }
    BindRule<ProfitBoosterTutorialStateProcessor>(binder, Step::ProfitBooster);
    BindRule<BuyCraneTutorialStateProcessor>(binder, Step::CranePurchase);
}

} // namespace quayvale::tutorial
