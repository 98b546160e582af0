#pragma once

#include "engine/render/gl/mesh_queue.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/light.h"

#include <map>

namespace quayvale::inline engine {
class MeshRenderer;
}

namespace quayvale::inline engine::gl {

/// Draws the running mesh renderers: sorts them into passes, casts their shadows and lights them.
class MeshPasses {
public:
    explicit MeshPasses(DrawStatistics& statistics);

    /// Leaves the shadow map's framebuffer bound.
    void Prepare(const Camera& camera, int shadowMapSize);

    void DrawOpaque();
    /// Glass, beams and highlights: every face shows, and hides nothing.
    void DrawTransparent();
    /// Solid things that are fading: only their outermost faces show.
    void DrawFading();

private:
    enum class VertexAlpha { Ignored, Counts };

    void Queue(const MeshRenderer& renderer);
    MeshQueue& QueueFor(const Material& material);
    void DrawLit(const MeshQueue& queue, VertexAlpha alpha);
    void UseLitProgram(SurfaceEffect effect, VertexAlpha alpha);

    MeshStore _store;
    MeshQueue _casters;
    MeshQueue _opaque;
    MeshQueue _transparent;
    MeshQueue _fading;
    std::optional<ShadowMap> _shadowMap;
    std::map<std::pair<SurfaceEffect, VertexAlpha>, Program> _programs;
    Mat4 _viewProjection{1};
    Vec3 _towardsViewer{};
    Vec3 _towardsSun{};
    Illumination _light;
};

} // namespace quayvale::inline engine::gl
