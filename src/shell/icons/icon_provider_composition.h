/*
 * Declares the composition whose Compose binds the icon provider to its interface.
 */
#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::shell {

class IconProviderComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::shell
