#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::shell {

/// Binds the ads provider for all contexts: the placeholder in the editor, the ads service elsewhere.
class AdsComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::shell
