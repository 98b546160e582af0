#pragma once

#include "framework/mvc/signal.h"

namespace quayvale::inline engine {
class BindingContext;
}

namespace quayvale::shell {

class IMenuParameters;
class IOverlayParameters;
class IPopupParameters;
class OverlayMV;

using MenuRequest = std::shared_ptr<IMenuParameters>;
using PopupRequest = std::shared_ptr<IPopupParameters>;
using OverlayRequest = std::shared_ptr<IOverlayParameters>;

struct CreateMenuSignal : Signal<MenuRequest> {};
/// Closes the menu that was requested with this very context.
struct CloseMenuSignal : SharedSignal<std::shared_ptr<BindingContext>> {};
/// Opens a menu and closes it again, so that its first real opening finds it built.
struct PreInitializeMenuSignal : Signal<MenuRequest, std::shared_ptr<BindingContext>> {};

/// Every context hears it, and the one on screen queues the popup.
struct CreatePopupSignal : SharedSignal<PopupRequest> {};
/// Shows the next queued popup now, unless one is shown.
struct ForcePopupSignal : SharedSignal<> {};

struct CreateOverlaySignal : Signal<OverlayRequest> {};
/// Raised inside the dispatch of the request.
struct OverlayCreatedSignal : SharedSignal<OverlayMV*> {};

struct OpenSettingsSignal : Signal<> {};
struct OpenDevelopmentMenuSignal : Signal<> {};

} // namespace quayvale::shell
