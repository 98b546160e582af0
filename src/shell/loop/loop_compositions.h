/*
 * Splits the bindings of the loop services into separate compositions, each of which overrides
 * Compose alone.
 */
#pragma once

#include "framework/mvc/composition.h"

// The root context's services of time and frames.

namespace quayvale::shell {

class AsyncComposition final : public Composition {
public:
    void Compose() override;
};

class UpdateLoopComposition final : public Composition {
public:
    void Compose() override;
};

class UpdateComposition final : public Composition {
public:
    void Compose() override;
};

class ClockComposition final : public Composition {
public:
    void Compose() override;
};

// Binds two services: the timers, and the text format for durations.
class TimerComposition final : public Composition {
public:
    void Compose() override;
};

} // namespace quayvale::shell
