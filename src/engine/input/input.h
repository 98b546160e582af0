#pragma once

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/scene/scene.h"

#include <deque>
#include <set>
#include <variant>

namespace quayvale::inline engine {

/// The mouse, with its left button, or a finger. The mouse is pointer 0.
struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Move;
    Vec2 position{};
    int pointer = 0;
};

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = true;
};

struct WheelEvent {
    float notches = 0;
};

struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, WheelEvent, TextEvent>;

/// Mouse, fingers and keys as they stand in this frame; nothing changes until the next. The window and scripts post to
/// the same queue. A frame takes at most one press or release of each pointer and key, so the shortest click is still
/// seen going down in one frame and up in another, each at its own place.
class Input final : public SceneSystem {
public:
    static Input& Current();

    void Post(InputEvent event);
    /// Lets go of everything, as when the window loses the focus and would not hear of it.
    void PostReleaseOfAll();
    void BeforeFrame() override;

    /// Of the mouse or the first finger, which also works the primary button. Pixels from the bottom left.
    Vec2 PointerPosition() const { return _pointerPosition; }
    bool PrimaryDown() const { return KeyDown(KeyCode::Mouse0); }
    bool PrimaryHeld() const { return KeyHeld(KeyCode::Mouse0); }
    bool PrimaryUp() const { return _wentUp.contains(KeyCode::Mouse0); }
    /// In the order they came down. The mouse is one while its button is held.
    std::span<const Touch> Touches() const { return _touches; }

    bool KeyDown(KeyCode key) const { return _wentDown.contains(key); }
    bool KeyHeld(KeyCode key) const { return _held.contains(key); }
    /// Keys and buttons that went down in this frame.
    const std::set<KeyCode>& KeysDown() const { return _wentDown; }
    /// Whether any key, button or finger went down in this frame.
    bool AnyDown() const;

    /// Claims this frame's input for something that lies over the whole game. The game's own readers then pass.
    void CaptureFrame() { _captured = true; }
    bool IsCaptured() const { return _captured; }

    /// Positive away from the player.
    float Wheel() const { return _wheel; }
    const std::string& TypedText() const { return _typedText; }

    /// -1, 0 or 1, from the arrow keys or W, A, S and D.
    float HorizontalAxis() const;
    float VerticalAxis() const;
    bool SubmitDown() const { return KeyDown(KeyCode::Return) || KeyDown(KeyCode::Space); }
    bool CancelDown() const { return KeyDown(KeyCode::Escape); }

private:
    struct ReleaseOfAll {};

    // Each answers false if the event has to wait for the next frame.
    bool Apply(const PointerEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const InputEvent& event);
    bool Apply(ReleaseOfAll);

    std::deque<std::variant<InputEvent, ReleaseOfAll>> _queue;
    std::vector<Touch> _touches;
    std::set<KeyCode> _held;
    std::set<KeyCode> _wentDown;
    std::set<KeyCode> _wentUp;
    std::optional<int> _primaryPointer;
    Vec2 _pointerPosition{};
    float _wheel = 0;
    bool _captured = false;
    std::string _typedText;
};

} // namespace quayvale::inline engine
