/*
 * Moves, fades and sizes the shade with its hole, and reports which parts of the screen the
 * tutorial needs seen. A step sets a target; ModelUpdate compares it with where the circle stands,
 * glides or fades, and applies alpha and scale. World targets are tracked in world space and
 * projected in every update, while screen targets are placed directly. ModelUpdate lets position
 * and size jump only once the shade is all but invisible.
 */
#include "tutorial/views/circle_overlay.h"

#include "engine/assets/registry.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "playfield/camera/camera.h"
#include "shell/gui/view_registry.h"
#include "tutorial/views/pointer.h"

namespace quayvale::tutorial {
namespace {

constexpr float FullAlpha = 0.45f;
constexpr float InvisibleAlpha = 0.01f;
// Shares of the remaining difference per second. At 60 frames a second, one frame closes about 6%
// of it when fading in and 41% when fading out.
constexpr float FadeInRate = 3.5f;
constexpr float FadeOutRate = 24.5f;

// Squared distances.
constexpr float NearOnScreen = 0.1f;
// As a plain distance about 0.55 units, and 0.1 for the one below.
constexpr float NearInWorld = 0.3f;
constexpr float ArrivedInWorld = 0.01f;

/// The hole in the shade at size 1, in canvas units: the ring is 3000 across and 1468 thick.
constexpr float HoleRadius = 32;

const ComponentType<TutorialCircleOverlayMV> circleOverlayType;

} // namespace

void TutorialCircleOverlayMV::Describe(Fields& fields) {
    fields.Required("pointerGroup", _pointerGroup);
    fields("images", _images);
}

void TutorialCircleOverlayMV::ModelUpdate(float deltaTime) {
    const bool inWorld = _targetMode == TargetingMode::WorldSpace;
    // On screen the target's z counts too, so it has to be 0: with a z of 1 the squared gap is at
    // least 1, never near, and the circle would stay hidden.
    const Vec3 gap = _targetPosition - (inWorld ? _worldPosition : Vec3(ScreenPosition(), 0));
    const float distance = glm::dot(gap, gap);
    const bool isNear = distance <= (inWorld ? NearInWorld : NearOnScreen);

    if (inWorld && isNear && distance > ArrivedInWorld) {
        _worldPosition = MoveTowards(_worldPosition, _targetPosition, deltaTime);
    }
    // isNear was worked out before this jump, so for a far target the alpha still heads for 0 in
    // this call and the fade-in begins with the next.
    if (_alpha < InvisibleAlpha) {
        SnapToTarget();
        SetSize(_targetSize);
    }
    if (inWorld) {
        SetScreenPosition(_camera->WorldToScreenSpace(_worldPosition));
    }

    const float targetAlpha = isNear && IsEnabled() && OverlayEnabled ? FullAlpha : 0;
    SetAlpha(Lerp(_alpha, targetAlpha, (_alpha < targetAlpha ? FadeInRate : FadeOutRate) * deltaTime));
}

Rect TutorialCircleOverlayMV::HoleAround(const Vec2& centre) const {
    // Size 2 at a scale factor of 1.5 gives 32 * 2 * 1.5 = 96 pixels.
    const float radius = HoleRadius * _targetSize * Canvas::ScaleFactor();
    return {centre - radius, centre + radius};
}

void TutorialCircleOverlayMV::RevealTarget() const {
    // A step on a screen targets where one of its points lies.
    const Vec2 target(_targetPosition);
    for (TutorialPoint* point : _views->GetViews<TutorialPoint>()) {
        const std::optional<Rect> rect = point->ScreenRect();
        if (!rect || glm::distance(rect->Centre(), target) > 0.5f) {
            continue;
        }
        auto* list = point->Object().GetComponentInParents<ScrollView>();
        if (list == nullptr) {
            return;
        }
        Rect shown = HoleAround(target);
        for (const TutorialPointerMV* hand : Running<TutorialPointerMV>::All()) {
            if (const std::optional<Rect> stroke = hand->TappingStroke(); stroke && stroke->Contains(target)) {
                shown = shown.Union(*stroke);
            }
        }
        list->Reveal(shown);
        return;
    }
}

void TutorialCircleOverlayMV::SetTargetPosition(const Vec3& position, TargetingMode mode, float size) {
    _targetPosition = position;
    _targetMode = mode;
    _targetSize = size;
    // With no time passed nothing glides or fades, but an invisible circle takes its new place and
    // size at once.
    ModelUpdate(0);
    if (mode == TargetingMode::ScreenSpace && IsEnabled() && OverlayEnabled) {
        RevealTarget();
    }
}

void TutorialCircleOverlayMV::SnapToTarget() {
    if (_targetMode == TargetingMode::WorldSpace) {
        _worldPosition = _targetPosition;
    } else {
        SetScreenPosition(_targetPosition);
    }
}

Vec2 TutorialCircleOverlayMV::ScreenPosition() const {
    return _pointerGroup->Object().Position();
}

void TutorialCircleOverlayMV::SetSize(float size) {
    _size = size;
    Rescale();
}

std::vector<Rect> TutorialCircleOverlayMV::Subjects() const {
    std::vector<Rect> subjects;
    const SceneObject* location = Object().Parent();
    if (location != nullptr && !location->IsActiveInHierarchy()) {
        return subjects;
    }
    if (OverlayEnabled && Object().IsActiveInHierarchy()) {
        // Uses the target's position, not the gliding circle's, so the guide makes room where the
        // circle will come to rest.
        const Vec2 centre = _targetMode == TargetingMode::WorldSpace ? _camera->WorldToScreenSpace(_targetPosition)
                                                                     : Vec2(_targetPosition);
        subjects.push_back(HoleAround(centre));
    }
    for (TutorialPoint* point : _views->GetViews<TutorialPoint>()) {
        if (std::ranges::count(TalkedAbout, point->Type()) > 0) {
            if (const std::optional<Rect> rect = point->ShownRect()) {
                subjects.push_back(*rect);
            }
        }
    }
    return subjects;
}

// Listed while hidden, too: a step speaks of what it speaks of whether its circle is shown or not.
void TutorialCircleOverlayMV::OnCreated() {
    OverlayMV::OnCreated();
    Running<TutorialCircleOverlayMV>::Add(this);
}

void TutorialCircleOverlayMV::OnDestroyed() {
    Running<TutorialCircleOverlayMV>::Remove(this);
    OverlayMV::OnDestroyed();
}

void TutorialCircleOverlayMV::OnDisabled() {
    OverlayMV::OnDisabled();
    // Without this the circle would come back with its old shade; at 0 the next update jumps
    // straight to the target.
    SetAlpha(0);
}

void TutorialCircleOverlayMV::SetScreenPosition(const Vec2& position) {
    _pointerGroup->LayOutNow();
    _pointerGroup->Object().SetPosition(Vec3(position, 0));
}

void TutorialCircleOverlayMV::SetAlpha(float alpha) {
    _alpha = alpha;
    for (const Handle<Image>& image : _images) {
        image->SetColor(Color::Black().WithAlpha(alpha));
    }
    Rescale();
}

void TutorialCircleOverlayMV::Rescale() {
    // The scale shrinks as the shade deepens: at size 1 it is 0.45 * 2 + 1 = 1.9 when invisible
    // and 1 at full alpha.
    _pointerGroup->Object().SetLocalScale(Vec3((FullAlpha - _alpha) * 2 + _size));
}

} // namespace quayvale::tutorial
