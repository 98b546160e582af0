#pragma once

#include <memory>

namespace quayvale::inline engine {
class SceneObject;
}

namespace quayvale::inline framework {
template <class T>
class CanvasFacade;
class ICanvasFacade;
class IInputState;
} // namespace quayvale::inline framework

// A context hands the input to its popups, then its menus, then its overlays, whatever is drawn on top.

namespace quayvale::shell {

class MenuMV;
class PopupMV;

/// Shows one menu at a time, and keeps each that it has built.
class IMenuGuiController {
public:
    virtual ~IMenuGuiController() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool HasActiveMenu() const = 0;
    virtual CanvasFacade<MenuMV>* ActiveMenu() const = 0;
    virtual void UpdateInput(IInputState& state) = 0;
};

/// Shows popups one after another, in the order they were requested.
class IPopupGuiController {
public:
    virtual ~IPopupGuiController() = default;

    virtual CanvasFacade<PopupMV>* ActivePopup() const = 0;
    virtual void UpdateInput(IInputState& state) = 0;
};

/// Keeps every overlay of a context alive and updated, in the order they were created.
class IOverlayGuiController {
public:
    virtual ~IOverlayGuiController() = default;

    virtual SceneObject& Root() const = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void ManageOverlay(std::shared_ptr<ICanvasFacade> overlay) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void UpdateInput(IInputState& state) = 0;
};

} // namespace quayvale::shell
