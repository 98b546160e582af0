/*
 * Decides for the yard steps what is said, which instruction is open and where the hand and circle
 * point. Instructions are mostly created in OnEnabled and kept, because Update dereferences them
 * to suspend or release them as menus open and close. Update also moves the shared stage, so it
 * has to run every frame while its step is current. OnFinished adds the closing lines, and
 * BindYardSteps ties the classes to their steps.
 */
#include "engine/scene/scene_object.h"
#include "tutorial/module_b/overlay_processor.h"

namespace quayvale::tutorial::module_b {
namespace {

/// A truck further down the lane than this has not parked yet.
constexpr float ParkedDepth = 5;

bool IsParked(const SceneObject* truck) {
    return truck->Position().z > ParkedDepth;
}

// Serves two steps with one class. Which of them it is gets decided once, in OnEnabled, and
// OnFinished relies on that stored answer, so the closing lines match the opening ones whatever
// step is current by then.
class CargoDragOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        _isFirstDrag = CurrentStep() == Step::CargoDrag;
        if (_isFirstDrag) {
            Say("GameIntro_1", BoRight, Face::Default, 6);
            Say("GameIntro_2", MaraLeft, Face::Wink);
        }
        _dragMessage = Instruct(_isFirstDrag ? "CargoDrag" : "SecondCargoDrag_1", BoRight);
    }

    void Update(float deltaTime) override {
        _dragMessage->IsSuspended = Find().IsAnyMenuActive();
        AskToLeaveMenu(_dragMessage->IsSuspended, BoUpperLeft);

        const std::optional<Drag> drag = Find().TruckUnloading();
        // A gap of exactly 7 still shows the hand, 7.5 hides it. With no drag at all neither
        // branch runs, and the stage stays as the previous frame left it.
        if (_dragMessage->IsSuspended || !_dragMessage->IsBiengDisplayed ||
            (drag && drag->DepthGap() > DistanceForDragPointerToAppear)) {
            Show().Hide();
        } else if (drag) {
            Show().Highlight(drag->Middle(), CircleSize::DragLine);
            Show().Carry(*drag, deltaTime);
        }
    }

private:
    static constexpr float DistanceForDragPointerToAppear = 7;

    void OnFinished() override {
        if (_isFirstDrag) {
            Say("CargoDrag_Outro", BoRight, Face::Happy);
            return;
        }
        Say("SecondCargoDrag_2", BoRight, Face::Happy, 3);
        Say("SecondCargoDrag_3", MaraLeft);
        Pause(1.5);
    }

    Message _dragMessage;
    bool _isFirstDrag = false;
};

class LanePurchaseOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        Say("LanePurchase_1", MaraLeft);
        _mainMessage = Instruct("LanePurchase_2", MaraLeft, Face::Wink);
    }

    void Update(float /*deltaTime*/) override {
        // Set before the two calls below, which read it back.
        _mainMessage->IsSuspended = Find().IsAnyMenuActive();
        AskToLeaveMenu(_mainMessage->IsSuspended, MaraUpperLeft);
        PointAtIfAffordable(Find().NextLane(), !_mainMessage->IsSuspended && _mainMessage->IsBiengDisplayed);
    }

private:
    void OnFinished() override { Say("LanePurchase_3", MaraLeft, Face::Happy); }

    Message _mainMessage;
};

/// Upgrading takes two taps: one on the entity, and one on the button of the screen that this opens.
/// Nothing is pointed at before the step's introduction has been heard.
class UpgradeOverlayProcessor : public OverlayProcessor {
protected:
    virtual Message Introduce() = 0;

    // Starts the introduction on the first call without an open menu and keeps the message, so it
    // is spoken once. Until that message is completed the answer is false, and callers show no
    // guidance. Afterwards the answer no longer depends on menus.
    bool HasIntroduced() {
        if (!_introMessage && !Find().IsAnyMenuActive()) {
            _introMessage = Introduce();
        }
        return _introMessage && _introMessage->Completed;
    }

    /// Keeps to the truck that it has chosen.
    const SceneObject* Truck() {
        // While no truck has parked this returns null and searches again on the next call, so
        // callers have to test the result before they use it.
        if (!_truck) {
            const std::vector<const SceneObject*> trucks = Find().Trucks();
            const auto parked = std::ranges::find_if(trucks, IsParked);
            _truck = parked != trucks.end() ? *parked : nullptr;
        }
        return _truck.Get();
    }

    void Hide() const {
        Show().Withdraw();
        playfieldMessage->IsSuspended = true;
        menuMessage->IsSuspended = true;
    }

    // An open menu without the wanted button counts as the wrong one: the player is asked to leave
    // it, and both instructions are suspended. Once the button is found, the same call passes
    // false and the hand moves to the button.
    void GuideInMenu(Upgradable kind, Speaker speaker) {
        const std::optional<Vec2> button = Find().UpgradeButton(kind);
        AskToLeaveMenu(!button, speaker);
        if (!button) {
            Hide();
            return;
        }
        // One instruction is suspended whenever the other is released, so the playfield and the
        // menu never ask for a tap together.
        playfieldMessage->IsSuspended = true;
        menuMessage->IsSuspended = false;
        Show().PointAtOnScreen(*button, CircleSize::Entity);
    }

    void GuideOnPlayfield(const SceneObject& entity) const {
        menuMessage->IsSuspended = true;
        // Released before the test below, which waits for this message to be displayed. The hand
        // therefore follows the words instead of preceding them.
        playfieldMessage->IsSuspended = false;
        // The depth test holds for whatever entity is passed, so a conveyor has to lie beyond the
        // parked depth as well before it is pointed at.
        if (IsParked(&entity) && playfieldMessage->IsBiengDisplayed) {
            Show().PointAt(entity.Position());
        } else {
            // Hides the hand and circle but leaves the overlay flag alone, unlike Withdraw. The
            // instruction stays released meanwhile.
            Show().Hide();
        }
    }

    /// For a first upgrade, of which nothing is said while the player is short of money.
    void GuideOnceAffordable(Upgradable kind, const SceneObject* entity) {
        // GuideInMenu is not reached without a menu, so the request to leave one is taken back
        // here.
        if (!Find().IsAnyMenuActive()) {
            AskToLeaveMenu(false, MaraUpperLeft);
        }
        // The null test has to precede the last branch, which dereferences the entity.
        if (!HasIntroduced() || entity == nullptr || !Find().CanPayTutorialPrice(kind)) {
            Hide();
        } else if (Find().IsAnyMenuActive()) {
            GuideInMenu(kind, MaraUpperLeft);
        } else {
            GuideOnPlayfield(*entity);
        }
    }

    // Subclasses must fill both messages in OnEnabled, before the first Update, since each path of
    // the guidance dereferences them.
    Message playfieldMessage;
    Message menuMessage;

private:
    Message _introMessage;
    Handle<const SceneObject> _truck;
};

class UpgradeTruckOverlayProcessor final : public UpgradeOverlayProcessor {
public:
    void OnEnabled() override {
        playfieldMessage = Instruct("TruckUpgrade_2", MaraRight, Face::Wink);
        menuMessage = Instruct("TruckUpgrade_3", MaraUpperLeft);
    }

    void Update(float /*deltaTime*/) override { GuideOnceAffordable(Upgradable::Truck, Truck()); }

private:
    Message Introduce() override { return Say("TruckUpgrade_1", BoRight); }
    void OnFinished() override { Say("TruckUpgrade_4", MaraUpperLeft, Face::Happy); }
};

class ConveyorUpgradeOverlayProcessor final : public UpgradeOverlayProcessor {
public:
    void OnEnabled() override {
        playfieldMessage = Instruct("ConveyourUpgrade_2", MaraRight, Face::Wink);
        menuMessage = Instruct("ConveyourUpgrade_3", MaraUpperLeft);
    }

    void Update(float /*deltaTime*/) override {
        // The receiver is looked up afresh every frame. If there is none, the null pointer is
        // handled by hiding the guidance.
        GuideOnceAffordable(Upgradable::ReceiverConveyor, Find().FirstReceiver());
    }

private:
    Message Introduce() override { return Say("ConveyourUpgrade_1", MaraRight, Face::Wink); }
    void OnFinished() override { Say("ConveyourUpgrade_4", MaraUpperLeft, Face::Happy); }
};

class ThirdLanePurchaseOverlayProcessor final : public OverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        const bool isInView = !Find().IsAnyMenuActive();
        // The order of the operands matters: while a menu is open the flag is not touched, so the
        // lines wait for the first frame without one. Nothing resets the flag, so this instance
        // says them once.
        if (isInView && !std::exchange(_messageSpawned, true)) {
            Say("ThirdLanePurchase_1", BoUpperRight);
            Say("ThirdLanePurchase_2", BoUpperRight, Face::Happy);
        }
        PointAtIfAffordable(Find().NextLane(), isInView);
    }

private:
    void OnFinished() override {
        Say("ThirdLanePurchase_3", MaraLeft, Face::Happy);
        Pause(2);
    }

    bool _messageSpawned = false;
};

class SpecialTruckOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        Say("SpecialTruck_1", BoRight, Face::Worry);
        Say("SpecialTruck_2", MaraLeft);
        Say("SpecialTruck_3", MaraLeft, Face::Wink);
        Say("SpecialTruck_4", MaraUpperRight, Face::Wink);
    }

    void Update(float /*deltaTime*/) override {
        // The flag depends on menus alone and does not wait for the four lines above to be heard.
        PointAtIfAffordable(Find().LockedSpecialSlot(), !Find().IsAnyMenuActive());
    }
};

// Switches between two instructions: one for waiting until a special delivery can be dragged, and
// one for the drag itself. Outside menus exactly one of them is released, according to whether a
// drag was found.
class SpecialCargoDragOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        _waitMessage = Instruct("SpecialCargoDrag_1", MaraRight);
        // Starts suspended so that both are not open together before the first Update chooses
        // between them.
        _waitMessage->IsSuspended = true;
        _dragMessage = Instruct("SpecialCargoDrag_2", MaraRight);
    }

    void Update(float deltaTime) override {
        // Returns before the messages are touched, so they keep their state while a menu is open.
        if (Find().IsAnyMenuActive()) {
            Show().Hide();
            return;
        }
        const std::optional<Drag> drag = Find().SpecialDelivery();
        _waitMessage->IsSuspended = drag.has_value();
        _dragMessage->IsSuspended = !drag;
        // Here the limit itself already hides the hand: a gap of 3 hides it, 2.9 shows it.
        if (!drag || drag->DepthGap() >= CloseDistance || !_dragMessage->IsBiengDisplayed) {
            Show().Hide();
            return;
        }
        Show().Carry(*drag, deltaTime);
        Show().Highlight(drag->Middle(), CircleSize::LongDragLine);
        // Has to follow Carry, which sets an animation on each call. When the player drags the
        // cargo by hand, Carry makes the hand bob, and this line holds it still instead.
        Show().Hand().SetAnimationType(TutorialPointerMV::AnimationType::None);
    }

private:
    static constexpr float CloseDistance = 3;

    void OnFinished() override {
        Say("SpecialCargoDrag_3", MaraRight, Face::Happy, 2.5);
        Say("SpecialCargoDrag_4", MaraRight);
    }

    Message _waitMessage;
    Message _dragMessage;
};

// Adds a third instruction, for a player who cannot pay yet. Unlike GuideOnceAffordable, this
// keeps talking while money is short and looks at the price only outside menus.
class UpgradeMajorLevelTruckOverlayProcessor final : public UpgradeOverlayProcessor {
public:
    void OnEnabled() override {
        _earnMessage = Instruct("MajorLevelUpgrade_2", BoUpperLeft);
        _earnMessage->IsSuspended = true;
        playfieldMessage = Instruct("MajorLevelUpgrade_3", BoLeft, Face::Wink);
        menuMessage = Instruct("MajorLevelUpgrade_4", BoUpperLeft);
    }

    void Update(float /*deltaTime*/) override {
        // Suspended anew each frame, so only the last branch has to release it and no other branch
        // can leave it open.
        _earnMessage->IsSuspended = true;
        if (!HasIntroduced() || Truck() == nullptr) {
            Hide();
        } else if (Find().IsAnyMenuActive()) {
            GuideInMenu(Upgradable::Truck, BoUpperLeft);
        } else if (Find().CanPayTutorialPrice(Upgradable::Truck, PriceRow)) {
            GuideOnPlayfield(*Truck());
        } else {
            // Suspends the other two instructions first, so the one about earning stands alone.
            Hide();
            _earnMessage->IsSuspended = false;
        }
    }

private:
    static constexpr std::size_t PriceRow = 1;

    Message Introduce() override { return Say("MajorLevelUpgrade_1", BoRight); }
    void OnFinished() override { Say("MajorLevelUpgrade_5", BoUpperLeft, Face::Happy); }

    Message _earnMessage;
};

class ProfitBoosterTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        Say("BoosterBonus_1", MaraLeft, Face::Happy);
        Say("BoosterBonus_2", MaraLeft, Face::Wink);
        Say("BoosterBonus_3", MaraLeft);
        Pause(DefaultMessageDuration);
        // Kept because Update points at nothing until this last introductory line is completed.
        _introMessage = Say("BoosterBonus_4", BoRight);
        _playfieldMessage = Instruct("BoosterBonus_5", BoRight);
        _menuMessage = Instruct("BoosterBonus_6", BoUpperLeft);
    }

    void Update(float /*deltaTime*/) override {
        const bool inMenu = Find().IsAnyMenuActive();
        const auto button = Find().Point(inMenu ? PointType::AddProfitBoosterButton : PointType::ProfitBooster);
        // In a menu the button alone is not enough: the booster's own menu must be open. Any other
        // menu suspends both instructions and withdraws the hand.
        const bool isShown = _introMessage->Completed && button && (!inMenu || Find().IsProfitBoosterMenuOpen());
        // When guidance is shown, exactly one of the two is released. In the booster menu, for
        // example, this becomes true and the next becomes false; on the playfield it is the
        // reverse.
        _playfieldMessage->IsSuspended = !isShown || inMenu;
        _menuMessage->IsSuspended = !isShown || !inMenu;
        if (!isShown) {
            Show().Withdraw();
        } else if (inMenu) {
            Show().PointAtOnScreen(*button, CircleSize::WideButton);
        } else {
            Show().PointAtOnScreen(*button, CircleSize::HudButton, HandRotation::UpsideDown);
        }
    }

private:
    void OnFinished() override { Say("BoosterBonus_7", BoUpperLeft, Face::Happy); }

    Message _introMessage;
    Message _playfieldMessage;
    Message _menuMessage;
};

class BuyCraneOverlayProcessor final : public OverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        // Passes true, so an open menu does not hold the pointing back.
        PointAtIfAffordable(Find().LockedCrane(), true);
        // Must follow the pointing, because it copies the hand's resulting state. With the hand
        // off, the overlay flag goes off too, and the mediator's IsOverlayActive then returns
        // false.
        Show().Circle().OverlayEnabled = Show().Hand().Enabled();
    }

private:
    void OnFinished() override {
        Say("CraneUnlock_1", MaraLeft, Face::Happy, 3);
        Say("CraneUnlock_2", MaraLeft);
        Say("CraneUnlock_3", BoRight, Face::Wink);
        Say("CraneUnlock_4", BoRight);
        Say("CraneUnlock_5", BoRight, Face::Happy);
        Say("CraneUnlock_6", MaraLeft, Face::Wink);
        Say("CraneUnlock_7", MaraLeft);
    }
};

} // namespace

// The mediator looks a presentation up by step value, so a new step needs a binding to show
// anything. CargoDragOverlayProcessor is bound to two steps and tells them apart through
// CurrentStep.
void BindYardSteps(IInjectionBinder& binder) {
    BindPresentation<CargoDragOverlayProcessor>(binder, Step::CargoDrag, Step::SecondLaneCargoDrag);
    BindPresentation<LanePurchaseOverlayProcessor>(binder, Step::LanePurchase);
    BindPresentation<UpgradeTruckOverlayProcessor>(binder, Step::TruckUpgrade);
    BindPresentation<ConveyorUpgradeOverlayProcessor>(binder, Step::ConveyorUpgrade);
    BindPresentation<ThirdLanePurchaseOverlayProcessor>(binder, Step::ThirdLanePurchase);
    BindPresentation<SpecialTruckOverlayProcessor>(binder, Step::SpecialTrucks);
    BindPresentation<SpecialCargoDragOverlayProcessor>(binder, Step::MarkedCargoDrag);
    BindPresentation<UpgradeMajorLevelTruckOverlayProcessor>(binder, Step::MajorLevelUpgrade);
    BindPresentation<ProfitBoosterTutorialOverlayProcessor>(binder, Step::ProfitBooster);
    BindPresentation<BuyCraneOverlayProcessor>(binder, Step::CranePurchase);
}

} // namespace quayvale::tutorial::module_b
