#pragma once

#include "engine/render/material.h"

namespace quayvale::inline engine {

class Mesh;

/// What the children of a `<MeshRenderer>` describe.
struct Model {
    /// Each element is read once, and elements with the same shapes share a mesh whatever their materials are.
    /// Throws `TemplateError`.
    static const Model& Of(const Element& renderer);

    /// Nothing if there are no shapes.
    std::shared_ptr<const Mesh> mesh;
    std::vector<Material> materials;
};

} // namespace quayvale::inline engine
