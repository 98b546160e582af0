#pragma once

#include "engine/assets/registry.h"

namespace quayvale::inline engine {

BOOST_DEFINE_ENUM_CLASS(SurfaceEffect, None, Water, Rainbow)

/// How some of a model's shapes are drawn. Every renderer has its own copies, so tinting one object tints no other.
/// It is also a data asset: `Resources::Load<Material>(path)`.
struct Material final : Asset {
    void Describe(Fields& fields) override;

    /// The opacity that it is drawn with.
    float Opacity() const { return transparent ? alpha * color.a : alpha; }

    /// As authored; empty for the shapes outside every `<Material>`.
    std::string name;
    /// Multiplies the shapes' own colours.
    Color color;
    /// Multiplies them once more, for a material that the game tints grey but that should still look bright.
    float gain = 1;
    /// Fades any material.
    float alpha = 1;
    /// Whether the alpha of `color` and of the shapes' colours counts.
    bool transparent = false;
    SurfaceEffect effect = SurfaceEffect::None;
};

} // namespace quayvale::inline engine
