#pragma once

#include "framework/mvc/composition.h"

namespace quayvale::playfield {

/// A location's row of segments, with its views and the queries over it.
class SegmentComposition final : public Composition {
public:
    void Compose() override;
};

// Each of these lets a layout place one kind of segment.

class TrucksSegmentComposition final : public Composition {
public:
    void Compose() override;
};

class HarborSegmentComposition final : public Composition {
public:
    void Compose() override;
};

class TrainsSegmentComposition final : public Composition {
public:
    void Compose() override;
};

void BindSegmentQuery(IInjectionBinder& binder);

} // namespace quayvale::playfield
