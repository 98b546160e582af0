/*
 * Guides the player through module A's logistic centre and train steps: purchases, drags and one
 * upgrade. Purchases go through LeadTo, while a drag comes from Find as an optional value that is
 * empty when there is nothing to demonstrate. An open menu hides the overlay, except that the
 * conveyor upgrade goes on pointing inside its own screen. Steps that leave something switched on
 * put it away in OnDisabled.
 */
#include "cargo/core/cargo_view.h"
#include "cargo/rewards/reward_signals.h"
#include "location_ui/overlays/unlockable_entity_view.h"
#include "tutorial/module_a/overlay_processor.h"

namespace quayvale::tutorial::module_a {
namespace {

/// For a purchase in another segment, which may be out of view.
class DistantPurchaseOverlayProcessor : public OverlayProcessor {
protected:
    // Works like Recommend, but CanBuy decides in place of CanPay, and the hand is sent by
    // PointTowards. The purchase is read only after CanBuy has accepted it, so a null one must be
    // refused there.
    void LeadTo(const Purchase* purchase, std::string_view line, Placement placement) const {
        if (Find().IsAnyMenuActive() || !Find().CanBuy(purchase)) {
            HideOverlay();
            return;
        }
        Tell(line, placement);
        Show().PointTowards(purchase->UnlockOverlayWorldSpacePosition());
    }
};

class UnlockLogisticCentreOverlayProcessor final : public DistantPurchaseOverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        // Both steps lead to the same locked platform; only the text and its side differ.
        if (CurrentStep() == Step::LogisticUnlock) {
            LeadTo(Find().LockedPlatform(), "UnlockLogisticCentre", TopRight);
        } else {
            LeadTo(Find().LockedPlatform(), "LogisticCentrePurchaseNewSlot", TopLeft);
        }
    }
};

class LogisticCentreCargoDragTutorialOverlayProcessor final : public OverlayProcessor {
public:
    // Update switches the cargo on whenever it shows the drag, and hiding the overlay for a menu
    // does not touch that setting. Left on, it would outlast this step.
    void OnDisabled() override { Show().Carrying().CargoEnabled = false; }

    void Update(float deltaTime) override {
        const std::optional<Drag> drag = Find().PlatformFillingFromNearby(MaxDragDistance);
        if (!drag || Find().IsAnyMenuActive()) {
            HideOverlay();
            return;
        }
        Tell("LogisticCentreDragCrates", TopRight);
        Show().Highlight(drag->Middle(), CircleSize::DragLine);
        Show().Carrying().CargoEnabled = true;
        Show().GlideUntilTakenOver(*drag, deltaTime);
    }

private:
    static constexpr float MaxDragDistance = 20;
};

/// It notices the container only when the next crate reaches a platform.
class LogisticCentreCrateOnConveyorDragTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void PostConstruct() override {
        // Added once at construction, and nothing clears the flag, so a crate dropped before the
        // step was enabled counts too.
        _cargoDropped->AddListener(this, [this] { _hasNoticedContainer = true; });
    }

    void OnDisabled() override { HideOverlay(); }

    void Update(float deltaTime) override {
        const SceneObject* conveyor = Find().TransferConveyor();
        // Until the first crate has dropped, the container is not even looked for, and the text
        // asks the player to go on loading.
        const std::optional<Drag> drag = _hasNoticedContainer ? Find().ContainerDispatch() : std::nullopt;
        // The missing conveyor is dealt with first because the last branch reads its position.
        if (conveyor == nullptr || Find().IsAnyMenuActive()) {
            // A container that cannot be dragged at the moment falls through to the last branch,
            // so the text can change back to loading and later return to dragging.
            HideOverlay();
        } else if (drag && drag->cargo->CanBeDragged()) {
            Tell("LogisticCentreDragCrateToConveyor", BottomRight);
            Show().DispatchContainer(*drag, deltaTime);
        } else {
            Tell("LogisticCentreContinueLoading", TopRight);
            Show().HighlightHall(conveyor->Position());
        }
    }

private:
    Inject<cargo::CargoDroppedOnProducingPlatformSignal> _cargoDropped{this};
    bool _hasNoticedContainer = false;
};

class UnlockTrainSegmentOverlayProcessor final : public DistantPurchaseOverlayProcessor {
public:
    void Update(float /*deltaTime*/) override { LeadTo(Find().FirstTrack(), "Unlock_Trains", TopLeft); }
};

class LoadTrainOverlayProcessor final : public OverlayProcessor {
public:
    // No Update follows to hide the text and the hand, so they are put away here.
    void OnDisabled() override { HideOverlay(); }

    void Update(float deltaTime) override {
        const std::optional<Drag> drag = Find().TrainLoading();
        if (!drag || Find().IsAnyMenuActive()) {
            HideOverlay();
            return;
        }
        Tell("Loading_Trains", TopRight);
        Show().LoadTrain(*drag, deltaTime);
    }
};

/// Unlike the yard's upgrade steps it keeps its text over the upgrade screen, and opening that starts it too.
class TrainConveyorUpgradeOverlayProcessor final : public OverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        const SceneObject* gate = Find().FirstProviderGate();
        const std::optional<Vec2> button = Find().UpgradeButton(Upgradable::ProviderConveyor);
        // A menu blocks the step unless it offers the button for this upgrade.
        const bool isBlocked = gate == nullptr || (Find().IsAnyMenuActive() && !button);
        // Once the price is in hand the step stays started, even if the money is then spent.
        // Another menu or a missing gate resets it, and after that it takes the price or the open
        // upgrade screen to start it again.
        _isStarted = !isBlocked && (_isStarted || button || Find().CanPayTutorialPrice(Upgradable::ProviderConveyor));
        if (!_isStarted) {
            HideOverlay();
            return;
        }
        Tell("Upgrade_Trains_Conveyor", TopRight);
        if (button) {
            Show().PointAtOnScreen(*button, CircleSize::Entity);
        } else {
            // A started step is not blocked, so the gate exists here. The hand aims 10 units lower
            // on the y axis: a gate at y 25 is pointed at as y 15.
            Show().PointAt(gate->Position() + PointDisplace);
        }
    }

private:
    static constexpr Vec3 PointDisplace{0, -10, 0};

    bool _isStarted = false;
};

} // namespace

void BindShippingSteps(IInjectionBinder& binder) {
    // One class serves both steps and tells them apart by CurrentStep.
    BindPresentation<UnlockLogisticCentreOverlayProcessor>(binder, Step::LogisticUnlock, Step::LogisticNewSlot);
    BindPresentation<LogisticCentreCargoDragTutorialOverlayProcessor>(binder, Step::LogisticDrag);
    BindPresentation<LogisticCentreCrateOnConveyorDragTutorialOverlayProcessor>(binder, Step::LogisticToConveyor);
    BindPresentation<UnlockTrainSegmentOverlayProcessor>(binder, Step::TrainUnlock);
    BindPresentation<LoadTrainOverlayProcessor>(binder, Step::LoadingTrain);
    BindPresentation<TrainConveyorUpgradeOverlayProcessor>(binder, Step::TrainConveyor);
}

} // namespace quayvale::tutorial::module_a
