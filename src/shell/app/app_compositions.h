#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::shell {

/// The context controller, and the commands that switch between the world map and the locations.
class ContextComposition final : public Composition {
public:
    void Compose() override;
};

/// The store page.
class AppComposition final : public Composition {
public:
    void Compose() override;
};

/// For the world: the prompt that asks before the game quits.
class ApplicationQuitComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::shell
