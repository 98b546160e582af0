/*
 * Decides when the steps at the logistics centre and the station are over, and binds these
 * decisions to their steps. A rule looks at the layout when its step is enabled and either
 * completes at once or waits for an event. Where a state is what counts, as with a packed
 * container or a loaded train, it looks again in every update instead. Rules store no progress, so
 * a step that is enabled again is judged anew.
 */
#include "cargo/conveyors/provider_conveyor.h"
#include "cargo/core/train_cargo_holder.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "cargo/production/producing_platform.h"
#include "cargo/rewards/reward_signals.h"
#include "playfield/segments/segment_query.h"
#include "playfield/segments/train_segment.h"
#include "playfield/slots/vehicle_slot.h"
#include "playfield/vehicles/entity_level_model.h"
#include "playfield/vehicles/train_vehicle.h"
#include "tutorial/rules/rule.h"

// The second chapter: the logistics centre and the station. A step whose segment the layout lacks is passed at once.

namespace quayvale::tutorial {
namespace {

using cargo::IProducingPlatformModel;
using std::ranges::any_of;

class UnlockLogisticCentreStateProcessor final : public Rule {
public:
    void OnEnabled(Step step) override {
        std::vector<IProducingPlatformModel*> platforms;
        for (const cargo::ILogisticsCentre* centre : Location().LogisticCentres()) {
            std::ranges::copy(centre->ProducingPlatformController().Models(), std::back_inserter(platforms));
        }
        const auto firstLocked = std::ranges::find_if_not(platforms, &IProducingPlatformModel::IsUnlocked);
        const auto unlocked = std::ranges::count_if(platforms, &IProducingPlatformModel::IsUnlocked);
        // LogisticUnlock needs one unlocked platform, the other step two. With one of three
        // unlocked, LogisticUnlock passes at once and LogisticNewSlot waits. If no platform is
        // left to unlock, or there is none at all, the step passes whatever the count, since there
        // is nothing to wait for.
        if (unlocked >= (step == Step::LogisticUnlock ? 1 : 2) || firstLocked == platforms.end()) {
            Complete();
            return;
        }
        (*firstLocked)->Unlocked().Subscribe(this, &Rule::Complete);
        StartObjective("objective_unlockLC");
        StartObjective("objective_UpgradeTruck1");
    }
};

/// Module A is content with one crate on a platform; module B waits for a whole container.
class LogisticCentreCargoDragTutorialStateProcessor final : public Rule {
public:
    // Module A reacts to the drop signal; module B gets no listener here and is judged in Update.
    void OnEnabled(Step /*step*/) override {
        if (IsModuleA()) {
            CompleteNowOrOn(Location().LogisticCentres().empty(), *_cargoDropped);
        }
    }

    void Update(float /*deltaTime*/) override {
        const auto& centres = Location().LogisticCentres();
        const auto isPacked = [](const IProducingPlatformModel* platform) {
            return platform->Phase() == cargo::ProducingPhase::Waiting;
        };
        // The test for an empty list must come first, because front() needs an element. Only the
        // first centre's platforms count.
        if (!IsModuleA() &&
            (centres.empty() || any_of(centres.front()->ProducingPlatformController().Models(), isPacked))) {
            Complete();
        }
    }

private:
    Inject<cargo::CargoDroppedOnProducingPlatformSignal> _cargoDropped{this};
};

// Waits for a crate to reach any slot of the first centre's first transfer conveyor. It doesn't
// look for crates that are there already.
class LogisticCentreCrateOnConveyorDragTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        const auto& centres = Location().LogisticCentres();
        if (centres.empty() || centres.front()->CargoTransferConveyor().Models().empty()) {
            Complete();
            return;
        }
        _slots = centres.front()->CargoTransferConveyor().Models().front()->CargoSlots();
        for (cargo::CargoTransferConveyorSlot* slot : _slots) {
            slot->CargoReceived().Subscribe(this, [this] {
                Complete();
                StartObjective("objective_LCDragCargo");
            });
        }
    }

    // One crate ends the wait for the whole conveyor, so the listeners on the other slots have to
    // go too. The exchange empties the span, and a second call then does nothing.
    void OnDisabled() override {
        for (cargo::CargoTransferConveyorSlot* slot : std::exchange(_slots, {})) {
            slot->CargoReceived().UnsubscribeAll(this);
        }
    }

private:
    // A view, not a copy, kept for OnDisabled: the conveyor's list of slots has to outlive the
    // enabled step.
    std::span<cargo::CargoTransferConveyorSlot* const> _slots;
};

class UnlockTrainTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        const auto& stations = Location().TrainSegment();
        if (stations.empty() || stations.front()->VehicleSlotController().UnlockedSlotCount() > 0) {
            Complete();
        } else {
            stations.front()->Started().Subscribe(this, &Rule::Complete);
        }
    }
};

// Polled, so a train that was loaded before the step began counts as well. Cargo on one train will
// do.
class LoadTrainTutorialStateProcessor final : public Rule {
public:
    void Update(float /*deltaTime*/) override {
        const auto isLoaded = [](playfield::ITrainVehicleModel* train) {
            return !train->CargoHolder().Cargo().empty();
        };
        if (Location().TrainSegment().empty() || any_of(Location().TrainVehicles(), isLoaded)) {
            Complete();
        }
    }
};

class TrainsConveyorUpgradeTutorialStateProcessor final : public Rule {
public:
    void OnEnabled(Step /*step*/) override {
        const auto conveyors = Location().ProviderConveyors();
        const auto isUpgraded = [](cargo::ICargoProviderConveyorModel* conveyor) {
            return conveyor->LevelModel().MajorLevel() > 0 || conveyor->LevelModel().MinorLevel() > 0;
        };
        if (conveyors.empty() || any_of(conveyors, isUpgraded)) {
            Complete();
        } else {
            conveyors.front()->LevelModel().LevelChanged().Subscribe(this, &Rule::Complete);
        }
    }
};

} // namespace

void BindShippingRules(IInjectionBinder& binder, TutorialModule module) {
    BindRule<UnlockLogisticCentreStateProcessor>(binder, Step::LogisticUnlock);
    BindRule<LogisticCentreCargoDragTutorialStateProcessor>(binder, Step::LogisticDrag);
    BindRule<LogisticCentreCrateOnConveyorDragTutorialStateProcessor>(binder, Step::LogisticToConveyor);
    BindRule<UnlockTrainTutorialStateProcessor>(binder, Step::TrainUnlock);
    BindRule<LoadTrainTutorialStateProcessor>(binder, Step::LoadingTrain);
    if (module == TutorialModule::A) {
        // Reuses the unlocking rule, which tells its two steps apart by the argument of OnEnabled.
        BindRule<UnlockLogisticCentreStateProcessor>(binder, Step::LogisticNewSlot);
        BindRule<TrainsConveyorUpgradeTutorialStateProcessor>(binder, Step::TrainConveyor);
    }
}

} // namespace quayvale::tutorial
