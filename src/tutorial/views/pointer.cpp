/*
 * Keeps a hand at its target. The group stands at the target's place on screen, which also tells
 * whether the target is in view, while the hand's own transform does the moving: by clip in a
 * swipe, at an edge point when the target is beyond the left or right of the screen, else at the
 * group, with or without a bob. Setting a position runs an update at once.
 */
#include "tutorial/views/pointer.h"

#include "engine/animation/clip_player.h"
#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "playfield/camera/camera.h"

namespace quayvale::tutorial {
namespace {

constexpr float RestAngle = -150;
constexpr float BobDistance = 80;
constexpr float BobSpeed = 3;
constexpr float CargoWorldSize = 2;

const ComponentType<TutorialPointerMV> pointerType;

} // namespace

void TutorialPointerMV::Describe(Fields& fields) {
    fields.Required("pointerGroup", _pointerGroup);
    fields.Required("pointerImageTransform", _pointerImageTransform);
    fields("pointerImage", _pointerImage);
    fields("trailImage", _trailImage);
    fields("cargoBox", _cargoBox);
    fields.Required("rightOffScreenPoint", _rightOffScreenPoint);
    fields.Required("leftOffScreenPoint", _leftOffScreenPoint);
    fields("animation", _animation);
}

void TutorialPointerMV::ModelUpdate(float /*deltaTime*/) {
    PlaceCargo();
    // The absolute value keeps the bob between 0 and 80, so the hand bounces back from its target:
    // it touches 0 every π/3, about 1.05, seconds of game time.
    const float bob = std::abs(std::sin(BobSpeed * Time::GameSeconds()) * BobDistance);
    if (IsSwiping() || WaitAtEdge(bob)) {
        return;
    }
    // Waiting at an edge leaves the hand with that edge's rotation and scale; both are set back
    // here once the target is in view.
    SceneObject& hand = _pointerImageTransform->Object();
    hand.SetLocalEulerAngles({0, 0, RestAngle});
    hand.SetLocalScale(Vec3(1));
    _pointerImageTransform->SetAnchoredPosition({0, _pointerAnimationType == AnimationType::PingPong ? -bob : 0});
}

void TutorialPointerMV::SetWorldPosition(const Vec3& position) {
    // Kept before the call below, whose update places the cargo from it.
    _worldPosition = position;
    SetScreenPosition(_camera->WorldToScreenSpace(position));
}

Vec2 TutorialPointerMV::ScreenPosition() const {
    return _pointerGroup->Object().Position();
}

void TutorialPointerMV::SetScreenPosition(const Vec2& position) {
    _pointerGroup->LayOutNow();
    _pointerGroup->Object().SetPosition(Vec3(position, 0));
    ModelUpdate(0);
}

void TutorialPointerMV::SetRotationType(RotationType type) {
    constexpr std::array Angles{0.0f, 0.0f, 180.0f, -100.0f, 50.0f};
    if (std::exchange(_rotationType, type) != type) {
        _pointerGroup->Object().SetLocalEulerAngles({0, 0, Angles.at(static_cast<std::size_t>(type))});
    }
}

void TutorialPointerMV::SetAnimationType(AnimationType type) {
    _pointerAnimationType = type;
    // Cleared even if the type stays the same, so `SetWaitsWhilePlaying` has to come after this
    // call.
    _waitsWhilePlaying = false;
    if (_animation) {
        _animation->SetEnabled(IsSwiping());
        _pointerImageTransform->SetAnchoredPosition({});
        SetRotationType(RotationType::Normal);
        _animation->Play(type == AnimationType::SwipeRight ? "TutorialPointer_Swipe_Right"
                                                           : "TutorialPointer_Swipe_Left");
    }
    if (_pointerImage && !IsSwiping()) {
        _pointerImage->SetColor(Color::White());
    }
    if (_trailImage) {
        _trailImage->SetActive(IsSwiping());
    }
}

std::optional<Rect> TutorialPointerMV::TappingStroke() const {
    const SceneObject* location = Object().Parent();
    const float x = ScreenPosition().x;
    if ((location != nullptr && !location->IsActiveInHierarchy()) || !Object().IsActiveInHierarchy() ||
        !_pointerImage || _pointerAnimationType != AnimationType::PingPong || x < 0 ||
        x > Application::Current().ScreenSize().x) {
        return std::nullopt;
    }
    // The hand bobs along its group's own down, from the point to as far as it goes.
    const SceneObject& group = _pointerGroup->Object();
    // Taking off the hand's present offset from the group gives the image as it stands at bob 0,
    // whatever the moment of the stroke.
    const Rect atPoint =
        _pointerImage->ScreenRect().Moved(-Vec2(_pointerImageTransform->Object().Position() - group.Position()));
    // Down, turned by the group's angle: 0 degrees gives (0, -1), and 180 gives (0, 1), a stroke
    // upwards.
    const float angle = glm::radians(group.LocalEulerAngles().z);
    const Rect bottom = atPoint.Moved(Vec2(std::sin(angle), -std::cos(angle)) * BobDistance * Canvas::ScaleFactor());
    return atPoint.Union(bottom);
}

// Listed from creation to destruction, hidden or not, so `TappingStroke` itself checks that the
// hand is shown.
void TutorialPointerMV::OnCreated() {
    OverlayMV::OnCreated();
    Running<TutorialPointerMV>::Add(this);
}

void TutorialPointerMV::OnDestroyed() {
    Running<TutorialPointerMV>::Remove(this);
    OverlayMV::OnDestroyed();
}

bool TutorialPointerMV::IsSwiping() const {
    return _pointerAnimationType == AnimationType::SwipeLeft || _pointerAnimationType == AnimationType::SwipeRight;
}

// These are models in the playfield, although they hang below the canvas.
void TutorialPointerMV::PlaceCargo() const {
    for (const Handle<SceneObject>& cargo : _cargoBox) {
        cargo->SetPosition(_worldPosition + UpAxis);
        // Dividing by the parent's scale gives a world scale of 2: where the parent's is 0.01, the
        // local scale is 200. Only x is read, so the parent's scale has to be uniform and not
        // zero.
        cargo->SetLocalScale(Vec3(CargoWorldSize / cargo->Parent()->WorldScale().x));
    }
}

bool TutorialPointerMV::WaitAtEdge(float bob) const {
    const float x = ScreenPosition().x;
    if (x >= 0 && x <= Application::Current().ScreenSize().x) {
        return false;
    }
    const SceneObject& edge = x < 0 ? *_leftOffScreenPoint : *_rightOffScreenPoint;
    SceneObject& hand = _pointerImageTransform->Object();
    hand.SetRotation(edge.Rotation());
    hand.SetLocalScale(edge.LocalScale());
    // The bob goes inwards at both edges: rightwards from the left one, leftwards from the right
    // one.
    hand.SetPosition(edge.Position() + RightAxis * (x < 0 ? bob : -bob) * Canvas::ScaleFactor());
    return true;
}

} // namespace quayvale::tutorial
