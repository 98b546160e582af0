#pragma once

#include "cargo/core/cargo_fwd.h"
#include "engine/animation/curve.h"
#include "framework/mvc/view.h"
#include "playfield/interaction/draggable.h"
#include "shell/gui/view_registry.h"

namespace quayvale::inline engine {
class BoxCollider;
class MeshRenderer;
} // namespace quayvale::inline engine

namespace quayvale::cargo {

class CargoEmblem;
struct CargoGroupConfiguration;

/// What the player sees of one piece of cargo. Its holder's view decides where it stands, and goes on doing so while it
/// is dragged: only the body inside follows the finger or the hook, and a ghost stays behind.
/// A drag that ends in a new holder is followed by a drop, in which the body catches up with the view.
class CargoView final : public View, public playfield::IDraggableObject {
public:
    using Interfaces = shell::ViewInterfaces<playfield::IDraggableObject>;

    /// Where a view waits, out of sight, while no holder shows it.
    static constexpr Vec3 ParkingPosition{-1000, -1000, 0};
    /// From the surface that cargo lies on to its origin.
    static constexpr Vec3 RideHeight{0, 0.5f, 0};

    void Describe(Fields& fields) override;
    void Initialize(CargoPtr cargo, const CargoGroupConfiguration& group);
    const CargoPtr& Model() const { return _model; }

    Vec3 Position() const { return Object().Position(); }
    void SetPosition(const Vec3& position);
    Vec3 EulerRotation() const { return Object().EulerAngles(); }
    void SetEulerRotation(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    Quat Rotation() const { return Object().Rotation(); }
    void SetRotation(const Quat& rotation);

    Vec3 BodyPosition() const;
    Vec3 BodyLocalScale() const;
    /// Without the swelling of a drag or the squash of a drop.
    const Vec3& RestingBodyScale() const { return _initialBodyScale; }
    /// Holds for this frame only.
    void SetBodyLocalScale(const Vec3& scale);

    bool CanBeDragged() const override;
    bool IsDragged() const override { return _isDragged; }
    Vec3 DragPosition() const override { return _dragPosition; }
    void SetDragPosition(const Vec3& position) override { _dragPosition = position; }
    void OnDragStarted(state::DragType dragType) override;
    void OnDragEnded() override;
    Event<playfield::IDraggableObject*>& ForceBreakDrag() override { return _forceBreakDrag; }
    /// Who drags it, or last did.
    state::DragType DragType() const { return _dragType; }
    bool IsDraggedBy(state::DragType dragType) const { return _isDragged && _dragType == dragType; }

    /// Lights the outline for one frame.
    void IndicateValidForDrop() { _indicateValidForDrop = true; }
    /// Whether the drop is running.
    bool IsAnimating() const { return _isAnimating; }
    /// Makes the body turn to its new angles in the course of a drop instead of at once.
    void SetIsRotationOnDrop(bool isRotationOnDrop) { _isRotationOnDrop = isRotationOnDrop; }

    Color TypeColor() const { return _typeColor; }
    /// Takes the colour and emblem of the cargo's new type.
    void ShowChangedType(const CargoGroupConfiguration& group);
    Color BodyColor() const { return _bodyColor; }
    bool RainbowBoostVisualization() const { return _rainbowBoostVisualization; }
    void SetRainbowBoostVisualization(bool isShown) { _rainbowBoostVisualization = isShown; }
    void MarkAsUnspecial();

    Event<CargoView*>& Destroyed() { return _destroyed; }
    void Destroy();

private:
    void OnLateFrame() override;
    void StartDrop();
    void FollowDrag(float deltaTime);
    void Drop(float deltaTime);
    void ShowType(const CargoGroupConfiguration& group, float lightening);
    Vec3 DragPoint() const { return _dragPosition + _bodyOffset + _bodyDragOffset; }
    void RefreshColor();

    Vec3 _bodyOffset{};
    Vec3 _bodyDragOffset{0, 0.5f, 0};
    Handle<SceneObject> _bodyTransform;
    Handle<MeshRenderer> _bodyRenderer;
    Handle<MeshRenderer> _ghostRenderer;
    Handle<MeshRenderer> _outlineRenderer;
    Handle<CargoEmblem> _emblem;
    Handle<SceneObject> _scannedMark;
    float _animationDuration = 2;
    AnimationCurve _dropAnimationXZ;
    AnimationCurve _dropAnimationY;
    AnimationCurve _transformX;
    AnimationCurve _transformY;
    AnimationCurve _transformZ;
    AnimationCurve _manualSizeChange;
    Gradient _rainbowGradient;

    CargoPtr _model;
    Handle<BoxCollider> _collider;
    Vec3 _initialBodyScale{1};
    bool _isBodyScaleHeld = false;
    bool _isBodyAtRest = false;
    Color _typeColor;
    Color _bodyColor = Color::Clear();
    bool _rainbowBoostVisualization = false;
    bool _indicateValidForDrop = false;

    bool _isDragged = false;
    state::DragType _dragType{};
    Vec3 _dragPosition{};
    float _positionLerp = 0;
    int _frameOfDragEnd = -1;

    bool _isAnimating = false;
    bool _isRotationOnDrop = false;
    float _animationTime = 0;
    int _frameOfAnimationStart = 0;
    Quat _rotationBeforeDrop = NoRotation;

    Event<playfield::IDraggableObject*> _forceBreakDrag;
    Event<CargoView*> _destroyed;
};

} // namespace quayvale::cargo
