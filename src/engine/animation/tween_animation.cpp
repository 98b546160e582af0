/*
 * Animates one property of its object between two ends given in a template. Describe reads the
 * settings and defers the search for the property, Restart fills in missing ends and starts a
 * tween, and Apply writes each blended value. Ends are held as four numbers whatever the
 * property's type.
 */
#include "engine/animation/tween_animation.h"

#include "engine/assets/registry.h"

namespace quayvale::inline engine {

namespace {

const ComponentType<TweenAnimation> tweenAnimationType;

/// An end of a tween as a template gives it: a colour, or one to three numbers.
struct EndValue {
    Vec4 value{};
};

// Forms are tried in order, and components that a vector lacks become 0. The `engine::` prefix is
// needed because this overload hides the outer ones.
bool ParseField(std::string_view text, EndValue& end) {
    if (Vec3 vector{}; engine::ParseField(text, vector)) {
        end.value = Vec4(vector, 0);
    } else if (Vec2 point{}; engine::ParseField(text, point)) {
        end.value = Vec4(point, 0, 0);
    } else if (Color color; engine::ParseField(text, color)) {
        end.value = {color.r, color.g, color.b, color.a};
    } else {
        return false;
    }
    return true;
}

std::optional<Vec4> ReadEnd(Fields& fields, std::string_view name) {
    std::optional<EndValue> end;
    fields(name, end);
    return end ? std::optional(end->value) : std::nullopt;
}

} // namespace

void TweenAnimation::Describe(Fields& fields) {
    fields.Required("property", _property);
    _from = ReadEnd(fields, "from");
    _to = ReadEnd(fields, "to");
    fields("duration", _duration);
    fields("delay", _delay);
    fields("ease", _ease);
    fields("loops", _loops);
    fields("loopType", _loopType);
    fields("autoplay", _autoplay);
    fields.Defer([this, &source = fields.Source()] {
        _access = PropertyAccess::Find(Object(), _property);
        if (!_access) {
            source.Fail(fmt::format("this object has no {} to animate", EnumName(_property)));
        }
    });
}

void TweenAnimation::Restart() {
    // Throws if the property was not found. A missing end takes the current value once and keeps
    // it, so later restarts use the same ends.
    const Vec4 current = _access.value().get();
    _from = _from.value_or(current);
    _to = _to.value_or(current);
    // Shows the start at once, even during a delay.
    Apply(0);
    // Otherwise the old tween would go on writing the same property.
    _tween.Kill();
    _tween = Tween::Run(*this, _duration, [this](float progress) { Apply(progress); });
    _tween.SetEase(_ease).SetDelay(_delay).SetLoops(_loops, _loopType);
}

void TweenAnimation::RestartAll(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* tween = dynamic_cast<TweenAnimation*>(component.get())) {
            tween->Restart();
        }
    }
}

void TweenAnimation::OnEnabled() {
    if (_autoplay) {
        Restart();
    }
}

void TweenAnimation::Apply(float progress) const {
    // Unclamped, so Back and Elastic can pass the ends.
    _access->set(LerpUnclamped(*_from, *_to, progress));
}

} // namespace quayvale::inline engine
