/*
 * Declares the composition that binds the internet reachability service across contexts.
 */
#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::shell {

class InternetReachabilityVerifierComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::shell
