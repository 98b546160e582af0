#include "shell/gui/screens.h"

#include "engine/assets/registry.h"
#include "shell/gui/view_registry.h"

namespace quayvale::shell {
namespace {

const ComponentType<DefaultMenuMV> defaultMenuType;
const ComponentType<OverlayMV> overlayType;

} // namespace

void MenuMV::OnEnabled() {
    CanvasMV::OnEnabled();
    if (!std::exchange(_registered, true)) {
        _viewRegistry->Register(this);
    }
}

void MenuMV::OnDisabled() {
    CanvasMV::OnDisabled();
    if (std::exchange(_registered, false)) {
        _viewRegistry->RemoveFromRegistry(this);
    }
}

} // namespace quayvale::shell
