/*
 * Turns signals into menus, popups and overlays, with one controller for each kind. Menus are
 * cached and one is active at a time, popups wait in a queue and are destroyed after use, and
 * overlays are all kept and updated together. Each controller creates its root and adds its
 * listeners in PostConstruct, so it must exist before the first request is sent. Input reaches the
 * screens through UpdateInput, which also moves the popup queue on.
 */
#include "shell/gui/gui_controllers.h"

#include "economy/boosters/booster_sequence_signals.h"
#include "engine/core/log.h"
#include "framework/input/input_state.h"
#include "framework/mvc/context.h"
#include "shell/gui/activatable_context.h"
#include "shell/gui/gui_compositions.h"
#include "shell/gui/gui_parameters.h"
#include "shell/services/analytics/gui_analytics_controller.h"

#include <deque>
#include <map>

namespace quayvale::shell {
namespace {

/// Takes a share of its own, since a screen that closes meanwhile is let go by its controller.
void Feed(const std::shared_ptr<CanvasFacadeBase> screen, IInputState& state) {
    screen->Update(state.DeltaTime());
    screen->UpdateInput(state);
}

class MenuGuiController final : public IMenuGuiController, public Injectable {
public:
    void PostConstruct() override {
        _menuRoot = &SceneObject::Create("Gui menus", _root.Get());
        _createMenu->AddListener(this, &MenuGuiController::ActivateCanvas);
        _closeMenu->AddListener(this, &MenuGuiController::CloseMenu);
    }

    // Also false when a parent is inactive, so SetEnabled(true) alone need not make it true. The
    // overlay controller reports just its root's own flag.
    bool Enabled() const override { return _menuRoot->IsActiveInHierarchy(); }
    void SetEnabled(bool enabled) override { _menuRoot->SetActive(enabled); }
    bool HasActiveMenu() const override { return _activeMenu != nullptr; }
    CanvasFacade<MenuMV>* ActiveMenu() const override { return _activeMenu.get(); }

    void UpdateInput(IInputState& state) override {
        if (_activeMenu) {
            Feed(_activeMenu, state);
        }
    }

private:
    using Menu = std::shared_ptr<CanvasFacade<MenuMV>>;

    void ActivateCanvas(const MenuRequest& request) {
        // If no canvas can be made, the current menu stays open and keeps its context.
        if (const Menu menu = GetCanvas(*request)) {
            SetActiveMenu(menu);
            _context = request->Context();
        }
    }

    Menu GetCanvas(const IMenuParameters& request) {
        // Menus are cached by path. A second request for a path reuses the canvas and only hands
        // it the new context, so two menus must not share a path.
        if (const auto cached = _canvases.find(request.Path()); cached != _canvases.end()) {
            cached->second->CanvasMV().Initialize(request.Context());
            cached->second->CanvasMV().SetContext(request.Context());
            return cached->second;
        }
        Menu menu = request.CreateMenuCanvas(*_menuRoot);
        // A failed creation is not cached, so the next request tries again.
        if (menu) {
            _canvases.emplace(request.Path(), menu);
        }
        return menu;
    }

    void SetActiveMenu(const Menu& menu) {
        // The copy keeps the old menu at hand while the member changes. Opening the menu that is
        // already active passes through both halves, off and on again, so it ends with one
        // subscription to Closed, not two.
        if (const Menu last = _activeMenu) {
            last->SetEnabled(false);
            last->CanvasMV().Closed.Unsubscribe(this, &MenuGuiController::OnMenuClosed);
        }
        _activeMenu = menu;
        if (menu) {
            menu->SetEnabled(true);
            menu->CanvasMV().Closed.Subscribe(this, &MenuGuiController::OnMenuClosed);
            // The tutorial points at a menu's buttons within the dispatch that opens it.
            menu->LayOutNow();
        }
    }

    void CloseMenu(const ContextPtr& context) {
        if (!_activeMenu) {
            return;
        }
        Log::Info("Close {}", _activeMenu->CanvasMV().Object().Name());
        // Only the context that opened the menu can close it by signal. A late close from another
        // context leaves the menu that has since replaced its own alone.
        if (context == _context) {
            SetActiveMenu(nullptr);
        }
    }

    void OnMenuClosed() { SetActiveMenu(nullptr); }

    Inject<CreateMenuSignal> _createMenu{this};
    Inject<CloseMenuSignal> _closeMenu{this};
    Inject<SceneObject> _root{this, ContextKeys::CONTEXT_VIEW};
    Handle<SceneObject> _menuRoot;
    std::map<std::string, Menu> _canvases;
    Menu _activeMenu;
    ContextPtr _context;
};

class PopupGuiController final : public IPopupGuiController, public Injectable {
public:
    void PostConstruct() override {
        _popupRoot = &SceneObject::Create("Gui popups", _root.Get());
        _createPopup->AddListener(this, &PopupGuiController::QueuePopup);
        _forcePopup->AddListener(this, &PopupGuiController::ShowNextIfFree);
    }

    CanvasFacade<PopupMV>* ActivePopup() const override { return _activePopup.get(); }

    void UpdateInput(IInputState& state) override {
        if (_activePopup) {
            Feed(_activePopup, state);
        }
        // Comes after the input, so when a popup completes during Feed its successor is shown
        // within the same call. Queued popups otherwise wait for the next call or for
        // ForcePopupSignal.
        ShowNextIfFree();
    }

private:
    void QueuePopup(const PopupRequest& request) {
        const auto* activatable = dynamic_cast<const IActivatableContext*>(_context.Get());
        // A request is dropped, not postponed, when its context is inactive. A request with
        // ForceSingle is also dropped if a popup of its type is showing or waiting.
        if ((activatable == nullptr || activatable->IsActive()) && !(request->ForceSingle() && HasAlike(*request))) {
            _queue.push_back(request);
        }
    }

    bool HasAlike(const IPopupParameters& request) const {
        // The active popup has already left the queue, so it needs a test of its own.
        return (_activePopup && request.IsTypeOf(_activePopup->CanvasMV())) ||
               std::ranges::count(_queue, request.PopupType(), &IPopupParameters::PopupType) > 0;
    }

    void ShowNextIfFree() {
        // Repeats until a canvas is made or nothing can be shown: a request whose canvas comes
        // back null is used up and the next one is tried. Held requests are passed over but keep
        // their place. With A held and B and C waiting, B is shown and A stays in front of C.
        while (!_activePopup) {
            const auto next =
                std::ranges::find_if(_queue, [](const PopupRequest& queued) { return !queued->IsHeld(); });
            if (next == _queue.end()) {
                return;
            }
            // The request is copied and taken off the queue before the canvas is created. Erasing
            // would destroy the queue's own entry, and a popup that queues another during creation
            // would invalidate the iterator.
            const PopupRequest request = *next;
            _queue.erase(next);
            _activePopup = request->CreatePopupCanvas(*_popupRoot);
            if (_activePopup) {
                _activePopup->CanvasMV().Completed.Subscribe(this, &PopupGuiController::OnPopupCompleted);
            }
        }
    }

    void OnPopupCompleted() {
        // Empties the slot first, so that the next popup can be shown, while the local share keeps
        // this one alive until it has been unsubscribed, hidden and destroyed.
        const auto popup = std::exchange(_activePopup, nullptr);
        popup->CanvasMV().Completed.Unsubscribe(this, &PopupGuiController::OnPopupCompleted);
        popup->SetEnabled(false);
        popup->Destroy();
    }

    Inject<CreatePopupSignal> _createPopup{this};
    Inject<ForcePopupSignal> _forcePopup{this};
    Inject<SceneObject> _root{this, ContextKeys::CONTEXT_VIEW};
    Inject<MVCSSContext> _context{this, ContextKeys::CONTEXT};
    Handle<SceneObject> _popupRoot;
    std::deque<PopupRequest> _queue;
    std::shared_ptr<CanvasFacade<PopupMV>> _activePopup;
};

class OverlayGuiController final : public IOverlayGuiController, public Injectable {
public:
    void PostConstruct() override {
        // A second call would otherwise create another root and add the listener twice, and each
        // request would then make two overlays.
        if (_overlayRoot) {
            Log::Error("OverlayGUIManager: Initialized invoked while already initialized.");
            return;
        }
        _overlayRoot = &SceneObject::Create("Gui Overlays", _contextRoot.Get());
        _createOverlay->AddListener(this, &OverlayGuiController::CreateOverlay);
    }

    SceneObject& Root() const override { return *_overlayRoot; }
    bool Enabled() const override { return _overlayRoot->IsActiveSelf(); }
    void SetEnabled(bool enabled) override { _overlayRoot->SetActive(enabled); }

    void ManageOverlay(std::shared_ptr<ICanvasFacade> overlay) override {
        if (!overlay) {
            return;
        }
        // An overlay listed twice would get its time and input twice in each frame.
        if (std::ranges::count(_overlays, overlay) > 0) {
            Log::Error("OverlayGuiController: Trying to manage already managed overlay! "
                       "Overlay should be managed only once.");
            return;
        }
        overlay->SetParent(*_overlayRoot);
        _overlays.push_back(std::move(overlay));
    }

    // Both walk by index, because an overlay may ask for another.
    void Update(float deltaTime) override {
        // The size is read anew on each pass, so an overlay added during the walk is updated in
        // the same walk. Appending may move the vector's storage, which would break iterators but
        // not an index.
        for (std::size_t index = 0; index < _overlays.size(); ++index) {
            _overlays[index]->Update(deltaTime);
        }
    }

    void UpdateInput(IInputState& state) override {
        for (std::size_t index = 0; index < _overlays.size(); ++index) {
            _overlays[index]->UpdateInput(state);
        }
    }

private:
    void CreateOverlay(const OverlayRequest& request) {
        if (const auto overlay = request->CreateOverlayCanvas(*_contextRoot)) {
            // The canvas is created under the context's root and moved under the overlay root
            // here. It is laid out before the signal, so listeners can use its final positions.
            ManageOverlay(overlay);
            overlay->LayOutNow();
            _overlayCreated->Dispatch(&overlay->CanvasMV());
        }
    }

    Inject<SceneObject> _contextRoot{this, ContextKeys::CONTEXT_VIEW};
    Inject<CreateOverlaySignal> _createOverlay{this};
    Inject<OverlayCreatedSignal> _overlayCreated{this};
    Handle<SceneObject> _overlayRoot;
    std::vector<std::shared_ptr<ICanvasFacade>> _overlays;
};

class PreInitializeMenuCommand final : public Command {
public:
    void Execute() override {
        const MenuRequest& request = Payload<MenuRequest>();
        // Opening and closing at once leaves the canvas built, cached and hidden, and the first
        // real request finds it ready. The close works only if the payload's context is the one in
        // the request. A menu that was open before is hidden by this and does not come back.
        request->MarkAsWarmUp();
        _createMenu->Dispatch(request);
        _closeMenu->Dispatch(Payload<ContextPtr>());
    }

private:
    Inject<CreateMenuSignal> _createMenu{this};
    Inject<CloseMenuSignal> _closeMenu{this};
};

} // namespace

void BindPopupGuiController(IInjectionBinder& binder) {
    // Created at launch so that its listeners are in place. No popup signal would be heard while
    // the controller waited for someone to inject it.
    binder.Bind<IPopupGuiController>().To<PopupGuiController>().ToSingleton().InstantiateOnLaunch();
}

void GuiControllersComposition::Compose() {
    Bind<IOverlayGuiController>().To<OverlayGuiController>().ToSingleton().InstantiateOnLaunch();
    BindPopupGuiController(Binder());
    Bind<IMenuGuiController>().To<MenuGuiController>().ToSingleton().InstantiateOnLaunch();
    Bind<GuiAnalyticsController>().ToSingleton().InstantiateOnLaunch();
    Bind<economy::OpenProfitBoosterMenuSignal>().ToSingleton();
    BindCommand<PreInitializeMenuSignal>().To<PreInitializeMenuCommand>();
}

} // namespace quayvale::shell
