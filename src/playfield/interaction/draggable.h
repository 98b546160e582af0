#pragma once

#include "cargo/core/cargo_fwd.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

// The parts of a drag. Each of these components is found through a collider on its own object.

namespace quayvale::playfield {

/// Something that a finger or a crane can carry.
class IDraggableObject {
public:
    virtual ~IDraggableObject() = default;

    virtual bool CanBeDragged() const = 0;
    virtual bool IsDragged() const = 0;
    virtual Vec3 DragPosition() const = 0;
    virtual void SetDragPosition(const Vec3& position) = 0;

    virtual void OnDragStarted(state::DragType dragType) = 0;
    /// Comes before the object is offered to whatever it was dropped on.
    virtual void OnDragEnded() = 0;
    /// Raised by the object to make the finger let go of it.
    virtual Event<IDraggableObject*>& ForceBreakDrag() = 0;
};

/// A pile that chooses by itself which of its pieces a touch picks up.
class IDraggableObjectProvider {
public:
    virtual ~IDraggableObjectProvider() = default;

    /// The piece to pick up, if there is one.
    virtual IDraggableObject* ProvideDraggable(const Vec3& touchWorldPosition) = 0;
};

/// Told in every frame in which something is dragged over it.
class IDraggableObjectHoverProcessor {
public:
    virtual ~IDraggableObjectHoverProcessor() = default;

    virtual void OnHover(IDraggableObject& draggable) = 0;
};

/// Offered what a cargo receiver under the finger did not take.
class IDraggableObjectReceiver {
public:
    virtual ~IDraggableObjectReceiver() = default;

    virtual bool TryReceive(IDraggableObject& draggable, state::DragType dragType) = 0;
};

} // namespace quayvale::playfield
