#pragma once

#include "shell/gui/gui_signals.h"
#include "tutorial/presentation/targets.h"
#include "tutorial/views/circle_overlay.h"
#include "tutorial/views/pointer.h"

namespace quayvale::tutorial {

using HandRotation = TutorialPointerMV::RotationType;

/// How wide the circle is drawn around each kind of target.
namespace CircleSize {
inline constexpr float HudButton = 2;
inline constexpr float Marker = 3;
inline constexpr float Entity = 4;
inline constexpr float WideButton = 5;
inline constexpr float DragLine = 6;
inline constexpr float LongDragLine = 8;
inline constexpr float Hall = 10;
} // namespace CircleSize

/// The hand and the circle that all steps of one location share, and the gestures that they make with them.
/// A gesture is repeated in every frame for which it is to follow its target.
class Stage final : public Injectable {
public:
    void PostConstruct() override;

    TutorialPointerMV& Hand() const { return *_pointer; }
    TutorialPointerContext& Carrying() const { return *_pointerContext; }
    TutorialCircleOverlayMV& Circle() const { return *_circleOverlay; }

    void Highlight(const Vec3& position, float size) const;
    /// For a target that moves too fast for the circle's glide.
    void HighlightMoving(const Vec3& position, float size) const;
    void HighlightOnScreen(const Vec2& position, float size) const;

    /// The hand bobs below the target, inside the circle.
    void PointAt(const Vec3& position) const;
    void PointAtOnScreen(const Vec2& position, float size, HandRotation rotation = HandRotation::Normal) const;
    /// The same, where the player may play on for as long as they like before they tap there: what the guide says of
    /// it keeps clear of the play once it has been heard.
    void WaitAtOnScreen(const Vec2& position, float size, HandRotation rotation) const;
    /// While the target is off screen there is no circle, and the hand waits at that edge.
    void PointTowards(const Vec3& position) const;

    /// Moves the hand from the cargo to its place, again and again.
    void Glide(const Drag& drag, float deltaTime);
    /// The same until the player picks the cargo up. From then on the hand bobs where it should go.
    void GlideUntilTakenOver(const Drag& drag, float deltaTime);
    /// The same, with a crate in the hand on the way there and a quicker way back.
    void Carry(const Drag& drag, float deltaTime);
    void RestartGlide() { _glideProgress = 0; }

    void DispatchContainer(const Drag& drag, float deltaTime);
    void LoadTrain(const Drag& drag, float deltaTime);
    /// Frames the shelves and platforms in front of a logistics centre's conveyor, without the hand.
    void HighlightHall(const Vec3& conveyorPosition) const;

    void Hide() const;
    /// Also lets other hints, such as the hand on a padlock, have their turn.
    void Withdraw() const;

private:
    enum class PointerAnimationState { ToCargoReceiver, ToCargoProvider };

    void Beckon(const Drag& drag) const;
    void MoveHand(const Vec3& position, TutorialPointerMV::AnimationType animation) const;

    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<shell::OverlayCreatedSignal> _overlayCreated{this};
    Inject<Targets> _targets{this};
    std::shared_ptr<TutorialPointerContext> _pointerContext = std::make_shared<TutorialPointerContext>();
    Handle<TutorialPointerMV> _pointer;
    Handle<TutorialCircleOverlayMV> _circleOverlay;
    PointerAnimationState _leg = PointerAnimationState::ToCargoReceiver;
    float _legTime = 0;
    float _glideProgress = 0;
};

} // namespace quayvale::tutorial
