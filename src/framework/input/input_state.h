#pragma once

#include "engine/input/key_code.h"
#include "engine/input/touch.h"

#include <span>
#include <vector>

namespace quayvale::inline framework {

/// What the player meant by a gesture or a key, and how strongly.
struct InterpretedAction {
    enum class Type { None, Rotation, Zoom, Pan, Click, DoubleClick, Tap, Escape };

    Type type = Type::None;
    float value = 0;

    bool operator==(const InterpretedAction&) const = default;
};

/// One frame's input, handed from the popups down to the playfield. A reader that acts on it marks it consumed, and
/// those after it leave it alone: that is why a touch on a button never also moves the camera.
class IInputState {
public:
    virtual ~IInputState() = default;

    /// With nothing pressed, a mouse reports `Canceled` where it hovers, and a touch screen `Ended` far off screen.
    virtual const engine::Touch& Touch() const = 0;
    virtual int TouchIndex() const = 0;
    virtual bool IsConsumed() const = 0;
    virtual float DeltaTime() const = 0;
    virtual std::span<const InterpretedAction> InterpretedActions() const = 0;
    /// The keyboard keys that went down in this frame, in ascending order.
    virtual std::span<const KeyCode> KeysDown() const = 0;
    virtual void SetAsConsumed() = 0;

    bool HasAction(InterpretedAction::Type type) const;
    /// `None` if there is no action.
    InterpretedAction FirstAction() const;
};

class InputState final : public IInputState {
public:
    /// Replaces everything, and the state is no longer consumed.
    void Set(const engine::Touch& touch, int touchIndex, std::span<const InterpretedAction> actions, float deltaTime,
             std::span<const KeyCode> keysDown);

    const engine::Touch& Touch() const override { return _touch; }
    int TouchIndex() const override { return _touchIndex; }
    bool IsConsumed() const override { return _isConsumed; }
    float DeltaTime() const override { return _deltaTime; }
    std::span<const InterpretedAction> InterpretedActions() const override { return _actions; }
    std::span<const KeyCode> KeysDown() const override { return _keysDown; }
    void SetAsConsumed() override { _isConsumed = true; }

private:
    engine::Touch _touch{.phase = TouchPhase::Canceled};
    int _touchIndex = 0;
    bool _isConsumed = false;
    float _deltaTime = 0;
    std::vector<InterpretedAction> _actions;
    std::vector<KeyCode> _keysDown;
};

/// The application's one source of input. It answers with the same state object every time.
class IInputModel {
public:
    virtual ~IInputModel() = default;

    /// Called once a frame, by the context that is on screen.
    virtual IInputState& ReadInput(float deltaTime) = 0;
    virtual IInputState& GetLastInputState() = 0;
};

/// A component below a canvas that is given the input after the canvas's own elements.
class IInputReader {
public:
    virtual ~IInputReader() = default;
    virtual void UpdateInput(IInputState& state) = 0;
};

} // namespace quayvale::inline framework
