/*
 * Drives one screen's pointer and keys through a shared pointer record. A frame serves the
 * selected element's keys, finds what is under the pointer, then goes through hover, press,
 * release and drag in that order before it decides whether to consume the input. A press stores
 * its targets as handles, and the later steps work from these even when the pointer has moved off
 * them. Handlers are looked up from the hit element upwards, and the hit itself comes from the
 * frontmost canvas below the event system.
 */
#include "framework/canvas/canvas_event_system.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/input/input_state.h"

namespace quayvale::inline framework {
namespace {

constexpr float DoubleClickSeconds = 0.3f;
/// In canvas units.
constexpr float DragThreshold = 10;
constexpr float MoveRepeatDelay = 0.5f;
constexpr float MovesPerSecond = 10;

} // namespace

void TouchStandaloneInputModule::Process(IInputState& state) {
    const Application& application = Application::Current();
    if (!application.IsFocused() && !application.IsMobilePlatform()) {
        DropPointer();
        return;
    }
    ProcessKeys();

    const Vec2 position = state.Touch().position;
    // The first frame after the pointer was dropped has no earlier position to compare with, so it
    // reports no movement rather than a jump.
    _pointer.delta = std::exchange(_hasPointer, true) ? position - _pointer.position : Vec2(0);
    _pointer.position = position;
    // Input consumed by an earlier reader hits nothing here, so a hovered element gets its `Exit`.
    _pointer.hit = state.IsConsumed() ? nullptr : _eventSystem.Raycast(position);
    // A click may take its element away, and must still not reach the playfield.
    const bool isOverElement = static_cast<bool>(_pointer.hit);

    Hover(_pointer.hit.Get());
    // Looked up once: every screen's module asks it in every frame.
    const Input& input = Input::Current();
    if (input.PrimaryDown()) {
        // Holds until the next press. The frame of the release still belongs to the old press,
        // which is why `PrimaryUp` is tested below beside `PrimaryHeld`.
        _isPressOffElements = !isOverElement;
        Press();
    }
    // A finger that set out on the playfield, to drag the view or a crate, keeps to it when it passes over an element.
    const bool keepsToPlayfield = _isPressOffElements && (input.PrimaryHeld() || input.PrimaryUp());
    if (input.PrimaryUp()) {
        Release(true);
    } else if (!input.PrimaryHeld()) {
        // The button went up while this screen was hidden.
        Release(false);
    }
    Drag();

    // An Escape stays unconsumed even over an element, so that later readers can still act on it.
    if (isOverElement && !keepsToPlayfield && state.FirstAction().type != InterpretedAction::Type::Escape) {
        state.SetAsConsumed();
    }
}

void TouchStandaloneInputModule::DropPointer() {
    // The selection is left alone: the keys go on to the same element once the screen takes input
    // again.
    _pointer.hit = nullptr;
    Release(false);
    Hover(nullptr);
    _hasPointer = false;
}

void TouchStandaloneInputModule::ProcessKeys() {
    if (!_selected) {
        return;
    }
    const Input& input = Input::Current();
    _pointer.used = false;
    // Goes first, so that a handler can set `used` and keep the move, submit and cancel of this
    // frame from following.
    Send(_selected.Get(), UiEvent::UpdateSelected);
    if (!_pointer.used && IsMoveDue({input.HorizontalAxis(), input.VerticalAxis()})) {
        Send(_selected.Get(), UiEvent::Move);
    }
    if (!_pointer.used && input.SubmitDown()) {
        Send(_selected.Get(), UiEvent::Submit);
    }
    if (!_pointer.used && input.CancelDown()) {
        Send(_selected.Get(), UiEvent::Cancel);
    }
    // A handler's change of selection is applied only here, so the events above all go to the
    // element that was selected at the start.
    Select(_pointer.selected.Get());
}

bool TouchStandaloneInputModule::IsMoveDue(const Vec2& direction) {
    // Letting go, or turning by a right angle or more, starts the count again, so the new
    // direction is sent at once.
    if (glm::dot(direction, std::exchange(_pointer.moveDirection, direction)) <= 0) {
        _consecutiveMoveCount = 0;
    }
    // A direction held from second 0 is sent at 0, again after 0.5, and from then on about every
    // 0.1 seconds.
    const float wait = _consecutiveMoveCount == 1 ? MoveRepeatDelay : 1 / MovesPerSecond;
    if (direction == Vec2(0) || (_consecutiveMoveCount > 0 && Time::RealSeconds() <= _previousMoveTime + wait)) {
        return false;
    }
    ++_consecutiveMoveCount;
    _previousMoveTime = Time::RealSeconds();
    return true;
}

void TouchStandaloneInputModule::Press() {
    _pointer.eligibleForClick = true;
    _pointer.dragging = false;
    _pointer.delta = {};
    _pointer.pressPosition = _pointer.position;
    Select(HandlerUnderPointer(UiEvent::Select));

    SceneObject* pressed = HandlerUnderPointer(UiEvent::Down);
    // Without a handler for `Down`, the click handler is remembered instead, so that the release
    // can find it. `Down` itself is not sent to it.
    _pointer.pressed = pressed != nullptr ? pressed : HandlerUnderPointer(UiEvent::Click);
    // Time runs from press to press: presses on one object at 1.0, 1.2 and 1.6 seconds give counts
    // of 1, 2 and 1.
    const bool repeats =
        _pointer.pressed == _pointer.lastPressed && Time::RealSeconds() - _pointer.clickTime < DoubleClickSeconds;
    _pointer.clickCount = repeats ? _pointer.clickCount + 1 : 1;
    _pointer.clickTime = Time::RealSeconds();
    _pointer.lastPressed = _pointer.pressed;
    Send(pressed, UiEvent::Down);

    _pointer.dragTarget = HandlerUnderPointer(UiEvent::Drag);
    Send(_pointer.dragTarget.Get(), UiEvent::InitializeDrag);
}

void TouchStandaloneInputModule::Release(bool mayClick) {
    // A handler may hide the screen, which drops the pointer, so the press is over before any of them runs.
    const Handle<SceneObject> pressed = std::exchange(_pointer.pressed, nullptr);
    const Handle<SceneObject> dragTarget = std::exchange(_pointer.dragTarget, nullptr);
    const bool eligible = std::exchange(_pointer.eligibleForClick, false);
    const bool dragging = std::exchange(_pointer.dragging, false);

    Send(pressed.Get(), UiEvent::Up);
    // The click needs the pointer to be over the pressed object's click area still. An object that
    // is both pressed and dragged stays eligible, so a drag that ends over it clicks rather than
    // drops.
    if (mayClick && eligible && pressed == HandlerUnderPointer(UiEvent::Click)) {
        Send(pressed.Get(), UiEvent::Click);
    } else if (mayClick && dragging) {
        Send(HandlerUnderPointer(UiEvent::Drop), UiEvent::Drop);
    }
    if (dragging) {
        Send(dragTarget.Get(), UiEvent::EndDrag);
    }
}

void TouchStandaloneInputModule::Hover(SceneObject* target) {
    SceneObject* last = std::exchange(_pointer.entered, target).Get();
    // Climbs until it meets an object that also holds the other element. Moving between two
    // buttons of one panel thus tells the buttons, but not the panel.
    const auto sendUpwards = [this](SceneObject* from, const SceneObject* other, UiEvent event) {
        for (; from != nullptr && !(other != nullptr && other->IsWithin(*from)); from = from->Parent()) {
            Send(from, event);
        }
    };
    sendUpwards(last, target, UiEvent::Exit);
    sendUpwards(target, last, UiEvent::Enter);
}

void TouchStandaloneInputModule::Drag() {
    if (!_pointer.dragTarget) {
        return;
    }
    if (!_pointer.dragging) {
        // Positions are pixels, so the threshold is scaled: at a scale factor of 2, a drag begins
        // 20 pixels from the press.
        if (glm::distance(_pointer.position, _pointer.pressPosition) < DragThreshold * Canvas::ScaleFactor()) {
            return;
        }
        _pointer.dragging = true;
        Send(_pointer.dragTarget.Get(), UiEvent::BeginDrag);
    }
    // When a list is dragged by a button inside it, the button gets its `Up` and loses its click.
    // On later frames `pressed` is null and the send does nothing.
    if (_pointer.pressed != _pointer.dragTarget) {
        _pointer.eligibleForClick = false;
        Send(std::exchange(_pointer.pressed, nullptr).Get(), UiEvent::Up);
    }
    Send(_pointer.dragTarget.Get(), UiEvent::Drag);
}

void TouchStandaloneInputModule::Select(SceneObject* object) {
    _pointer.selected = object;
    if (_selected != object) {
        Send(std::exchange(_selected, object).Get(), UiEvent::Deselect);
        Send(object, UiEvent::Select);
    }
}

SceneObject* CustomInputEventSystem::Raycast(const Vec2& screenPoint) const {
    const Canvas* front = nullptr;
    SceneObject* found = nullptr;
    for (const Handle<Canvas>& canvas : _raycasters) {
        const Graphic* hit = canvas ? canvas->Raycast(screenPoint) : nullptr;
        // On a tie the canvas found first stays in front.
        if (hit != nullptr && (front == nullptr || front->IsBehind(*canvas))) {
            front = canvas.Get();
            found = &hit->Object();
        }
    }
    return found;
}

void CustomInputEventSystem::OnEnabled() {
    // Inactive canvases are gathered too, since they may be shown later. One added afterwards is
    // missed until this component is enabled again.
    const std::vector<Canvas*> canvases = Object().GetComponentsInChildren<Canvas>(Inactive::Include);
    _raycasters.assign(canvases.begin(), canvases.end());
}

} // namespace quayvale::inline framework
