#pragma once

#include "shell/gui/screens.h"

namespace quayvale::inline engine {
class ClipPlayer;
class Image;
class RectTransform;
} // namespace quayvale::inline engine

namespace quayvale::playfield {
class ICameraTransformationProvider;
}

namespace quayvale::tutorial {

/// What the hand is carrying.
struct TutorialPointerContext final : BindingContext {
    Property<bool> CargoEnabled{this, "CargoEnabled"};
    Property<bool> VerticalCrateEnabled{this, "VerticalCrateEnabled"};
    Property<bool> CrateEnabled{this, "CrateEnabled"};
};

/// The pointing hand. A world position is projected when it is set, so whoever follows a target sets it every frame.
/// While its target is off screen, the hand waits at that edge.
class TutorialPointerMV final : public shell::OverlayMV {
public:
    enum class AnimationType { None, PingPong, SwipeLeft, SwipeRight };
    enum class RotationType { None, Normal, UpsideDown, Right, Left };

    static constexpr const char* Path = "OverlayPrefabs/TutorialPointerMV";

    void Describe(Fields& fields) override;
    void ModelUpdate(float deltaTime) override;

    const Vec3& WorldPosition() const { return _worldPosition; }
    void SetWorldPosition(const Vec3& position);
    Vec2 ScreenPosition() const;
    void SetScreenPosition(const Vec2& position);

    AnimationType Animation() const { return _pointerAnimationType; }
    void SetRotationType(RotationType type);
    /// Also turns the hand back to `Normal`.
    void SetAnimationType(AnimationType type);

    /// While it taps at one place, the player may play on for as long as they like before they tap there, as at the
    /// map's button once a location opens: what the guide says of it then keeps clear of the play. A new gesture ends
    /// it.
    void SetWaitsWhilePlaying(bool waits) { _waitsWhilePlaying = waits; }
    bool WaitsWhilePlaying() const { return _waitsWhilePlaying; }

    /// Where the hand is drawn over the whole of its stroke while it taps at one place, in pixels; nothing while it is
    /// hidden, waits at an edge, or shows a drag or a swipe.
    std::optional<Rect> TappingStroke() const;

    /// Shows a crate in the hand, whatever the context says.
    Property<bool> CargoEnabled{this, "CarriesCargo"};

private:
    void OnCreated() override;
    void OnDestroyed() override;
    bool IsSwiping() const;
    void PlaceCargo() const;
    bool WaitAtEdge(float bob) const;

    Inject<playfield::ICameraTransformationProvider> _camera{this};
    Handle<RectTransform> _pointerGroup;
    Handle<RectTransform> _pointerImageTransform;
    Handle<Image> _pointerImage;
    Handle<SceneObject> _trailImage;
    std::vector<Handle<SceneObject>> _cargoBox;
    Handle<SceneObject> _rightOffScreenPoint;
    Handle<SceneObject> _leftOffScreenPoint;
    Handle<ClipPlayer> _animation;
    Vec3 _worldPosition{};
    RotationType _rotationType = RotationType::None;
    AnimationType _pointerAnimationType = AnimationType::None;
    bool _waitsWhilePlaying = false;
};

} // namespace quayvale::tutorial
