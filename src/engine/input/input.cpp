/*
 * Queues input events and turns them into a state that holds still for a frame. Before each frame
 * the momentary state is cleared, then events are applied in order until one answers that it must
 * wait. That one stays at the front and holds back all behind it, so order is kept across frames.
 * Pointer events also work the primary button, by way of the key events' rules.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace quayvale::inline engine {
namespace {

bool BeganOrEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
}

float Axis(bool negative, bool positive) {
    // Both directions held cancel out to 0.
    return static_cast<float>(positive) - static_cast<float>(negative);
}

} // namespace

Input& Input::Current() {
    return Scene::Current().System<Input>();
}

void Input::Post(InputEvent event) {
    _queue.emplace_back(std::move(event));
}

void Input::PostReleaseOfAll() {
    _queue.emplace_back(ReleaseOfAll{});
}

void Input::BeforeFrame() {
    _wentDown.clear();
    _wentUp.clear();
    _wheel = 0;
    _captured = false;
    _typedText.clear();
    // A lifted touch stays listed for the frame of its release and goes here, before new events
    // are applied.
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    while (!_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, _queue.front())) {
        _queue.pop_front();
    }
}

bool Input::AnyDown() const {
    return !_wentDown.empty() ||
           std::ranges::any_of(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

float Input::HorizontalAxis() const {
    return Axis(KeyHeld(KeyCode::LeftArrow) || KeyHeld(KeyCode::A),
                KeyHeld(KeyCode::RightArrow) || KeyHeld(KeyCode::D));
}

float Input::VerticalAxis() const {
    return Axis(KeyHeld(KeyCode::DownArrow) || KeyHeld(KeyCode::S), KeyHeld(KeyCode::UpArrow) || KeyHeld(KeyCode::W));
}

bool Input::Apply(const InputEvent& event) {
    return std::visit([this](const auto& alternative) { return Apply(alternative); }, event);
}

bool Input::Apply(const PointerEvent& event) {
    const auto touch = std::ranges::find(_touches, event.pointer, &Touch::fingerId);
    // Even a move waits after a press or release, so that the position stays where that happened.
    // Down, move and up posted together take two frames: the press in one, the move and release in
    // the next.
    if (PrimaryUp() || (touch != _touches.end() && BeganOrEnded(*touch))) {
        return false;
    }
    if (touch != _touches.end()) {
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        if (event.kind == PointerEvent::Kind::Up) {
            touch->phase = TouchPhase::Ended;
        } else if (touch->deltaPosition != Vec2(0)) {
            touch->phase = TouchPhase::Moved;
        }
    } else if (event.kind == PointerEvent::Kind::Down) {
        // Only a pointer that comes down while no touch is listed becomes primary; a second finger
        // does not take over when the first lifts.
        if (_touches.empty()) {
            _primaryPointer = event.pointer;
        }
        _touches.push_back({event.pointer, event.position});
    }

    // Without touches, this is the mouse moving with its button up.
    if (_primaryPointer == event.pointer || _touches.empty()) {
        _pointerPosition = event.position;
    }
    if (_primaryPointer == event.pointer && event.kind != PointerEvent::Kind::Move) {
        Apply(KeyEvent{KeyCode::Mouse0, event.kind == PointerEvent::Kind::Down});
        if (event.kind == PointerEvent::Kind::Up) {
            _primaryPointer.reset();
        }
    }
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    // A repeat of the present state is used up without effect. Down, up and down again of one key
    // take three frames, as each change waits for the one before.
    if (KeyHeld(event.key) == event.down) {
        return true;
    }
    if (_wentDown.contains(event.key) || _wentUp.contains(event.key)) {
        return false;
    }
    if (event.down) {
        _held.insert(event.key);
        _wentDown.insert(event.key);
    } else {
        _held.erase(event.key);
        _wentUp.insert(event.key);
    }
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    _wheel += event.notches;
    return true;
}

bool Input::Apply(const TextEvent& event) {
    _typedText += event.text;
    return true;
}

bool Input::Apply(ReleaseOfAll) {
    // A press from this frame has to be seen before its release, so the whole release waits.
    if (AnyDown()) {
        return false;
    }
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Ended;
    }
    // Must come before the clearing, which would lose what was held. If the primary button is
    // among them, later pointer events wait for the next frame.
    _wentUp.insert(_held.begin(), _held.end());
    _held.clear();
    _primaryPointer.reset();
    return true;
}

} // namespace quayvale::inline engine
