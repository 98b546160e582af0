#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::inline framework {

/// Gives all contexts one `IInputModel`: for fingers on a phone, for mouse and keys anywhere else.
class InputComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::inline framework
