#pragma once

#include "framework/canvas/canvas_factory.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/screens.h"

#include <functional>

// Requests for screens. Only a request knows its screen's class, so it is the request that builds the canvas:
//
//     _createMenu->Dispatch(MakeMenu<SettingsMenuMV>(_context, "MenuPrefabs/SettingsMenuMV"));

namespace quayvale::shell {

/// What every kind of request carries.
class ScreenParameters {
public:
    ScreenParameters(ContextPtr context, std::string path) : _context(std::move(context)), _path(std::move(path)) {}
    virtual ~ScreenParameters() = default;

    const ContextPtr& Context() const { return _context; }
    void SetContext(ContextPtr context) { _context = std::move(context); }
    /// Below "GUI/Canvas Prefabs/".
    const std::string& Path() const { return _path; }

private:
    ContextPtr _context;
    std::string _path;
};

class IMenuParameters : public ScreenParameters {
public:
    using ScreenParameters::ScreenParameters;

    /// Compare it with `TypeOf<SomeMenuMV>()`.
    virtual TypeId MenuType() const = 0;
    std::shared_ptr<CanvasFacade<MenuMV>> CreateMenuCanvas(SceneObject& root) const;

    /// Whether the game opens the menu only to build it ahead of its first use, and closes it at once: nobody asked to
    /// see it, so whoever waits for the player to open it lets it pass.
    bool IsWarmUp() const { return _isWarmUp; }
    void MarkAsWarmUp() { _isWarmUp = true; }

private:
    virtual std::shared_ptr<CanvasFacade<MenuMV>> Build(SceneObject& root) const = 0;

    bool _isWarmUp = false;
};

class IPopupParameters : public ScreenParameters {
public:
    IPopupParameters(ContextPtr context, std::string path, int sortingOrder = 1, bool forceSingle = false)
        : ScreenParameters(std::move(context), std::move(path)), _sortingOrder(sortingOrder),
          _forceSingle(forceSingle) {}

    /// Whether the request is dropped while a popup of its `PopupType` is shown or queued.
    bool ForceSingle() const { return _forceSingle; }
    int SortingOrder() const { return _sortingOrder; }
    /// Keeps the request waiting in the queue while the condition holds; those behind it go first meanwhile.
    void HoldWhile(std::function<bool()> condition) { _holdWhile = std::move(condition); }
    bool IsHeld() const { return _holdWhile && _holdWhile(); }
    virtual TypeId PopupType() const = 0;
    /// Whether this view model is of exactly the `PopupType`.
    virtual bool IsTypeOf(const PopupMV& popup) const = 0;
    std::shared_ptr<CanvasFacade<PopupMV>> CreatePopupCanvas(SceneObject& root) const;

private:
    virtual std::shared_ptr<CanvasFacade<PopupMV>> Build(SceneObject& root) const = 0;
    virtual bool FillsContextHolder() const { return false; }

    int _sortingOrder;
    bool _forceSingle;
    std::function<bool()> _holdWhile;
};

class IOverlayParameters : public ScreenParameters {
public:
    using ScreenParameters::ScreenParameters;

    virtual TypeId MenuType() const = 0;
    std::shared_ptr<CanvasFacade<OverlayMV>> CreateOverlayCanvas(SceneObject& root) const;

private:
    virtual std::shared_ptr<CanvasFacade<OverlayMV>> Build(SceneObject& root) const = 0;
};

template <class T>
class MenuParameters final : public IMenuParameters {
public:
    using IMenuParameters::IMenuParameters;

    TypeId MenuType() const override { return TypeOf<T>(); }

private:
    std::shared_ptr<CanvasFacade<MenuMV>> Build(SceneObject& root) const override {
        return CanvasFactory::Build<MenuMV, T>(&root, Path());
    }
};

/// Leaves it to the view model to hand the context to the template's bindings.
template <class T>
class PopupParameters : public IPopupParameters {
public:
    using IPopupParameters::IPopupParameters;

    TypeId PopupType() const override { return TypeOf<T>(); }
    bool IsTypeOf(const PopupMV& popup) const override { return typeid(popup) == typeid(T); }

private:
    std::shared_ptr<CanvasFacade<PopupMV>> Build(SceneObject& root) const override {
        return CanvasFactory::Build<PopupMV, T>(&root, Path());
    }
};

/// Hands the context to the template's bindings before the view model sees it.
template <class T>
class PopupPromptParameters final : public PopupParameters<T> {
public:
    using PopupParameters<T>::PopupParameters;

private:
    bool FillsContextHolder() const override { return true; }
};

template <class T>
class OverlayParameters final : public IOverlayParameters {
public:
    using IOverlayParameters::IOverlayParameters;

    TypeId MenuType() const override { return TypeOf<T>(); }

private:
    std::shared_ptr<CanvasFacade<OverlayMV>> Build(SceneObject& root) const override {
        return CanvasFactory::Build<OverlayMV, T>(&root, Path());
    }
};

template <class T>
MenuRequest MakeMenu(ContextPtr context, std::string path) {
    return std::make_shared<MenuParameters<T>>(std::move(context), std::move(path));
}

template <class T>
PopupRequest MakePopup(ContextPtr context, std::string path, int sortingOrder = 1, bool forceSingle = false) {
    return std::make_shared<PopupParameters<T>>(std::move(context), std::move(path), sortingOrder, forceSingle);
}

template <class T>
PopupRequest MakePrompt(ContextPtr context, std::string path, int sortingOrder = 100, bool forceSingle = false) {
    return std::make_shared<PopupPromptParameters<T>>(std::move(context), std::move(path), sortingOrder, forceSingle);
}

template <class T>
OverlayRequest MakeOverlay(ContextPtr context, std::string path) {
    return std::make_shared<OverlayParameters<T>>(std::move(context), std::move(path));
}

/// Requests an overlay and answers its view model, which is empty if it could not be built.
template <class T>
Handle<T> RequestOverlay(CreateOverlaySignal& create, OverlayCreatedSignal& created, ContextPtr context,
                         std::string path) {
    Handle<T> found;
    Trackable listener;
    created.AddListener(&listener, [&found](OverlayMV* overlay) {
        if (!found) {
            found = dynamic_cast<T*>(overlay);
        }
    });
    create.Dispatch(MakeOverlay<T>(std::move(context), std::move(path)));
    return found;
}

} // namespace quayvale::shell
