/*
 * Turns targets and drags into positions, animations and switches for one hand and one circle.
 * PostConstruct must run first, since the gestures dereference the two views it requests. Gliding
 * and carrying advance by the frame time and keep their progress here between calls, so an
 * interrupted gesture resumes where it stopped.
 */
#include "tutorial/presentation/stage.h"

#include "cargo/core/cargo_view.h"
#include "engine/ui/canvas.h"
#include "shell/gui/gui_parameters.h"
#include "state/model/enumerations.h"

namespace quayvale::tutorial {
namespace {

using Animation = TutorialPointerMV::AnimationType;
using TargetingMode = TutorialCircleOverlayMV::TargetingMode;

/// Nearer than this to the bottom edge, the hand has to come from above.
constexpr float RoomForHand = 150;
constexpr float DragSeconds = 2;
constexpr float ReturnSeconds = 0.75f;

} // namespace

void Stage::PostConstruct() {
    _circleOverlay = shell::RequestOverlay<TutorialCircleOverlayMV>(*_createOverlay, *_overlayCreated, nullptr,
                                                                    TutorialCircleOverlayMV::Path);
    _pointer = shell::RequestOverlay<TutorialPointerMV>(*_createOverlay, *_overlayCreated, _pointerContext,
                                                        TutorialPointerMV::Path);
    // Both views start out hidden until a gesture enables them.
    Hide();
}

void Stage::Highlight(const Vec3& position, float size) const {
    Circle().SetEnabled(true);
    Circle().OverlayEnabled = true;
    Circle().SetTargetPosition(position, TargetingMode::WorldSpace, size);
}

void Stage::HighlightMoving(const Vec3& position, float size) const {
    Highlight(position, size);
    Circle().SnapToTarget();
}

void Stage::HighlightOnScreen(const Vec2& position, float size) const {
    Circle().SetEnabled(true);
    Circle().OverlayEnabled = true;
    Circle().SetTargetPosition(Vec3(position, 0), TargetingMode::ScreenSpace, size);
    Circle().SnapToTarget();
    Circle().SetSize(size);
}

void Stage::PointAt(const Vec3& position) const {
    Highlight(position, CircleSize::Entity);
    MoveHand(position, Animation::PingPong);
    // Clears the cargo that an earlier Carry may have left in the hand.
    Carrying().CargoEnabled = false;
}

void Stage::PointAtOnScreen(const Vec2& position, float size, HandRotation rotation) const {
    // The hand first: a circle in a list keeps the hand's stroke in view too.
    Hand().SetEnabled(true);
    Hand().SetAnimationType(Animation::PingPong);
    // The limit scales with the canvas: at a factor of 2, a target less than 300 above the bottom
    // edge turns the hand upside down, whatever rotation was asked for.
    Hand().SetRotationType(position.y < RoomForHand * Canvas::ScaleFactor() ? HandRotation::UpsideDown : rotation);
    Hand().SetScreenPosition(position);
    Carrying().CargoEnabled = false;
    HighlightOnScreen(position, size);
}

void Stage::WaitAtOnScreen(const Vec2& position, float size, HandRotation rotation) const {
    PointAtOnScreen(position, size, rotation);
    Hand().SetWaitsWhilePlaying(true);
}

void Stage::PointTowards(const Vec3& position) const {
    if (_targets->IsWithinScreenWidth(position)) {
        PointAt(position);
    } else {
        Circle().SetEnabled(false);
        MoveHand(position, Animation::PingPong);
    }
}

void Stage::Glide(const Drag& drag, float deltaTime) {
    // Wraps to the start without a way back: at 0.95, a frame of 0.2 seconds adds 0.1 and leaves
    // 0.05.
    _glideProgress = std::fmod(_glideProgress + deltaTime / DragSeconds, 1.0f);
    MoveHand(Lerp(drag.from, drag.to, _glideProgress), Animation::None);
}

void Stage::GlideUntilTakenOver(const Drag& drag, float deltaTime) {
    // Any drag stops the glide here, while Carry yields only to a manual one. Progress stands
    // still meanwhile.
    if (drag.cargo->IsDragged()) {
        Beckon(drag);
    } else {
        Glide(drag, deltaTime);
    }
}

// Alternates two legs, 2 seconds loaded and 0.75 seconds back empty. A manual drag freezes the leg
// and its time, and the hand bobs empty at the destination.
void Stage::Carry(const Drag& drag, float deltaTime) {
    if (drag.cargo->IsDraggedBy(state::DragType::Manual)) {
        Beckon(drag);
        Carrying().CargoEnabled = false;
        return;
    }
    const bool isLoaded = _leg == PointerAnimationState::ToCargoReceiver;
    const float duration = isLoaded ? DragSeconds : ReturnSeconds;
    _legTime += deltaTime;
    Carrying().CargoEnabled = isLoaded;
    // The time is checked only after the move, so the last loaded frame can pass the end slightly:
    // 2.1 seconds give a factor of 1.05.
    MoveHand(isLoaded ? LerpUnclamped(drag.from, drag.to, _legTime / duration)
                      : Lerp(drag.to, drag.from, _legTime / duration),
             Animation::None);
    if (_legTime >= duration) {
        // The excess time is dropped, so each leg starts exactly at its own end of the path.
        _legTime = 0;
        _leg = isLoaded ? PointerAnimationState::ToCargoProvider : PointerAnimationState::ToCargoReceiver;
    }
}

void Stage::Beckon(const Drag& drag) const {
    MoveHand(drag.to, Animation::PingPong);
}

void Stage::DispatchContainer(const Drag& drag, float deltaTime) {
    Highlight(drag.Middle(), CircleSize::DragLine);
    Carrying().CargoEnabled = false;
    // Stays on until Hide clears it; gliding does not touch it.
    Carrying().CrateEnabled = true;
    GlideUntilTakenOver(drag, deltaTime);
}

void Stage::LoadTrain(const Drag& drag, float deltaTime) {
    // The focus is the cargo until it is picked up, then its destination.
    const Vec3 focus = drag.cargo->IsDragged() ? drag.to : drag.from;
    // Written on both paths, so the crate disappears as soon as the focus leaves the screen's
    // width. PointTowards then repeats the same test and drops the circle.
    Carrying().VerticalCrateEnabled = _targets->IsWithinScreenWidth(focus);
    if (!Carrying().VerticalCrateEnabled) {
        PointTowards(focus);
        return;
    }
    HighlightMoving(focus, CircleSize::Entity);
    GlideUntilTakenOver(drag, deltaTime);
}

void Stage::HighlightHall(const Vec3& conveyorPosition) const {
    // Seen from above at a slant, a point deep below the conveyor appears in front of it.
    constexpr Vec3 Offset{0, -30, 0};
    // For a conveyor at height 2 the circle is centred at height -28.
    Highlight(conveyorPosition + Offset, CircleSize::Hall);
    Hand().SetEnabled(false);
}

// Leaves OverlayEnabled as it was, so the overlay can still count as active afterwards. Withdraw
// clears that flag too.
void Stage::Hide() const {
    Carrying().CrateEnabled = false;
    Carrying().VerticalCrateEnabled = false;
    Hand().SetEnabled(false);
    Circle().SetEnabled(false);
}

void Stage::Withdraw() const {
    Hide();
    Circle().OverlayEnabled = false;
}

void Stage::MoveHand(const Vec3& position, Animation animation) const {
    Hand().SetEnabled(true);
    Hand().SetAnimationType(animation);
    Hand().SetWorldPosition(position);
}

} // namespace quayvale::tutorial
