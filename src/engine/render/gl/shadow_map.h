#pragma once

#include "engine/render/gl/objects.h"

namespace quayvale::inline engine {
class Camera;
}

namespace quayvale::inline engine::gl {

class MeshQueue;

/// How far the sun reaches, over the stretch of ground that the camera sees.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    /// It moves by whole texels, so that the edges of shadows stay still while the camera travels.
    void Fit(const Camera& camera, const Quat& sunRotation);
    void Draw(const MeshQueue& casters) const;

    const Texture& Depths() const { return _depths; }
    const Mat4& FromWorld() const { return _fromWorld; }
    /// The longer side of a texel.
    float TexelInWorld() const { return _texelInWorld; }

private:
    Program _program;
    Texture _depths;
    Framebuffer _target;
    Mat4 _fromWorld{1};
    float _texelInWorld = 0;
};

} // namespace quayvale::inline engine::gl
