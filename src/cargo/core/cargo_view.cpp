/*
 * Moves the body of a piece of cargo apart from the view's own object, which stays with the
 * holder. Calls during the frame mostly set flags and positions, and OnLateFrame then runs either
 * the drop or the following of a drag, and refreshes collider, outline, mark and colour. A drop
 * needs OnDragEnded first and the model's change of holder in the same frame.
 */
#include "cargo/core/cargo_view.h"

#include "cargo/core/cargo.h"
#include "cargo/core/cargo_emblem.h"
#include "cargo/core/cargo_view_configuration.h"
#include "engine/assets/template.h"
#include "engine/physics/physics.h"
#include "engine/platform/time.h"
#include "engine/render/mesh_renderer.h"
#include "state/model/enumerations.h"

namespace quayvale::cargo {
namespace {

// Share of the way per second: at 7, the body reaches the drag point after about 0.14 seconds.
constexpr float PickUpSpeed = 7;
constexpr float ManualDragScale = 1.5f;
constexpr float NewCargoLightening = 0.1f;
constexpr float RetypedCargoLightening = 0.2f;
// Two views whose x + z differ by 20 units are one whole cycle apart and show the same colour; at
// 10 units they are half a cycle apart.
constexpr float RainbowCyclesPerUnit = 0.05f;

const ComponentType<CargoView> cargoViewType;

} // namespace

void CargoView::Describe(Fields& fields) {
    fields("bodyOffset", _bodyOffset);
    fields("bodyDragOffset", _bodyDragOffset);
    fields.Required("bodyTransform", _bodyTransform);
    fields.Required("bodyRenderer", _bodyRenderer);
    fields.Required("ghostRenderer", _ghostRenderer);
    fields.Required("outlineRenderer", _outlineRenderer);
    fields.Required("emblem", _emblem);
    fields.Required("scannedMark", _scannedMark);
    fields("animationDuration", _animationDuration);
    fields.Required("dropAnimationXZ", _dropAnimationXZ);
    fields.Required("dropAnimationY", _dropAnimationY);
    fields.Required("transformX", _transformX);
    fields.Required("transformY", _transformY);
    fields.Required("transformZ", _transformZ);
    fields.Required("manualSizeChange", _manualSizeChange);
    fields("rainbowGradient", _rainbowGradient);
}

void CargoView::Initialize(CargoPtr cargo, const CargoGroupConfiguration& group) {
    _collider = &Object().RequireComponent<BoxCollider>();
    // Drags and drops multiply this scale instead of the current one, so their changes do not add
    // up from frame to frame.
    _initialBodyScale = _bodyTransform->LocalScale();
    _model = std::move(cargo);
    _model->HolderChanged().Subscribe(this, &CargoView::StartDrop);
    _model->Destroyed().Subscribe(this, &CargoView::Destroy);
    ShowType(group, NewCargoLightening);
}

void CargoView::SetPosition(const Vec3& position) {
    if (!_isAnimating && !_isDragged) {
        Object().SetPosition(position);
        return;
    }
    // Moving the object carries the body along. While it is dragged or dropping, its world
    // position is read first and put back afterwards, so that a moving holder does not shift it.
    const Vec3 bodyPosition = BodyPosition();
    Object().SetPosition(position);
    _bodyTransform->SetPosition(bodyPosition);
}

void CargoView::SetRotation(const Quat& rotation) {
    // Compares with the rotation in force, so small turns that are skipped still add up until one
    // is applied.
    if (NearlyEqual(rotation, Rotation())) {
        return;
    }
    const Vec3 bodyPosition = BodyPosition();
    Object().SetRotation(rotation);
    if (_isAnimating || _isDragged) {
        _bodyTransform->SetPosition(bodyPosition);
    }
    _emblem->TurnUpright();
}

Vec3 CargoView::BodyPosition() const {
    return _bodyTransform->Position();
}

Vec3 CargoView::BodyLocalScale() const {
    return _bodyTransform->LocalScale();
}

void CargoView::SetBodyLocalScale(const Vec3& scale) {
    _bodyTransform->SetLocalScale(scale);
    _isBodyScaleHeld = true;
    // Wakes FollowDrag, which leaves the scale alone in this frame and restores the resting scale
    // in the next, unless it is held again.
    _isBodyAtRest = false;
}

bool CargoView::CanBeDragged() const {
    const ICargoHolder* holder = _model->Holder();
    return holder != nullptr && holder->CanReleaseCargo(state::DragType::Manual);
}

void CargoView::OnDragStarted(state::DragType dragType) {
    _dragType = dragType;
    _isDragged = true;
    _isBodyAtRest = false;
    _ghostRenderer->SetEnabled(true);
}

void CargoView::OnDragEnded() {
    _isDragged = false;
    // StartDrop compares this with the frame in which the holder changes. If no new holder takes
    // the cargo, no drop starts and FollowDrag puts the body straight back.
    _frameOfDragEnd = Time::FrameCount();
    _ghostRenderer->SetEnabled(false);
    // Undoes the shift that OnLateFrame gives the collider during an automatic drag.
    _collider->SetCenter(_bodyDragOffset);
}

void CargoView::ShowChangedType(const CargoGroupConfiguration& group) {
    ShowType(group, RetypedCargoLightening);
}

void CargoView::MarkAsUnspecial() {
    // Goes by position: what marks the cargo as special must be the first child of the body in its
    // template.
    _bodyTransform->Child(0).SetActive(false);
}

void CargoView::Destroy() {
    // Listeners are told before the object is given back, while they can still use the view and
    // its model.
    _destroyed.Raise(this);
    Template::GiveBack(Object());
}

// The late frame comes after every holder has placed its cargo.
void CargoView::OnLateFrame() {
    if (_model == nullptr) {
        return;
    }
    if (_isAnimating) {
        Drop(Time::Delta());
    } else if (!_isBodyAtRest) {
        FollowDrag(Time::Delta());
    }
    _isBodyScaleHeld = false;

    if (_isDragged && _dragType == state::DragType::Automatic) {
        // The collider's centre is in the space of the view's object, so the world position of the
        // drag has to be converted. In a manual drag the collider stays with the view.
        _collider->SetCenter(Object().InverseTransformPoint(_dragPosition) + _bodyDragOffset);
    }
    // Reading the request also clears it, so it has to be repeated in each frame that should show
    // the outline.
    _outlineRenderer->SetEnabled(std::exchange(_indicateValidForDrop, false));
    _scannedMark->SetActive(_model->IsMarked());
    RefreshColor();
}

void CargoView::StartDrop() {
    // A change of holder without a drag that ended in this frame, such as cargo passing between
    // conveyors, moves the body with the view and needs no drop.
    if (_frameOfDragEnd != Time::FrameCount()) {
        return;
    }
    // A drop that restarts before the last one ended keeps the rotation from which the first
    // began.
    if (!_isAnimating) {
        _rotationBeforeDrop = _bodyTransform->Rotation();
    }
    _isAnimating = true;
    _isBodyAtRest = false;
    _animationTime = 0;
    _frameOfAnimationStart = Time::FrameCount();
}

void CargoView::FollowDrag(float deltaTime) {
    // Grows towards 1 while dragged and falls to 0 at once when released. Halfway through a manual
    // pick-up, at 0.5, the body is scaled by 1.25.
    _positionLerp = _isDragged ? MoveTowards(_positionLerp, 1, PickUpSpeed * deltaTime) : 0;
    if (_isDragged) {
        _bodyTransform->SetPosition(Lerp(Object().TransformPoint(_bodyOffset), DragPoint(), _positionLerp));
    } else {
        _bodyTransform->SetLocalPosition(_bodyOffset);
    }
    _bodyTransform->SetLocalRotation(NoRotation);
    if (!_isBodyScaleHeld) {
        const float dragScale = _dragType == state::DragType::Manual ? ManualDragScale : 1;
        _bodyTransform->SetLocalScale(_initialBodyScale * Lerp(1.0f, dragScale, _positionLerp));
    }
    // A held scale keeps the body awake for one more frame, in which its resting scale is
    // restored.
    _isBodyAtRest = !_isDragged && !_isBodyScaleHeld;
}

void CargoView::Drop(float deltaTime) {
    if (_animationTime > _animationDuration) {
        _isAnimating = false;
        _positionLerp = 0;
        // With the lerp at 0, this sets the exact resting position, rotation and scale, whatever
        // values the curves ended on.
        FollowDrag(deltaTime);
        _emblem->TurnUpright();
        return;
    }
    // The body waits where it was let go until the new holder has had a frame to place the view.
    if (Time::FrameCount() - _frameOfAnimationStart > 1) {
        // For a drop started in frame 100, time first advances in frame 102.
        _animationTime += deltaTime;
    }
    const float progress = _animationTime / _animationDuration;
    const float fall = Clamp01(_dropAnimationY.Evaluate(progress));
    const Vec3 target = Object().TransformPoint(_bodyOffset);

    Vec3 position = Lerp(DragPoint(), target, _dropAnimationXZ.Evaluate(progress));
    // The height follows its own curve, clamped so that the body neither rises above nor sinks
    // below the span between release point and target. The same value drives the turn.
    position.y = Lerp(DragPoint().y, target.y, fall);
    _bodyTransform->SetPosition(position);
    if (_isRotationOnDrop) {
        _bodyTransform->SetRotation(glm::slerp(_rotationBeforeDrop, Rotation(), fall));
    }
    if (!_isBodyScaleHeld) {
        const Vec3 squash{_transformX.Evaluate(progress), _transformY.Evaluate(progress),
                          _transformZ.Evaluate(progress)};
        const bool isManual = _dragType == state::DragType::Manual;
        // Starts from the size of a fully picked-up manual drag, 1.5, and shrinks to 1 as the
        // curve goes from 0 to 1.
        const float size = isManual ? Lerp(ManualDragScale, 1.0f, _manualSizeChange.Evaluate(progress)) : 1;
        _bodyTransform->SetLocalScale(_initialBodyScale * squash * size);
    }
}

void CargoView::ShowType(const CargoGroupConfiguration& group, float lightening) {
    // A colour channel of 0.5 becomes 0.55 on new cargo and 0.6 on retyped cargo.
    _typeColor = Lerp(group.UsualColor, Color::White(), lightening);
    _emblem->Show(group);
    RefreshColor();
}

void CargoView::RefreshColor() {
    // The rainbow replaces the colour without touching the type's own, which therefore returns in
    // the first refresh after the boost is switched off.
    Color color = _typeColor;
    if (_rainbowBoostVisualization) {
        const Vec3 position = Position();
        color = _rainbowGradient.Evaluate(
            Repeat(Time::GameSeconds() + (position.x + position.z) * RainbowCyclesPerUnit, 1));
    }
    // Writes to the material only when the colour differs from the last one. The initial clear
    // colour makes the first opaque colour count as a change.
    if (std::exchange(_bodyColor, color) != color) {
        _bodyRenderer->MainMaterial().color = color;
    }
}

} // namespace quayvale::cargo
