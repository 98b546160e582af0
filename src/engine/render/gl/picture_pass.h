#pragma once

#include "engine/render/bounds.h"
#include "engine/render/gl/quad_batch.h"

namespace quayvale::inline engine {
class Camera;
class ParticleSystem;
class WorldPicture;
} // namespace quayvale::inline engine

namespace quayvale::inline engine::gl {

/// Draws the sprites, texts and particles that stand in the world, the farthest first.
class PicturePass {
public:
    void Draw(const Camera& camera, QuadBatch& batch);

private:
    /// `right` and `up` reach from the centre to the edges.
    struct Card {
        Vec3 centre{};
        Vec3 right{};
        Vec3 up{};
        Color color;
        SharedBitmap bitmap;
        float depth = 0;
    };

    void Add(WorldPicture& picture, const Camera& camera);
    void Add(const ParticleSystem& particles, const Camera& camera);

    std::vector<Card> _cards;
};

} // namespace quayvale::inline engine::gl
