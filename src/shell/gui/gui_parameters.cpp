/*
 * Turns a request into a canvas: the request's own Build makes it, and the shared code here hands
 * over the context. Each method returns an empty pointer when Build does. Menus get Initialize
 * before SetContext, overlays the reverse.
 */
#include "shell/gui/gui_parameters.h"

namespace quayvale::shell {

std::shared_ptr<CanvasFacade<MenuMV>> IMenuParameters::CreateMenuCanvas(SceneObject& root) const {
    auto menu = Build(root);
    if (menu) {
        menu->CanvasMV().Initialize(Context());
        menu->CanvasMV().SetContext(Context());
    }
    return menu;
}

std::shared_ptr<CanvasFacade<PopupMV>> IPopupParameters::CreatePopupCanvas(SceneObject& root) const {
    auto popup = Build(root);
    if (popup) {
        popup->SetSortingOrder(_sortingOrder);
        // PopupPromptParameters answers true; a plain PopupParameters leaves SetContext to the
        // view model's Initialize.
        if (FillsContextHolder()) {
            popup->CanvasMV().SetContext(Context());
        }
        popup->CanvasMV().Initialize(Context());
    }
    return popup;
}

std::shared_ptr<CanvasFacade<OverlayMV>> IOverlayParameters::CreateOverlayCanvas(SceneObject& root) const {
    auto overlay = Build(root);
    if (overlay) {
        overlay->CanvasMV().SetContext(Context());
        overlay->CanvasMV().Initialize(Context());
    }
    return overlay;
}

} // namespace quayvale::shell
