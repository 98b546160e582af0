/*
 * Takes one padlock from waiting, through pulsing, springing open and shrinking, to finished.
 * `Initialize` has to come first, since it stores the context and the scales that the animations
 * multiply. From then on `ModelUpdate` drives the states by time, while taps arrive through the
 * context's event and the end of a clip through a callback.
 */
#include "location_ui/overlays/lock_item_mv.h"

#include "engine/assets/registry.h"

namespace quayvale::location_ui {

namespace {

const ComponentType<LockItemMV> lockItemType;

/// In radians a second.
constexpr float PulseSpeed = 4;

} // namespace

void LockItemMV::Describe(Fields& fields) {
    fields.Required("padlock", _padlock);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("activeOutline", _activeOutline);
    fields.Required("reputationIcons", _reputationIcons);
    fields("reputationDelay", _reputationDelay);
    fields("reputationAnimationDuration", _reputationAnimationDuration);
    fields.Required("reputationAnimation", _reputationAnimation);
    fields("disappearingAnimationDuration", _disappearingAnimationDuration);
    fields.Required("disappearingAnimationCurve", _disappearingAnimationCurve);
}

void LockItemMV::Initialize(const ContextPtr& context) {
    _context = std::static_pointer_cast<LockItemContext>(context);
    SetContext(context);
    _context->LockButtonClicked.Subscribe(this, &LockItemMV::OnClicked);
    _normalScale = _canvasGroup->Object().LocalScale();
    _normalIconScale = _reputationIcons.at(0)->LocalScale();
}

void LockItemMV::ModelUpdate(float deltaTime) {
    // Advanced before the activity check, so that the rattle of a padlock that cannot be opened
    // yet still plays.
    _padlock->Advance(deltaTime);
    TakeOverActivity();
    if (!_isButtonActive) {
        return;
    }
    _stateTime += deltaTime;
    switch (_state) {
    // Maps the sine from -1..1 to an alpha of 0..1, starting at 0.5; one pulse takes about 1.6
    // seconds.
    case AnimationState::Idle: _activeOutline->SetAlpha(0.5f * std::sin(PulseSpeed * _stateTime) + 0.5f); break;
    case AnimationState::LockAnimation: PopIcons(); break;
    case AnimationState::Disappearing: Disappear(); break;
    default: break;
    }
}

void LockItemMV::TakeOverActivity() {
    const bool wasActive = std::exchange(_isButtonActive, _context->IsButtonActive());
    if (_isButtonActive && !wasActive) {
        _padlock->Restart("idle active", true);
        Enter(AnimationState::Idle);
    }
}

void LockItemMV::Enter(AnimationState state) {
    _state = state;
    _stateTime = 0;
}

void LockItemMV::OnClicked() {
    // A rattle has to end before another tap counts, and once the lock is springing open further
    // taps change nothing.
    const bool canStart = _state == AnimationState::Idle || (_state == AnimationState::None && !_padlock->IsPlaying());
    if (!canStart) {
        return;
    }
    _padlock->Restart(_context->IsButtonActive ? "unlock" : "idle inactive", false, [this] {
        // The rattle ends here too, but in another state, so it does not start the shrinking.
        if (_state == AnimationState::LockAnimation) {
            Enter(AnimationState::Disappearing);
        }
    });
    if (_isButtonActive) {
        Enter(AnimationState::LockAnimation);
    }
}

void LockItemMV::PopIcons() {
    _activeOutline->SetAlpha(1);
    // Each icon runs behind the one before it. With the default times, at 0.3 seconds the first is
    // at 0.75 of its curve, the second at 0.25, and the third has not started.
    float time = _stateTime;
    for (const Handle<SceneObject>& icon : _reputationIcons) {
        if (time >= 0) {
            icon->SetLocalScale(_normalIconScale * _reputationAnimation.Evaluate(time / _reputationAnimationDuration));
        }
        time -= _reputationDelay;
    }
}

void LockItemMV::Disappear() {
    const float progress = _stateTime / _disappearingAnimationDuration;
    if (progress > 1) {
        Enter(AnimationState::Finished);
        return;
    }
    const float remaining = _disappearingAnimationCurve.Evaluate(progress);
    _canvasGroup->Object().SetLocalScale(_normalScale * remaining);
    _canvasGroup->alpha = remaining;
    _activeOutline->SetAlpha(remaining);
}

} // namespace quayvale::location_ui
