#pragma once

#include "engine/scene/scene_object.h"

namespace quayvale::inline engine {

// clang-format off
enum class UiEvent {
    Enter, Exit, Down, Up, Click,
    InitializeDrag, BeginDrag, Drag, EndDrag, Drop,
    Select, Deselect, UpdateSelected, Move, Submit, Cancel,
};
// clang-format on

/// What a canvas knows of the pointer. Positions are screen pixels.
struct PointerEventData {
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
    /// The way that a `Move` asks to go.
    Vec2 moveDirection{};
    Handle<SceneObject> hit;
    Handle<SceneObject> entered;
    Handle<SceneObject> pressed;
    Handle<SceneObject> lastPressed;
    Handle<SceneObject> dragTarget;
    /// A handler may set this to take the keyboard, or to pass it on.
    Handle<SceneObject> selected;
    int clickCount = 0;
    float clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    /// Set by a handler that wants no further keyboard events to follow in this frame.
    bool used = false;
};

/// A component that takes some kinds of event, on its own object or from the elements below it.
class IUiEventHandler {
public:
    virtual ~IUiEventHandler() = default;

    virtual bool Handles(UiEvent event) const = 0;
    virtual void OnUiEvent(UiEvent event, PointerEventData& pointer) = 0;
};

/// The nearest object, from this one upwards, that handles the event.
SceneObject* FindUiHandler(SceneObject* from, UiEvent event);
/// Tells the handlers on exactly this object, if there is one.
void SendUiEvent(SceneObject* target, UiEvent event, PointerEventData& pointer);

} // namespace quayvale::inline engine
