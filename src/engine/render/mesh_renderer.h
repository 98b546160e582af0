#pragma once

#include "engine/render/material.h"
#include "engine/scene/running.h"

namespace quayvale::inline engine {

class Mesh;
struct Model;

/// Draws a model made of shapes; docs/models.md lists them. `SetEnabled` shows and hides it.
/// The mesh has one part for each material, and is shared by all renderers that describe the same shapes.
class MeshRenderer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Nothing for a renderer without shapes.
    const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }
    /// Shows another renderer's mesh, with a copy of this material on each part.
    void SetMesh(std::shared_ptr<const Mesh> mesh, const Material& material);

    /// The `<Material>` elements in their order, then one for the shapes outside them if there are any.
    std::span<Material> Materials() { return _materials; }
    std::span<const Material> Materials() const { return _materials; }
    /// The first one; throws if there is none.
    Material& MainMaterial() { return _materials.at(0); }
    Material* FindMaterial(std::string_view name);
    /// Tints every material.
    void SetColor(const Color& color);

    bool castShadows = true;
    bool receiveShadows = true;

    /// All it shows comes from its model, so a copy made of renderers, as a cargo's badge is, serves again as it is.
    bool Rewinds() const override { return true; }

private:
    friend class Running<MeshRenderer>;

    void OnEnabled() override;
    void OnDisabled() override;
    void Rewind() override;

    std::shared_ptr<const Mesh> _mesh;
    std::vector<Material> _materials;
    /// What its template gave it.
    const Model* _model = nullptr;
    bool _castShadowsAsRead = true;
    bool _receiveShadowsAsRead = true;
    /// Renderers of cargo come and go by the hundred over thousands that stay.
    RunningPlace _runningPlace;
};

} // namespace quayvale::inline engine
