#pragma once

#include "engine/ui/ui_event.h"

namespace quayvale::inline engine {
class Canvas;
}

namespace quayvale::inline framework {

class CustomInputEventSystem;
class IInputState;

/// Turns one frame's input into the events of one canvas: pressing, clicking, hovering, dragging, and the keys that go
/// to the selected element. A pointer over any element consumes the input, unless it was pressed where there was none
/// and is still held: that drag is the playfield's to the end.
class TouchStandaloneInputModule {
public:
    explicit TouchStandaloneInputModule(const CustomInputEventSystem& eventSystem) : _eventSystem(eventSystem) {}

    void Process(IInputState& state);
    /// Ends whatever the pointer was doing, without a click.
    void DropPointer();

private:
    void ProcessKeys();
    bool IsMoveDue(const Vec2& direction);
    void Press();
    void Release(bool mayClick);
    void Hover(SceneObject* target);
    void Drag();
    void Select(SceneObject* object);
    void Send(SceneObject* target, UiEvent event) { SendUiEvent(target, event, _pointer); }
    SceneObject* HandlerUnderPointer(UiEvent event) const { return FindUiHandler(_pointer.hit.Get(), event); }

    const CustomInputEventSystem& _eventSystem;
    PointerEventData _pointer;
    Handle<SceneObject> _selected;
    bool _hasPointer = false;
    bool _isPressOffElements = false;
    int _consecutiveMoveCount = 0;
    float _previousMoveTime = 0;
};

/// The event system of one screen. Nothing drives it but its facade, so the controllers decide who sees the input
/// first.
class CustomInputEventSystem final : public Component {
public:
    void UpdateInput(IInputState& state) { _inputModule.Process(state); }

    /// The frontmost element of this screen at a screen point.
    SceneObject* Raycast(const Vec2& screenPoint) const;
    TouchStandaloneInputModule& InputModule() { return _inputModule; }

private:
    void OnEnabled() override;

    std::vector<Handle<Canvas>> _raycasters;
    TouchStandaloneInputModule _inputModule{*this};
};

} // namespace quayvale::inline framework
