#pragma once

#include "engine/scene/component.h"
#include "engine/scene/found_in_parents.h"
#include "engine/ui/canvas.h"

namespace quayvale::shell {

/// The screen that a component is on, for one that asks for it often, as one that places itself in every frame does:
/// it is looked up again only when the tree has changed. A member rather than a base, so that the components that have
/// one cost no more to tell apart from a canvas as one is looked for above them.
class CanvasOf {
public:
    explicit CanvasOf(const Component& owner) : _owner(owner) {}

    Canvas* Get() const { return _canvas.Of(_owner.Object()); }
    /// Whether that screen is shown: a menu that is closed may keep its objects running, with its canvas switched off.
    bool IsShown() const {
        const Canvas* canvas = Get();
        return canvas != nullptr && canvas->IsActiveAndEnabled();
    }

private:
    const Component& _owner;
    FoundInParents<Canvas> _canvas;
};

} // namespace quayvale::shell
