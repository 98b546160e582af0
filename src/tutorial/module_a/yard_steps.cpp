/*
 * Guides the player through module A's yard: unloading trucks, buying lanes and the crane,
 * upgrades, the special truck and the profit booster. Two base classes carry the shared logic: one
 * keeps a drag demonstration running once it has begun, the other leads from an entity to its
 * upgrade button. The classes built on them find a target on each Update and hand it over with a
 * text. Plain purchases go through Recommend instead.
 */
#include "engine/scene/scene_object.h"
#include "playfield/special_slots/special_slot_view.h"
#include "tutorial/core/countdown.h"
#include "tutorial/module_a/overlay_processor.h"

namespace quayvale::tutorial::module_a {
namespace {

/// A demonstration begins when the truck has come close to where its cargo goes, and then stays.
class DragOverlayProcessor : public OverlayProcessor {
public:
    // The text is told only at the start of a demonstration, so this reset is what brings it up
    // again after a return to the location.
    void OnEnabled() override { _isStarted = false; }

protected:
    /// Answers whether the demonstration is running.
    bool Present(const std::optional<Drag>& drag, float closeDistance, float circleSize, std::string_view line) {
        if (!drag || Find().IsAnyMenuActive()) {
            // A menu or a lost drag ends the demonstration. Afterwards the gap has to be small
            // enough again before the text comes back.
            _isStarted = false;
            HideOverlay();
        } else if (!_isStarted && drag->DepthGap() < closeDistance) {
            _isStarted = true;
            Tell(line, TopRight);
        }
        if (_isStarted) {
            Show().Highlight(drag->Middle(), circleSize);
        }
        // True also means that the drag holds a value, which the callers rely on when they read
        // it.
        return _isStarted;
    }

private:
    bool _isStarted = false;
};

/// The second time, it leaves the gesture to the player.
class CargoDragOverlayProcessor final : public DragOverlayProcessor {
public:
    void Update(float deltaTime) override {
        const bool isFirstDrag = CurrentStep() == Step::CargoDrag;
        const std::optional<Drag> drag = Find().TruckUnloading();
        // Present stands before the step check on purpose: it has to run in the second step too,
        // where only the carrying is left out.
        if (Present(drag, CloseDistance, CircleSize::DragLine,
                    isFirstDrag ? "CargoDrag" : "GatherMoneyForTruckUpgrade") &&
            isFirstDrag) {
            Show().Carry(*drag, deltaTime);
        }
    }

private:
    static constexpr float CloseDistance = 10;
};

class LanePurchaseOverlayProcessor final : public OverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        Recommend(Find().NextLane(), CurrentStep() == Step::LanePurchase ? "LanePurchase" : "BuyNewLaneForANewTruck",
                  TopLeft);
    }
};

/// Points at an entity once the player has the money, and then at the button of its upgrade screen.
class UpgradeOverlayProcessor : public OverlayProcessor {
protected:
    void Guide(Upgradable kind, const SceneObject* entity, std::string_view line, Placement placement) {
        // Having the price once is enough for as long as the entity is there. Losing the entity
        // resets this, and the price is needed again.
        _isStarted = entity != nullptr && (_isStarted || Find().CanPayTutorialPrice(kind));
        const std::optional<Vec2> button = Find().UpgradeButton(kind);
        // Another menu hides the overlay but does not undo the start, so the text returns when the
        // menu closes, even if the money has gone by then.
        if (!_isStarted || (Find().IsAnyMenuActive() && !button)) {
            HideOverlay();
        } else if (button) {
            // Only the text goes; the hand is needed for the button.
            Narration().Hide();
            Show().PointAtOnScreen(*button, CircleSize::Entity);
        } else {
            Tell(line, placement);
            Show().PointAt(entity->Position());
            Show().Circle().SnapToTarget();
        }
    }

private:
    bool _isStarted = false;
};

class UpgradeTruckOverlayProcessor final : public UpgradeOverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        const auto isOnScreen = [this](const SceneObject* truck) {
            return Find().IsAboveScreenBottom(truck->Position());
        };
        // Keeps to one truck while it is above the bottom of the screen, so that the hand does not
        // jump between trucks. When it leaves, this update passes null to Guide, which hides the
        // overlay and resets the start; the next update looks for another truck.
        if (!_truck) {
            const std::vector<const SceneObject*> trucks = Find().Trucks();
            const auto found = std::ranges::find_if(trucks, isOnScreen);
            _truck = found != trucks.end() ? *found : nullptr;
        } else if (!isOnScreen(_truck.Get())) {
            _truck = nullptr;
        }
        Guide(Upgradable::Truck, _truck.Get(), "TruckUpgrade", TopLeft);
    }

private:
    Handle<const SceneObject> _truck;
};

class ConveyorUpgradeOverlayProcessor final : public UpgradeOverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        Guide(Upgradable::ReceiverConveyor, Find().FirstReceiver(), "ConveyorUpgrade", TopRight);
    }
};

class SpecialTruckOverlayProcessor final : public OverlayProcessor {
public:
    void Update(float /*deltaTime*/) override { Recommend(Find().LockedSpecialSlot(), "SpecialTruck", TopLeft); }
};

class SpecialCargoDragOverlayProcessor final : public DragOverlayProcessor {
public:
    void Update(float deltaTime) override {
        const std::optional<Drag> drag = Find().SpecialDelivery();
        // Here the gesture is shown whenever the demonstration runs. It begins later than the one
        // for ordinary cargo: a gap of 5 would start that one, but this one needs less than 3.
        if (Present(drag, CloseDistance, CircleSize::LongDragLine, "SpecialCargo")) {
            Show().Carry(*drag, deltaTime);
        }
    }

private:
    static constexpr float CloseDistance = 3;
};

class SpecialTruckBonusTimeOverlayProcessor final : public OverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        const playfield::SpecialSlotView* truck = Find().UnlockedSpecialSlot();
        const std::optional<Vec2> bar = Find().Point(PointType::SpecialTruckBoostProgressBar);
        if (truck == nullptr || !bar || Find().IsAnyMenuActive()) {
            HideOverlay();
            return;
        }
        Show().Carrying().CargoEnabled = false;
        // The hand and the circle mark different places here, the progress bar and the truck, so
        // the hand is set directly instead of through PointAtOnScreen.
        Show().Hand().SetEnabled(true);
        Show().Hand().SetScreenPosition(*bar);
        Show().Highlight(truck->IndicatorPosition(), CircleSize::Marker);
        Tell("SpecialTruckBoostTime", TopLeft);
    }
};

/// Lets the player get on with the yard for a while before it speaks up.
class ProfitBoosterTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        // A return to the location enables this again without disabling it, so a countdown from
        // the last visit may still be there. It is cleared, and the 10 seconds begin anew.
        _startDelay.Reset();
        _startDelay.Start(*_timers, StartDelaySeconds);
    }

    void OnDisabled() override { _startDelay.Reset(); }

    void Update(float /*deltaTime*/) override {
        const bool inMenu = Find().IsAnyMenuActive();
        // The target depends on the menu: the button that adds a booster inside one, the booster's
        // own point outside.
        const auto button = Find().Point(inMenu ? PointType::AddProfitBoosterButton : PointType::ProfitBooster);
        // The delay holds inside the menu too. If the player opens it after 4 seconds, nothing is
        // shown until all 10 have passed. Any menu other than the booster's hides the overlay.
        if (!_startDelay.IsOver() || !button || (inMenu && !Find().IsProfitBoosterMenuOpen())) {
            HideOverlay();
        } else if (inMenu) {
            Show().PointAtOnScreen(*button, CircleSize::WideButton);
            Tell("UseProfitBooster", MiddleRight);
        } else {
            Show().PointAtOnScreen(*button, CircleSize::HudButton, HandRotation::UpsideDown);
            Tell("ProfitBooster", MiddleRight);
        }
    }

private:
    static constexpr int StartDelaySeconds = 10;

    Inject<shell::ITimerController> _timers{this};
    Countdown _startDelay;
};

class BuyCraneOverlayProcessor final : public OverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        // The crane is looked up while it is locked and then kept, since a new search for a locked
        // crane could not show that this one has been bought.
        if (!_crane) {
            _crane = Find().LockedCrane();
        }
        if (!_crane || !_crane->IsUnlocked()) {
            // While no crane has been found this passes null, and Recommend leaves it to CanPay to
            // refuse it.
            Recommend(_crane.Get(), "CranePurchase", TopRight);
        } else if (const std::optional<Vec2> idleCash = Find().Point(PointType::IdleCash)) {
            // The hand may still be on from pointing at the crane, and the idle cash is only
            // circled. If its point is missing, this branch is passed over and nothing is hidden.
            Show().Hand().SetEnabled(false);
            Show().HighlightOnScreen(*idleCash, CircleSize::HudButton);
            Tell("IdleMoneyExplain", TopRight);
        }
    }

private:
    Handle<const Purchase> _crane;
};

} // namespace

void BindYardSteps(IInjectionBinder& binder) {
    // This class and the next serve two steps each and choose by CurrentStep, so a further step
    // bound to either would get the text of its second one.
    BindPresentation<CargoDragOverlayProcessor>(binder, Step::CargoDrag, Step::SecondLaneCargoDrag);
    BindPresentation<LanePurchaseOverlayProcessor>(binder, Step::LanePurchase, Step::ThirdLanePurchase);
    BindPresentation<UpgradeTruckOverlayProcessor>(binder, Step::TruckUpgrade);
    BindPresentation<ConveyorUpgradeOverlayProcessor>(binder, Step::ConveyorUpgrade);
    BindPresentation<SpecialTruckOverlayProcessor>(binder, Step::SpecialTrucks);
    BindPresentation<SpecialCargoDragOverlayProcessor>(binder, Step::MarkedCargoDrag);
    BindPresentation<SpecialTruckBonusTimeOverlayProcessor>(binder, Step::SpecialTruckBonus);
    BindPresentation<ProfitBoosterTutorialOverlayProcessor>(binder, Step::ProfitBooster);
    BindPresentation<BuyCraneOverlayProcessor>(binder, Step::CranePurchase);
}

} // namespace quayvale::tutorial::module_a
