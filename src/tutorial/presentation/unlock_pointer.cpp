/*
 * Keeps a pointer on the padlock of the first locked segment that can be opened, and moves on to
 * the next once that one is unlocked. The pointer is created once and then only shown or hidden.
 * Choosing a target happens on events, while each update decides whether the pointer may be seen
 * and how it moves. The two meet in a flag that is raised only when a target and its lock were
 * both found, so an update that gets past the visibility check has a target to use.
 */
#include "tutorial/presentation/unlock_pointer.h"

#include "location_ui/overlays/lock_contexts.h"
#include "playfield/camera/camera.h"
#include "playfield/segments/segment.h"
#include "playfield/segments/segment_mediator.h"
#include "shell/gui/gui_parameters.h"
#include "state/offers/unlock_requirements.h"
#include "tutorial/presentation/targets.h"
#include "tutorial/views/pointer.h"

namespace quayvale::tutorial {
namespace {

using Animation = TutorialPointerMV::AnimationType;

// Added in world space before the screen test, so the test and the pointer use the same lowered
// position.
constexpr Vec3 ButtonOffset{0, -5, 0};

} // namespace

// Has to run before the first Update, which uses the pointer without a null check. It starts
// hidden because no target has been chosen yet.
void UnlockSegmentOverlayProcessor::Initialize() {
    _pointer = shell::RequestOverlay<TutorialPointerMV>(
        *_createOverlay, *_overlayCreated, std::make_shared<TutorialPointerContext>(), TutorialPointerMV::Path);
    _pointer->SetEnabled(false);
}

void UnlockSegmentOverlayProcessor::OnEnabled() {
    _enabled = true;
    ChooseTarget();
}

void UnlockSegmentOverlayProcessor::OnDisabled() {
    _enabled = false;
    Dismiss();
}

void UnlockSegmentOverlayProcessor::Update(float /*deltaTime*/) {
    _pointer->SetEnabled(_overlayEnabled && !_targets->IsAnyMenuActive() &&
                         !_tutorialOverlayMediator->IsOverlayActive());
    // Leaving here also protects the line below: without a target the flag is false, the pointer
    // is disabled and the null mediator is not touched.
    if (!_pointer->Enabled()) {
        return;
    }
    const Vec3 target = _targetMediator->LockedItemPosition() + ButtonOffset;
    if (!_targets->IsWithinScreenWidth(target) &&
        _camera->ActiveMovementType() == playfield::CameraMovementType::Swipe) {
        // On a screen 1000 wide, a padlock at x = -40 gives a swipe to the left and one at x =
        // 1200 a swipe to the right. If the camera moves in another way than by swiping, the
        // pointer is placed on the padlock even when that is off screen.
        _pointer->SetAnimationType(_camera->WorldToScreenSpace(target).x < 0 ? Animation::SwipeLeft
                                                                             : Animation::SwipeRight);
    } else {
        _pointer->SetAnimationType(Animation::PingPong);
        _pointer->SetWorldPosition(target);
    }
}

void UnlockSegmentOverlayProcessor::ChooseTarget() {
    if (_targetMediator != nullptr) {
        // Drops the subscription to the previous segment before a new target is taken. Otherwise
        // choosing the same segment again would subscribe twice.
        _targetMediator->SegmentModel()->Unlocked().UnsubscribeAll(this);
    }
    const auto mediators = _segmentViews->SegmentMediators();
    const auto found = std::ranges::find_if(mediators, [](const playfield::ISegmentMediator* mediator) {
        return mediator->SegmentModel()->IsUnLockable() && mediator->SegmentModel()->IsLocked();
    });
    _targetMediator = found != mediators.end() ? *found : nullptr;
    // Lowered before the search for a lock, so that a segment without a matching lock item leaves
    // the pointer hidden.
    _overlayEnabled = false;
    if (_targetMediator == nullptr) {
        return;
    }

    playfield::ISegment* segment = _targetMediator->SegmentModel();
    // Subscribed even if no lock item is found below, so the unlocking of this segment still leads
    // to a new choice.
    segment->Unlocked().Subscribe(this, &UnlockSegmentOverlayProcessor::ChooseTarget);
    for (const auto& lock : _lockOverlay->Context().LockItemContexts) {
        if (lock->UnlockRequirements->OfferProvider() == segment) {
            // A tap on the padlock hides the pointer until a target is chosen again, on the next
            // enabling or when the segment is unlocked.
            lock->LockButtonClicked.Subscribe(this, &UnlockSegmentOverlayProcessor::Dismiss);
            _overlayEnabled = true;
            return;
        }
    }
}

} // namespace quayvale::tutorial
