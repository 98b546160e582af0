#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::shell {

class ViewRegistryComposition final : public Composition {
public:
    void Compose() override;
};

/// The menu, popup and overlay controllers of a context. Add it before any feature that asks for a screen at launch.
class GuiControllersComposition final : public Composition {
public:
    void Compose() override;
};

/// For a context that shows popups and nothing else.
void BindPopupGuiController(IInjectionBinder& binder);

} // namespace quayvale::shell
