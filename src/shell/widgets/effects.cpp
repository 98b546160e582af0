#include "engine/animation/animator.h"
#include "engine/animation/tween_animation.h"
#include "engine/assets/registry.h"
#include "engine/binding/binding_context.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/input_state.h"
#include "framework/mvc/view.h"

// Small components with which templates animate or adapt their elements.

namespace quayvale::shell {
namespace {

/// Lets a picture swell and fade, on real time.
class GlowAnimator final : public Component {
public:
    void Describe(Fields& fields) override { fields("glow", _glow); }

private:
    static constexpr float MeanAlpha = 0.4f;

    void OnFrame() override {
        if (_glow) {
            _glow->SetAlpha(MeanAlpha + MeanAlpha * std::sin(2 * Time::RealSeconds()));
        }
    }

    Handle<Image> _glow;
};

class SetAnimatorPropertiesOnEnable final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("animator", _animator);
        fields.Required("triggerName", _triggerName);
    }

private:
    void OnEnabled() override { _animator->SetTrigger(_triggerName); }

    Handle<Animator> _animator;
    std::string _triggerName;
};

/// Restarts every tween of the listed objects.
class PlayTweenAnimationOnEnable final : public View {
public:
    void Describe(Fields& fields) override { fields("animations", _animations); }

private:
    void OnEnabled() override {
        for (const Handle<SceneObject>& object : _animations) {
            TweenAnimation::RestartAll(*object);
        }
    }

    std::vector<Handle<SceneObject>> _animations;
};

/// Switches its target on (or off) some time after it is enabled, and the other way until then.
class DelayedActivateSceneObject final : public View {
public:
    void Describe(Fields& fields) override {
        fields("delayTimeInSeconds", _delayTimeInSeconds);
        fields.Required("targetToActivate", _targetToActivate);
        fields("activateTarget", _activateTarget);
    }

private:
    void OnEnabled() override {
        _remaining = _delayTimeInSeconds;
        _targetToActivate->SetActive(!_activateTarget);
    }

    void OnFrame() override {
        if (_remaining && (*_remaining -= Time::Delta()) <= 0) {
            _remaining.reset();
            _targetToActivate->SetActive(_activateTarget);
        }
    }

    float _delayTimeInSeconds = 0;
    Handle<SceneObject> _targetToActivate;
    bool _activateTarget = true;
    std::optional<float> _remaining;
};

/// Keeps its element clear of a phone's notch, but may take back a share of the strip at the top.
class UISafeAreaAdjuster final : public Component {
public:
    void Describe(Fields& fields) override { fields("safeAreaProportionalIncrease", _proportionalIncrease); }

private:
    void OnCreated() override {
        _panel = &Object().RequireComponent<RectTransform>();
        OnFrame();
    }

    void OnFrame() override {
        const Rect safe = Application::Current().SafeArea();
        if (std::exchange(_lastSafeArea, safe) == safe) {
            return;
        }
        const Vec2 screen = Application::Current().ScreenSize();
        const float height = std::trunc(Lerp(safe.Size().y, screen.y, _proportionalIncrease));
        _panel->SetAnchors(safe.min / screen, Vec2(safe.max.x, safe.min.y + height) / screen);
    }

    float _proportionalIncrease = 0;
    Handle<RectTransform> _panel;
    Rect _lastSafeArea;
};

/// Has a move come in from the side of the screen that was touched last. `Change` is an operation that templates on and
/// below its object can call.
class ChangeTweenStartToLastTouchPosition final : public View, public BindingSource {
public:
    BindingSource* AsBindingSource() override { return this; }
    void Describe(Fields& fields) override {
        fields("animation", _animation);
        fields("maxStrength", _maxStrength);
        fields("changeOnEnable", _changeOnEnable);
    }

private:
    void OnEnabled() override {
        if (_changeOnEnable) {
            Change();
        }
    }

    void Change() {
        if (!_input || !_animation || _animation->Property() != AnimatedProperty::Position) {
            return;
        }
        const Vec2 fromCentre =
            _input->GetLastInputState().Touch().position / Application::Current().ScreenSize() - 0.5f;
        _animation->SetFrom(Normalized(Vec3(fromCentre, 0)) * Vec3(_maxStrength, 0));
    }

    Inject<IInputModel> _input{this};
    Operation _change{this, "Change", &ChangeTweenStartToLastTouchPosition::Change};
    Handle<TweenAnimation> _animation;
    Vec2 _maxStrength{10};
    bool _changeOnEnable = false;
};

/// Calls an operation of the context when the animator on its object passes an event.
class ExecuteDataBindContextEvent final : public View {
public:
    void Describe(Fields& fields) override {
        fields.Required("target", _target);
        fields("event", _event);
    }

    void Execute() const { _target->Invoke(); }

private:
    void OnCreated() override {
        Object().RequireComponent<Animator>().EventReached.Subscribe(this, [this](const std::string& name) {
            if (name == _event) {
                Execute();
            }
        });
    }

    Handle<ContextCommand> _target;
    std::string _event = "Execute";
};

const ComponentType<GlowAnimator> glowType;
const ComponentType<SetAnimatorPropertiesOnEnable> animatorOnEnableType;
const ComponentType<PlayTweenAnimationOnEnable> tweenOnEnableType;
const ComponentType<DelayedActivateSceneObject> delayedActivateType;
const ComponentType<UISafeAreaAdjuster> safeAreaType;
const ComponentType<ChangeTweenStartToLastTouchPosition> tweenFromTouchType;
const ComponentType<ExecuteDataBindContextEvent> contextEventType;

} // namespace

} // namespace quayvale::shell
