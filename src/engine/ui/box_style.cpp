/*
 * Paints rounded boxes by stretching small bitmaps of a white disc. BoxStyle::Paint lays shadow,
 * lip, face and border over one another in that order. For each of them DiscFor turns lengths into
 * a Disc measured in pixels, and DrawRounded slices that disc's bitmap over the area. DiscBitmaps,
 * a system of the scene, rasterises a disc on first use and keeps it, so boxes with equal measures
 * share one. Here y points up.
 */
#include "engine/ui/box_style.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/painter.h"

#include <map>

namespace quayvale::inline engine {
namespace {

/// Shade is bluish, here as in the world.
constexpr Color LipShade{0.74f, 0.79f, 0.9f, 1};
constexpr float ShadowDrop = 0.4f;

/// A white disc, from whose quarters every rounded shape is put together. Its measures are pixels.
struct Disc {
    int radius = 0;
    /// The width of a ring, in quarters of a pixel; 0 for a full disc.
    int ring = 0;
    /// How far its edge is smeared to either side.
    int blur = 0;

    auto operator<=>(const Disc&) const = default;

    int Rim() const { return radius + blur; }
    /// Two more pixels in the middle give the stretched parts something even to sample.
    int Side() const { return 2 * Rim() + 2; }

    float Coverage(const Vec2& fromCentre) const {
        // Drawing each point 1 pixel towards the middle allows for the two extra pixels. With
        // radius 4 the side is 10 and the last pixel's middle lies 4.5 out, so depth is 4 - 3.5 =
        // 0.5, which is full coverage.
        const float depth = static_cast<float>(radius) - glm::length(glm::max(glm::abs(fromCentre) - 1.0f, 0.0f));
        if (blur > 0) {
            return glm::smoothstep(static_cast<float>(-blur), static_cast<float>(blur), depth);
        }
        // A ring of 8 is 2 pixels wide: at depth 2 the hole is 0.5, and from 2.5 inwards it is 1
        // and leaves nothing.
        const float hole = ring > 0 ? Clamp01(depth + 0.5f - static_cast<float>(ring) / 4) : 0;
        return Clamp01(depth + 0.5f) - hole;
    }
};

class DiscBitmaps final : public SceneSystem {
public:
    const SharedBitmap& Get(const Disc& disc) {
        SharedBitmap& bitmap = _bitmaps[disc];
        if (!bitmap) {
            bitmap = Rasterise(disc);
        }
        return bitmap;
    }

private:
    static SharedBitmap Rasterise(const Disc& disc) {
        const int side = disc.Side();
        const auto bitmap = std::make_shared<Bitmap>(Bitmap{side, side});
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const float coverage = disc.Coverage(Vec2(x, y) + 0.5f - static_cast<float>(side) / 2);
                // All four channels get the coverage, which makes the disc white already
                // multiplied by its alpha.
                bitmap->pixels.insert(bitmap->pixels.end(), 4, static_cast<std::uint8_t>(std::lround(coverage * 255)));
            }
        }
        return bitmap;
    }

    std::map<Disc, SharedBitmap> _bitmaps;
};

Rect Grown(const Rect& area, float amount) {
    return {area.min - amount, area.max + amount};
}

Disc DiscFor(const Painter& painter, const Rect& area, float radius, float ring = 0, float blur = 0) {
    const float resolution = painter.Resolution();
    // The radius is raised to the ring and the blur, then held to half the box: 50 in a box of 60
    // by 20 becomes 10, or 20 pixels at resolution 2. The 0.01 below makes up for products that
    // land just under a whole number.
    const float fitting = std::min({std::max({radius, ring, blur}), area.Size().x / 2, area.Size().y / 2});
    return {std::max(0, Saturate<int>(fitting * resolution + 0.01f)), Saturate<int>(ring * resolution * 4),
            Saturate<int>(blur * resolution)};
}

void DrawRounded(const Painter& painter, const Rect& area, const Shading& shading, const Disc& disc) {
    if (disc.Rim() == 0) {
        painter.Draw(area, shading);
        return;
    }
    const float pixel = 1 / painter.Resolution();
    const auto rim = static_cast<float>(disc.Rim());
    // A blurred edge reaches outside the box, so the area grows by the blur while the straight
    // sides stay where the box has them.
    painter.DrawSliced(Grown(area, static_cast<float>(disc.blur) * pixel), shading,
                       Scene::Current().System<DiscBitmaps>().Get(disc), rim * pixel,
                       Vec2((rim + (disc.blur > 0 ? 0.5f : 0)) / static_cast<float>(disc.Side())));
}

} // namespace

void BoxStyle::Describe(Fields& fields) {
    fields("radius", radius);
    fields("gloss", gloss);
    fields("lip", lip);
    fields("border", border);
    fields("borderColor", borderColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
    fields("fadeTo", fadeTo);
}

void BoxStyle::Paint(const Painter& painter, const Rect& area, const Color& color) const {
    const Rect outer = painter.Snap(area);
    if (shadow > 0) {
        // The shadow is drawn with a copy, so that the glow and shine meant for the box neither
        // light it nor get lost for the layers above.
        Painter unlit = painter;
        unlit.glow = 0;
        unlit.shine = nullptr;
        const Vec2 drop(0, shadow * ShadowDrop);
        DrawRounded(unlit, {outer.min - drop, outer.max - drop}, shadowColor.WithAlpha(shadowColor.a * color.a),
                    DiscFor(painter, outer, radius, 0, shadow));
    }
    // Under a border the box ends early, or its colour would fringe the border's smooth edge.
    const float inset = border > 0 && borderColor.a >= 1 ? border / 2 : 0;
    Rect face = Grown(outer, -inset);
    if (lip > 0) {
        const Color shade = (fadeTo.value_or(color) * LipShade).WithAlpha(color.a);
        // The lip is painted as a whole box; the face then starts higher by its height and leaves
        // a strip showing.
        DrawRounded(painter, face, shade, DiscFor(painter, face, radius - inset));
        face.min.y += lip;
        face = inset > 0 ? face : painter.Snap(face);
    }
    if (color.a > 0 || fadeTo) {
        const Shading shading(fadeTo.value_or(color), Lerp(color, Color::White().WithAlpha(color.a), gloss));
        DrawRounded(painter, face, shading, DiscFor(painter, face, radius - inset));
    }
    if (border > 0) {
        DrawRounded(painter, outer, borderColor, DiscFor(painter, outer, radius, border));
    }
}

void BoxStyle::PaintDial(const Painter& painter, const Rect& area, const Color& color, float share) const {
    const float outerRadius = std::min(area.Size().x, area.Size().y) / 2;
    // A box of 100 by 60 with a border of 8 gives a ring from 22 to 30. An inner radius of 0 gives
    // a full sector.
    painter.DrawRing(area.Centre(), border > 0 ? outerRadius - border : 0, outerRadius, color, share);
}

} // namespace quayvale::inline engine
