#pragma once

#include "framework/canvas/canvas_mv.h"

// The three kinds of screen.

namespace quayvale::shell {

class IViewRegistry;

/// A screen of which a context shows one at a time, and which is kept for the next time. While it is shown it is in the
/// view registry, as a `MenuMV` and not under its own class.
class MenuMV : public CanvasMV {
public:
    /// Has the controller hide the menu.
    void InvokeClosed() { Closed.Raise(); }

    Event<> Closed;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    IViewRegistry& ViewRegistry() const { return *_viewRegistry; }

private:
    Inject<IViewRegistry> _viewRegistry{this};
    bool _registered = false;
};

/// A menu whose template's bindings do everything.
class DefaultMenuMV final : public MenuMV {};

/// A screen that waits its turn, lies over the menus, and is destroyed when it completes.
class PopupMV : public CanvasMV {
public:
    void InvokeCompleted() { Completed.Raise(); }

    Event<> Completed;
};

/// A screen that stays for the life of its context and shows and hides itself. It gets no `ModelUpdate` while hidden.
class OverlayMV : public CanvasMV {
public:
    /// The overlay's own active flag, whatever its parents'. These two hide the component's flags.
    bool Enabled() const { return Object().IsActiveSelf(); }
    void SetEnabled(bool enabled) { Object().SetActive(enabled); }
};

/// Where an arrow that bobs over something in the world stands on screen, at `screenPoint` below it. Arrows over
/// things side by side bob out of step, so a row of them ripples.
Vec3 BobbingArrowPosition(const Vec2& screenPoint, const Vec3& worldPoint);

} // namespace quayvale::shell
