/*
 * Presents the steps from unlocking the logistics centre to loading the train. Update looks up the
 * current target every frame, suspends or releases the step's instruction, and shows, moves or
 * hides the hand. Lines that should be heard once are guarded by a held message or a flag, because
 * Update would otherwise queue them again each frame. OnFinished clears up what the step had
 * switched on and says the closing lines.
 */
#include "cargo/core/cargo_view.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "cargo/rewards/reward_signals.h"
#include "location_ui/overlays/unlockable_entity_view.h"
#include "playfield/segments/segment_query.h"
#include "playfield/segments/train_segment.h"
#include "tutorial/module_b/overlay_processor.h"

namespace quayvale::tutorial::module_b {
namespace {

/// Only talks, which leaves the pointing to the hand on the padlock.
class UnlockLogisticCentreOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        _playfieldMessage = Instruct("LCUnlock_2", MaraLeft);
        _lockMessage = Instruct("LCUnlock_3", MaraLeft, Face::Wink);
    }

    void Update(float /*deltaTime*/) override {
        // Both lines start each frame suspended, and GuideToPadlock releases at most one of them.
        // The early return for an open menu and the case without a centre therefore leave both
        // silent.
        _playfieldMessage->IsSuspended = true;
        _lockMessage->IsSuspended = true;
        if (Find().IsAnyMenuActive()) {
            Show().Withdraw();
            return;
        }
        const auto& centres = _segmentQuery->LogisticCentres();
        // The first centre that can be unlocked is taken, and any others are ignored.
        const auto centre = std::ranges::find_if(centres, &cargo::ILogisticsCentre::IsUnLockable);
        if (centre != centres.end()) {
            GuideToPadlock(**centre);
        } else {
            MentionPlatform();
        }
    }

private:
    void GuideToPadlock(const cargo::ILogisticsCentre& centre) {
        // Said once, the first time a centre can be unlocked. The two instructions were queued
        // earlier, but as they are suspended this line goes ahead of them.
        if (!_introMessage) {
            _introMessage = Say("LCUnlock_1", MaraLeft, Face::Happy);
        }
        const std::optional<Vec3> middle = Find().MiddleOf(centre);
        // The instructions wait until the introduction has run its 5 seconds or was skipped, since
        // both end with Completed set. After that, a centre well within view gets the line about
        // the lock, and one further off the line about the playfield. Without a known middle
        // neither is shown.
        if (middle && _introMessage->Completed) {
            (Find().IsWellWithinView(*middle) ? _lockMessage : _playfieldMessage)->IsSuspended = false;
        }
    }

    void MentionPlatform() {
        const Purchase* platform = Find().LockedPlatform();
        // Reached while no centre can be unlocked. Requiring the introduction keeps this remark
        // from coming before a centre was ever on offer, and the held message keeps it from being
        // repeated. The platform must also be well within view, so the remark may come many frames
        // later.
        if (_introMessage && !_offerMessage && platform != nullptr &&
            Find().IsWellWithinView(platform->UnlockOverlayWorldSpacePosition())) {
            _offerMessage = Say("LCUnlock_4", BoRight, Face::Wink);
        }
    }

    void OnFinished() override { Say("LCUnlock_5", BoRight, Face::Happy); }

    Inject<playfield::ISegmentQuery> _segmentQuery{this};
    Message _introMessage;
    Message _playfieldMessage;
    Message _lockMessage;
    Message _offerMessage;
};

class LogisticCentreCargoDragTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        // Registered for the length of the step; OnFinished has to remove it with the same object
        // and method.
        _cargoDropped->AddListener(&Show(), &Stage::RestartGlide);
        _dragMessage = Instruct("LCCargoDrag_1", BoRight);
        _dragMessage->IsSuspended = true;
    }

    void Update(float deltaTime) override {
        // An open menu counts as having nothing to drag, so one test below covers both cases.
        const std::optional<Drag> drag = Find().IsAnyMenuActive() ? std::nullopt : Find().PlatformFilling();
        _dragMessage->IsSuspended = !drag;
        if (!drag) {
            Show().Withdraw();
            return;
        }
        Show().Glide(*drag, deltaTime);
        // Stays set until OnFinished clears it, so that the hand does not carry cargo into the
        // next step.
        Show().Hand().CargoEnabled = true;
        Show().Highlight(drag->Middle(), CircleSize::DragLine);
    }

private:
    void OnFinished() override {
        Show().Hand().CargoEnabled = false;
        _cargoDropped->RemoveListener(&Show(), &Stage::RestartGlide);
    }

    Inject<cargo::CargoDroppedOnProducingPlatformSignal> _cargoDropped{this};
    Message _dragMessage;
};

class LogisticCentreCrateOnConveyorDragTutorialOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override { _dragMessage = Instruct("LCContainerDrag_1", BoUpperRight, Face::Happy); }

    void Update(float deltaTime) override {
        const std::optional<Drag> drag = Find().ContainerDispatch();
        // An open menu hides the hand but does not suspend this line; just a missing drag does.
        _dragMessage->IsSuspended = !drag;
        if (!drag || Find().IsAnyMenuActive()) {
            Show().Hide();
        } else if (drag->cargo->CanBeDragged()) {
            Show().DispatchContainer(*drag, deltaTime);
        } else {
            Show().HighlightHall(Find().TransferConveyor()->Position());
        }
    }

private:
    void OnFinished() override {
        Show().Carrying().CrateEnabled = false;
        Say("LCContainerDrag_2", BoUpperRight, Face::Happy);
        Say("LCContainerDrag_3", BoUpperRight, Face::Happy);
    }

    Message _dragMessage;
};

// Says nothing when it is enabled. The introduction waits for the first Update without an open
// menu, so that it is not spoken over one.
class UnlockTrainSegmentOverlayProcessor final : public OverlayProcessor {
public:
    void Update(float /*deltaTime*/) override {
        if (Find().IsAnyMenuActive()) {
            Show().Hide();
            return;
        }
        // The exchange returns the old value, so the block runs the first time and is passed over
        // afterwards.
        if (!std::exchange(_introMessagesSpawned, true)) {
            Say("TrainUnlock_1", BoUpperRight);
            Say("TrainUnlock_2", BoUpperRight, Face::Wink);
            Say("TrainUnlock_3", BoUpperRight);
        }

        // Once the station is open, the hand stays on its first track only if that can be bought.
        const Purchase* track = Find().FirstTrack();
        const bool isUnlockable =
            std::ranges::any_of(_segmentQuery->TrainSegment(), &playfield::ITrainSegment::IsUnLockable);
        // The hand needs a first track to point at, and besides that either a train segment that
        // can be unlocked or a track that can be bought. Otherwise it is hidden, and the next two
        // lines stay unsaid until this holds for the first time.
        if (track == nullptr || !(isUnlockable || Find().CanBuy(track))) {
            Show().Hide();
            return;
        }
        if (!std::exchange(_unlockMessagesSpawned, true)) {
            Say("TrainUnlock_4", MaraUpperRight, Face::Happy);
            Say("TrainUnlock_5", MaraUpperRight, Face::Wink);
        }
        Show().PointTowards(track->UnlockOverlayWorldSpacePosition());
    }

private:
    void OnFinished() override { Say("TrainUnlock_6", MaraUpperRight, Face::Happy); }

    Inject<playfield::ISegmentQuery> _segmentQuery{this};
    bool _introMessagesSpawned = false;
    bool _unlockMessagesSpawned = false;
};

class LoadTrainOverlayProcessor final : public OverlayProcessor {
public:
    void OnEnabled() override {
        Say("TrainContainerDrag_1", BoRight, Face::Wink);
        // Queued behind the line above, so it is not displayed at once even when it is not
        // suspended.
        _dragMessage = Instruct("TrainContainerDrag_2", BoRight);
    }

    void Update(float deltaTime) override {
        const std::optional<Drag> drag = Find().IsAnyMenuActive() ? std::nullopt : Find().TrainLoading();
        _dragMessage->IsSuspended = !drag;
        if (!drag) {
            Show().Hide();
        } else if (_dragMessage->IsBiengDisplayed) {
            Show().LoadTrain(*drag, deltaTime);
        } else {
            Show().PointTowards(drag->from);
        }
    }

private:
    void OnFinished() override {
        // Update no longer runs to hide the hand once the step is over, while the closing lines
        // play on.
        Show().Hide();
        Say("TrainContainerDrag_3", BoRight, Face::Happy);
        Say("TrainContainerDrag_4", MaraLeft, Face::Wink);
    }

    Message _dragMessage;
};

} // namespace

// Ties each step to the presentation that guides the player through it.
void BindShippingSteps(IInjectionBinder& binder) {
    BindPresentation<UnlockLogisticCentreOverlayProcessor>(binder, Step::LogisticUnlock);
    BindPresentation<LogisticCentreCargoDragTutorialOverlayProcessor>(binder, Step::LogisticDrag);
    BindPresentation<LogisticCentreCrateOnConveyorDragTutorialOverlayProcessor>(binder, Step::LogisticToConveyor);
    BindPresentation<UnlockTrainSegmentOverlayProcessor>(binder, Step::TrainUnlock);
    BindPresentation<LoadTrainOverlayProcessor>(binder, Step::LoadingTrain);
}

} // namespace quayvale::tutorial::module_b
