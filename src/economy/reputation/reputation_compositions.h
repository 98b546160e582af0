#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::economy {

/// The world's reputation controller, which every context shares.
class ReputationComposition final : public Composition {
public:
    void Compose() override;
};

/// A location's look-ups of companies and their looks.
class CompanyComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::economy
