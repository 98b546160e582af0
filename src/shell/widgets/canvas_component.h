#pragma once

#include "engine/scene/component.h"
#include "engine/scene/found_in_parents.h"
#include "engine/ui/canvas.h"

namespace quayvale::shell {

/// A component on a screen that asks for that screen often, as one that places itself in every frame does: the screen
/// is looked up again only when the tree has changed.
class CanvasComponent : public Component {
protected:
    /// The screen that it is on.
    Canvas* OwnCanvas() const { return _canvas.Of(Object()); }
    /// Whether its screen is shown: a menu that is closed may keep its objects running, with its canvas switched off.
    bool IsOnShownCanvas() const {
        const Canvas* canvas = OwnCanvas();
        return canvas != nullptr && canvas->IsActiveAndEnabled();
    }

private:
    FoundInParents<Canvas> _canvas;
};

} // namespace quayvale::shell
