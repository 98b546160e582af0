#include "engine/animation/animator.h"
#include "engine/animation/tween_animation.h"
#include "engine/assets/registry.h"
#include "engine/binding/bindable.h"

// Components that carry a bound value to something that has no bindings of its own.

namespace quayvale::inline engine {
namespace {

class Visible final : public Bindable {
public:
    void Describe(Fields& fields) override {
        Bind<bool>(fields, "when", [this](bool visible) { Object().SetActive(visible); });
    }
};

class AnimatorSetter : public Bindable {
public:
    void Describe(Fields& fields) override {
        _animator = Object().GetComponent<Animator>();
        fields("animator", _animator);
        fields.Required("name", _name);
        if (!_animator) {
            fields.Source().Fail("there is no animator on this object");
        }
    }

protected:
    Handle<Animator> _animator;
    std::string _name;
};

class AnimatorBool final : public AnimatorSetter {
public:
    void Describe(Fields& fields) override {
        AnimatorSetter::Describe(fields);
        Bind<bool>(fields, "value", [this](bool value) { _animator->SetBool(_name, value); });
    }
};

/// Sets the trigger whenever the value changes to one that is not false.
class AnimatorTrigger final : public AnimatorSetter {
public:
    void Describe(Fields& fields) override {
        AnimatorSetter::Describe(fields);
        Bind<bool>(fields, "when", [this](bool fires) {
            if (fires) {
                _animator->SetTrigger(_name);
            }
        });
    }
};

/// The first value is no change, and neither is one that arrives while the object is hidden.
class TweenOnChange final : public Bindable {
public:
    void Describe(Fields& fields) override { Bind(fields, "value", &TweenOnChange::OnValue); }

private:
    void OnValue(const Value& value) {
        const std::optional<Value> last = std::exchange(_last, value);
        if (last && last != value && IsActiveAndEnabled()) {
            TweenAnimation::RestartAll(Object());
        }
    }

    std::optional<Value> _last;
};

const ComponentType<Visible> visibleType;
const ComponentType<AnimatorBool> animatorBoolType;
const ComponentType<AnimatorTrigger> animatorTriggerType;
const ComponentType<TweenOnChange> tweenOnChangeType;

} // namespace
} // namespace quayvale::inline engine
