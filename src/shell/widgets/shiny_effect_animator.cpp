/*
 * Runs a small state machine in OnFrame: from None it goes to a wait or straight to a sweep, and
 * then swaps between the two until its loops are spent. Play and Stop only set a flag, which is
 * looked at when a sweep could begin; the setter component drives that flag from a bound bool.
 */
#include "shell/widgets/shiny_effect_animator.h"

#include "engine/assets/registry.h"
#include "engine/platform/time.h"
#include "engine/ui/graphic.h"

namespace quayvale::shell {
namespace {

class ShinyEffectAnimatorPlaySetter final : public Bindable {
public:
    void Describe(Fields& fields) override {
        _target = Object().GetComponent<ShinyEffectAnimator>();
        fields("target", _target);
        Bind<bool>(fields, "value", [this](bool play) { play ? _target->Play() : _target->Stop(); });
    }

private:
    Handle<ShinyEffectAnimator> _target;
};

const ComponentType<ShinyEffectAnimator> animatorType;
const ComponentType<ShinyEffectAnimatorPlaySetter> playSetterType;

} // namespace

void ShinyEffectAnimator::Describe(Fields& fields) {
    fields("delay", _delay);
    fields("shineSpeed", _shineSpeed);
    fields("shinyEffectComponents", _shinyEffectComponents);
    fields("autostart", _play);
    fields("useStartDelay", _useStartDelay);
    fields("restartOnEnable", _restartOnEnable);
    fields("loopCount", _loopCount);
    if (_shineSpeed <= 0) {
        fields.Source().Fail("a sweep must take some time");
    }
    if (auto* own = Object().GetComponent<ShinyEffect>(); own != nullptr && _shinyEffectComponents.empty()) {
        _shinyEffectComponents.emplace_back(own);
    }
}

void ShinyEffectAnimator::OnEnabled() {
    // Sets the play flag too, so an animator that was stopped starts again when it is enabled.
    // Without restartOnEnable, the state and timer carry on from before.
    if (_restartOnEnable) {
        _state = State::None;
        _play = true;
    }
}

void ShinyEffectAnimator::Reset() {
    _state = State::None;
    _play = false;
    MoveShine(0);
}

void ShinyEffectAnimator::OnFrame() {
    if (_state == State::None) {
        if (!_play) {
            return;
        }
        // The loops are refilled only on leaving None, so once a finite count is spent, Play alone
        // starts nothing until Reset or a restart.
        _loopCounter = _loopCount;
        Enter(_useStartDelay ? State::Waiting : State::ProcessingShine);
    }
    _stateTimer -= Time::Delta();
    if (_state == State::Waiting) {
        if (_stateTimer <= 0 && _play && (_loopCounter > 0 || _loopCount == 0)) {
            Enter(State::ProcessingShine);
        }
        return;
    }
    // With a shineSpeed of 2 and 0.5 left, the shine is at 0.75. The clamp puts it at exactly 1 on
    // the last frame, where it stays through the wait.
    MoveShine(1 - Clamp01(_stateTimer / _shineSpeed));
    if (_stateTimer <= 0) {
        Enter(State::Waiting);
        --_loopCounter;
    }
}

void ShinyEffectAnimator::Enter(State state) {
    _state = state;
    _stateTimer = state == State::Waiting ? _delay : _shineSpeed;
}

void ShinyEffectAnimator::MoveShine(float location) const {
    for (const Handle<ShinyEffect>& shine : _shinyEffectComponents) {
        if (shine) {
            shine->location = location;
        }
    }
}

} // namespace quayvale::shell
