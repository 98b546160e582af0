#pragma once

#include "engine/core/handle.h"
#include "engine/core/ticks.h"
#include "framework/input/input_state.h"

namespace quayvale::inline engine {
class ContinuousRecogniser;
class Input;
} // namespace quayvale::inline engine

namespace quayvale::inline framework {

/// What the two models share: the one state object, and the keys.
class InputModel : public IInputModel, public virtual Trackable {
public:
    IInputState& ReadInput(float deltaTime) final;
    IInputState& GetLastInputState() final { return _inputState; }

protected:
    void Report(InterpretedAction::Type type, float value = 1);

private:
    virtual Touch ReadTouch(const Input& input) = 0;
    virtual void ReportActions(const Input& input) = 0;

    InputState _inputState;
    std::vector<InterpretedAction> _interpretedActionBuffer;
    std::vector<KeyCode> _keysDown;
};

/// The input of a phone: the first finger, and the gestures that all fingers make.
class TouchInputModule final : public InputModel {
private:
    Touch ReadTouch(const Input& input) override;
    void ReportActions(const Input& input) override;

    void CreateRecognisers();

    const ContinuousRecogniser* _rotation = nullptr;
    const ContinuousRecogniser* _pinch = nullptr;
    const ContinuousRecogniser* _pan = nullptr;
    bool _tapped = false;
    bool _doubleTapped = false;
};

/// Lets the mouse pass for a finger. A mouse that only hovers is a cancelled touch.
class InputMouseToTouchReader {
public:
    Touch Read(const Input& input);

private:
    bool _inputClickDown = false;
    Vec2 _lastTouchPosition{};
};

/// The input of a desktop. Keys and the wheel stand in for the gestures, and a long press for the double tap.
class ConsoleInputModel final : public InputModel {
private:
    Touch ReadTouch(const Input& input) override { return _inputMouseToTouchReader.Read(input); }
    void ReportActions(const Input& input) override;

    void ReportOpposites(InterpretedAction::Type type, bool positive, bool negative, float strength);
    void ReportClick(const Input& input);

    InputMouseToTouchReader _inputMouseToTouchReader;
    Ticks _pointerDownTime = 0;
    Vec2 _pointerDownPosition{};
};

} // namespace quayvale::inline framework
