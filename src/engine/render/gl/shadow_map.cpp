#include "engine/render/gl/shadow_map.h"

#include "engine/render/camera.h"
#include "engine/render/gl/mesh_queue.h"
#include "engine/render/gl/mesh_shaders.h"

#include <glm/gtc/matrix_transform.hpp>

namespace quayvale::inline engine::gl {
namespace {

// Shares of the distance from the camera to the ground: the heights and the range within which shadows show.
constexpr float LowestReceiver = -0.03f;
constexpr float HighestReceiver = 0.12f;
constexpr float FarthestReceiver = 2;
constexpr float DistanceWithoutGround = 50;
/// The map's sides grow in steps, so that rounding does not change them from frame to frame.
constexpr float SizeStep = 1.05f;

/// What the camera sees near the ground, in the sun's space.
Bounds ReceiversInSight(const Camera& camera, const Quat& toSun) {
    const Ray centre = camera.ViewportPointToRay(Vec2(0.5f));
    const float distance =
        std::min(centre.DistanceToPlane({}, UpAxis).value_or(DistanceWithoutGround), camera.farClipPlane);
    const float farthest = distance * FarthestReceiver;
    Bounds receivers;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ViewportPointToRay(corner);
        for (const float height : {LowestReceiver, HighestReceiver}) {
            const float along = ray.DistanceToPlane(UpAxis * (height * distance), UpAxis).value_or(farthest);
            receivers.Include(toSun * ray.PointAt(std::min(along, farthest)));
        }
    }
    // Whatever stands between them and the sun casts on them.
    receivers.min.z -= distance / 2;
    receivers.max.z += distance / 2;
    return receivers;
}

float RoundUpToStep(float size) {
    return std::pow(SizeStep, std::ceil(std::log(std::max(size, 1.0f)) / std::log(SizeStep) + 0.5f));
}

} // namespace

ShadowMap::ShadowMap(int size)
    : _program(ShadowVertexShader, ShadowFragmentShader), _depths(GL_DEPTH_COMPONENT16, glm::ivec2(size)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths, 0);
    RequireCompleteFramebuffer();
}

void ShadowMap::Fit(const Camera& camera, const Quat& sunRotation) {
    // Rolled to lie along the camera's view, the map wastes little on ground that is out of sight.
    const Quat toSun = glm::conjugate(LookRotation(sunRotation * ForwardAxis, camera.Object().Up()));
    const Bounds receivers = ReceiversInSight(camera, toSun);
    const Vec2 size(RoundUpToStep(receivers.Size().x), RoundUpToStep(receivers.Size().y));
    const Vec2 texel = size / Vec2(_depths.Size());
    const Vec2 from = glm::round((Vec2(receivers.Centre()) - size * 0.5f) / texel) * texel;
    const Vec2 to = from + size;
    _fromWorld = glm::orthoLH_NO(from.x, to.x, from.y, to.y, receivers.min.z, receivers.max.z) * glm::mat4_cast(toSun);
    _texelInWorld = std::max(texel.x, texel.y);
}

void ShadowMap::Draw(const MeshQueue& casters) const {
    const glm::ivec2& size = _depths.Size();
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glViewport(0, 0, size.x, size.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The border stays clear, so that all beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size.x - 2, size.y - 2);
    _program.Use();
    _program.Set("worldToShadow", _fromWorld);
    casters.Draw([](SurfaceEffect) {});
    glDisable(GL_SCISSOR_TEST);
}

} // namespace quayvale::inline engine::gl
