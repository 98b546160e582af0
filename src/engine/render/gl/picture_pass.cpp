/*
 * Turns world pictures and particles into flat cards and hands them to a QuadBatch from back to
 * front. Both Add overloads use Sight to drop what is out of view and to learn how many pixels a
 * unit covers, which decides the size of the bitmap asked for. The cards wait in one list, because
 * pictures and particles must be sorted together.
 */
#include "engine/render/gl/picture_pass.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_picture.h"
#include "engine/scene/running.h"

namespace quayvale::inline engine::gl {
namespace {

/// A picture whose centre is this many screens beyond the edge is out of sight.
constexpr float SightMargin = 0.5f;

/// Where a point of the world is seen, and how large.
struct Sighting {
    float depth = 0;
    float pixelsPerUnit = 0;
};

std::optional<Sighting> Sight(const Vec3& point, const Camera& camera) {
    const Vec3 seen = camera.WorldToViewportPoint(point);
    // Viewport coordinates run from 0 to 1 across the screen, so a centre at 1.4 is kept and one
    // at 1.6 is dropped.
    const Rect sight{Vec2(-SightMargin), Vec2(1 + SightMargin)};
    if (seen.z < camera.nearClipPlane || !sight.Contains(Vec2(seen))) {
        return std::nullopt;
    }
    // Measures the scale with a second point one unit to the camera's right: if the two land at x
    // 400 and 448, a unit covers 48 pixels.
    const Vec3 beside = camera.WorldToScreenPoint(point + camera.Object().Right());
    return Sighting{seen.z, beside.x - camera.ViewportToScreenPoint(seen).x};
}

} // namespace

void PicturePass::Draw(const Camera& camera, QuadBatch& batch) {
    for (WorldPicture* picture : Running<WorldPicture>::All()) {
        Add(*picture, camera);
    }
    for (const ParticleSystem* particles : Running<ParticleSystem>::All()) {
        if (!particles->IsOnCanvas()) {
            Add(*particles, camera);
        }
    }
    // The batch blends without writing depth, so this order alone decides which card covers which.
    // Cards at equal depth stay in the order they were added, pictures before particles.
    std::ranges::stable_sort(_cards, std::greater(), &Card::depth);

    batch.Begin(camera.ViewProjection());
    // The corners go round from the lower left, and the batch relies on that order when it splits
    // them into triangles.
    for (const auto& [centre, right, up, color, bitmap, depth] : _cards) {
        batch.Add({{{centre - right - up, {0, 0}, color},
                    {centre + right - up, {1, 0}, color},
                    {centre + right + up, {1, 1}, color},
                    {centre - right + up, {0, 1}, color}}},
                  bitmap);
    }
    batch.End();
    // Lets go of the bitmaps too, now that End has drawn them.
    _cards.clear();
}

void PicturePass::Add(WorldPicture& picture, const Camera& camera) {
    const SceneObject& object = picture.Object();
    const std::optional<Sighting> sighting = Sight(object.Position(), camera);
    if (!sighting || picture.color.a <= 0) {
        return;
    }
    // The first two columns are the object's own axes, with its scale as their length.
    Vec3 right(object.WorldAffine()[0]);
    Vec3 up(object.WorldAffine()[1]);
    if (picture.faceCamera) {
        // Takes the camera's direction but keeps the object's scale.
        right = camera.Object().Right() * glm::length(right);
        up = camera.Object().Up() * glm::length(up);
    }
    // At 48 pixels per unit and a scale of 2, the image is asked for at 96 pixels per unit of its
    // own.
    auto [bitmap, size] = picture.CurrentImage(sighting->pixelsPerUnit * glm::length(right));
    if (bitmap && !bitmap->pixels.empty()) {
        // Halved because a card reaches from its centre: a width of 3 at a scale of 2 gives a
        // vector of length 3 and a card 6 units wide.
        _cards.push_back({object.Position(), right * (size.x / 2), up * (size.y / 2), picture.color, std::move(bitmap),
                          sighting->depth});
    }
}

void PicturePass::Add(const ParticleSystem& particles, const Camera& camera) {
    for (int index = 0; index < particles.ParticleCount(); ++index) {
        const ParticleSystem::Appearance look = particles.AppearanceOf(index);
        if (const std::optional<Sighting> sighting = Sight(look.position, camera)) {
            // The spin is applied first and the camera's rotation after it, so a particle turns
            // within the plane of the screen and keeps facing the viewer.
            const Quat facing = camera.Object().Rotation() * AngleAxis(look.degrees, ForwardAxis);
            _cards.push_back({look.position, facing * RightAxis * (look.size / 2), facing * UpAxis * (look.size / 2),
                              look.color, PictureAtAbout(look.sprite, Vec2(look.size * sighting->pixelsPerUnit)),
                              sighting->depth});
        }
    }
}

} // namespace quayvale::inline engine::gl
