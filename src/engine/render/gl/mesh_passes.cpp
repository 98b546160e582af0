/*
 * Collects the running mesh renderers once a frame and draws them in three lit passes that share
 * one shadow map. Prepare comes first: it takes over the light and the camera, fits the shadow
 * map, culls and queues the parts of each mesh, and draws the casters' depths. The Draw methods
 * then run through the sorted queues with what Prepare left behind. Each sets blending and depth
 * writes for itself, as the pass before it may have left them otherwise.
 */
#include "engine/render/gl/mesh_passes.h"

#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "engine/render/gl/mesh_shaders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/running.h"

namespace quayvale::inline engine::gl {
namespace {

constexpr float LowestGround = -1.5f;
/// As the sine of its height over the horizon.
constexpr float LowestSun = 0.05f;
constexpr float Invisible = 1.0f / 255;

/// The box round a caster and its shadow, as far down as the lowest ground.
Bounds WithShadow(const Bounds& caster, const Vec3& towardsSun) {
    // Slides the box along the sun's rays until its top meets the lowest ground. With the top at
    // 2.5 and the sun towards (0.6, 0.8, 0), the factor is -4 / 0.8 = -5, so the shadow reaches 3
    // units towards negative x. LowestSun keeps the divisor away from zero, where a sun on the
    // horizon would stretch the box without end.
    const Vec3 fall = towardsSun * ((LowestGround - caster.max.y) / std::max(towardsSun.y, LowestSun));
    Bounds reach = caster;
    reach.Include(Bounds{caster.min + Vec3(fall.x, 0, fall.z), caster.max + Vec3(fall.x, 0, fall.z)});
    reach.min.y = std::min(reach.min.y, LowestGround);
    return reach;
}

} // namespace

MeshPasses::MeshPasses(DrawStatistics& statistics)
    : _casters(statistics, MeshQueue::Order::NearestFirst), _opaque(statistics, MeshQueue::Order::NearestFirst),
      _transparent(statistics, MeshQueue::Order::FarthestFirst), _fading(statistics, MeshQueue::Order::FarthestFirst) {}

void MeshPasses::Prepare(const Camera& camera, int shadowMapSize) {
    _light = Illumination::Current();
    _towardsSun = _light.sunRotation * -ForwardAxis;
    _towardsViewer = -camera.Object().Forward();
    _viewProjection = camera.ViewProjection();
    // The optional is empty until the first call. Later the map is remade when another size is
    // asked for, since a texture's storage is fixed.
    if (!_shadowMap || _shadowMap->Depths().Size().x != shadowMapSize) {
        _shadowMap.emplace(shadowMapSize);
    }
    _shadowMap->Fit(camera, _light.sunRotation);

    _store.Sweep();
    // Needs the Fit above: casters are culled and sorted as the light sees them, not the camera.
    _casters.Begin(_shadowMap->FromWorld());
    // These three share the camera's frustum, which is why Queue can ask _opaque on behalf of them
    // all.
    for (MeshQueue* queue : {&_opaque, &_transparent, &_fading}) {
        queue->Begin(_viewProjection);
    }
    for (const MeshRenderer* renderer : Running<MeshRenderer>::All()) {
        if (renderer->SharedMesh()) {
            Queue(*renderer);
        }
    }
    for (MeshQueue* queue : {&_casters, &_opaque, &_transparent, &_fading}) {
        queue->End();
    }
    glDisable(GL_BLEND);
    _shadowMap->Draw(_casters);
}

void MeshPasses::Queue(const MeshRenderer& renderer) {
    const Mat4& toWorld = renderer.Object().WorldMatrix();
    const MeshGeometry& geometry = renderer.SharedMesh()->Geometry();
    const Bounds bounds = geometry.bounds.Transformed(toWorld);
    const bool isSeen = _opaque.Sees(bounds);
    const auto isSolid = [](const Material& material) { return material.Opacity() > 0.5f; };
    // A mesh out of sight still counts if its shadow may fall into view. One material that is more
    // than half opaque is enough for the whole mesh to cast.
    const bool casts = renderer.castShadows && std::ranges::any_of(renderer.Materials(), isSolid) &&
                       _opaque.Sees(WithShadow(bounds, _towardsSun));
    if (!isSeen && !casts) {
        return;
    }
    const MeshStore::Stored& mesh = _store.Find(renderer.SharedMesh());
    MeshQueue::Instance instance{glm::mat4x3(toWorld), Color::White(), renderer.receiveShadows ? 1.0f : 0.0f};
    if (casts) {
        _casters.Add(mesh, geometry.shadow, instance);
    }
    // A mesh that is here for its shadow alone skips the loop. Materials are found by the index of
    // the part, so there must be one for each part.
    for (std::size_t part = 0; isSeen && part < geometry.parts.size(); ++part) {
        const Material& material = renderer.Materials()[part];
        instance.tint = (material.color * material.gain).WithAlpha(Clamp01(material.Opacity()));
        // An opacity of 0.003 is below 1/255, about 0.0039, and queues nothing.
        if (instance.tint.a >= Invisible) {
            QueueFor(material).Add(mesh, geometry.parts[part], instance, material.effect);
        }
    }
}

MeshQueue& MeshPasses::QueueFor(const Material& material) {
    // Tested before alpha, so a transparent material at alpha 0.5 does not end up among the fading
    // ones.
    if (material.transparent) {
        return _transparent;
    }
    return material.alpha < 1 ? _fading : _opaque;
}

void MeshPasses::DrawOpaque() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawLit(_opaque, VertexAlpha::Ignored);
}

void MeshPasses::DrawTransparent() {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawLit(_transparent, VertexAlpha::Counts);
}

// Draws the queue twice. The first round writes depth without colour; the second colours the faces
// that lie at those depths, so inner faces do not shine through. Both rounds use the same program
// and matrices to arrive at equal depths, and the depth test must let equal depths pass.
void MeshPasses::DrawFading() {
    glEnable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawLit(_fading, VertexAlpha::Ignored);
    // Colour writes have to come back on here, or the second round and all later drawing would
    // leave no trace.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DrawLit(_fading, VertexAlpha::Ignored);
}

void MeshPasses::DrawLit(const MeshQueue& queue, VertexAlpha alpha) {
    // The shadowMap sampler is never set and so reads texture unit 0, which must be the active
    // unit here.
    glBindTexture(GL_TEXTURE_2D, _shadowMap->Depths());
    queue.Draw([&](SurfaceEffect effect) { UseLitProgram(effect, alpha); });
}

void MeshPasses::UseLitProgram(SurfaceEffect effect, VertexAlpha alpha) {
    const std::pair variant(effect, alpha);
    // A variant is compiled when it is first needed and then kept. For the Water effect with
    // VertexAlpha::Counts the definitions are "#define Water" and "#define Transparent", each on
    // its own line.
    if (!_programs.contains(variant)) {
        const std::string_view transparent = alpha == VertexAlpha::Counts ? "#define Transparent" : "";
        _programs.try_emplace(variant, LitVertexShader, LitFragmentShader,
                              fmt::format("#define {}\n{}", EnumName(effect), transparent));
    }
    const Program& program = _programs.at(variant);
    // Must precede the Set calls, which write to whichever program is in use.
    program.Use();
    program.Set("viewProjection", _viewProjection);
    program.Set("worldToShadow", _shadowMap->FromWorld());
    program.Set("shadowTexelInWorld", _shadowMap->TexelInWorld());
    program.Set("shadowTexel", 1 / static_cast<float>(_shadowMap->Depths().Size().x));
    program.Set("towardsSun", _towardsSun);
    program.Set("towardsViewer", _towardsViewer);
    program.Set("sunColor", _light.sunColor);
    program.Set("ambientColor", _light.ambientColor);
    program.Set("shadowColor", _light.shadowColor);
    program.Set("seconds", Time::GameSeconds());
}

} // namespace quayvale::inline engine::gl
