/*
 * Gives a renderer its mesh and materials from the model that its element describes, and lets the
 * game change them and rewind. The materials are copied, so a tint stays with this renderer, and a
 * rewind copies them afresh from the model.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/scene/running.h"

namespace quayvale::inline engine {
namespace {

const ComponentType<MeshRenderer> meshRendererType;

} // namespace

void MeshRenderer::Describe(Fields& fields) {
    fields("castShadows", castShadows);
    fields("receiveShadows", receiveShadows);
    fields.TakeChildren();
    const Model& model = Model::Of(fields.Source());
    _mesh = model.mesh;
    _materials = model.materials;
    _model = &model;
    _castShadowsAsRead = castShadows;
    _receiveShadowsAsRead = receiveShadows;
}

void MeshRenderer::Rewind() {
    castShadows = _castShadowsAsRead;
    receiveShadows = _receiveShadowsAsRead;
    if (_model != nullptr) {
        _mesh = _model->mesh;
        _materials = _model->materials;
    }
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh, const Material& material) {
    // The parts are counted before `mesh` is moved away; without a mesh there are no materials
    // either.
    _materials = std::vector(mesh ? mesh->PartCount() : 0, material);
    _mesh = std::move(mesh);
}

// The first of that name wins. The pointer holds until `SetMesh`, `Rewind` or `Describe` replaces
// the materials.
Material* MeshRenderer::FindMaterial(std::string_view name) {
    const auto found = std::ranges::find(_materials, name, &Material::name);
    return found != _materials.end() ? &*found : nullptr;
}

void MeshRenderer::SetColor(const Color& color) {
    for (Material& material : _materials) {
        material.color = color;
    }
}

void MeshRenderer::OnEnabled() {
    Running<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisabled() {
    Running<MeshRenderer>::Remove(this);
}

} // namespace quayvale::inline engine
