/*
 * Turns sprites and text into bitmaps for flat pictures in the world, at a resolution chosen from
 * the pixels they are to cover. Wanted sizes are rounded up to a few fixed ones, so a picture that
 * changes a little keeps its resolution. Enabled pictures of either kind share one `Running` list.
 * Text keeps its bitmap until `SetText` changes the words or the rounded size moves.
 */
#include "engine/render/world_picture.h"

#include "engine/assets/registry.h"
#include "engine/scene/running.h"
#include "engine/ui/svg_rasteriser.h"
#include "engine/ui/text_rasteriser.h"

namespace quayvale::inline engine {
namespace {

const ComponentType<SpriteRenderer> spriteRendererType;
const ComponentType<WorldText> worldTextType;

/// The least of a few sizes that is large enough. Each is so near the last that shrinking it does not flicker.
int RasterSize(float pixels) {
    for (const int size : {8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256, 384}) {
        if (pixels <= static_cast<float>(size)) {
            return size;
        }
    }
    return 512;
}

SharedBitmap MakeSoftDot() {
    constexpr int size = 48;
    constexpr float solidCore = 0.55f;
    Bitmap dot{size, size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float radius = glm::length((Vec2(x, y) + 0.5f) / (size / 2.0f) - 1.0f);
            // All four channels get the same value, so the dot is white already multiplied by its
            // alpha: 255 up to radius 0.55, about 127 at 0.775, and 0 from 1 outwards.
            dot.pixels.insert(dot.pixels.end(), 4,
                              static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(solidCore, 1.0f, radius))));
        }
    }
    return std::make_shared<Bitmap>(std::move(dot));
}

} // namespace

SharedBitmap PictureAtAbout(const Sprite* sprite, const Vec2& pixels) {
    static const SharedBitmap softDot = MakeSoftDot();
    // Each side is rounded by itself: 40 by 30 pixels gives 48 by 32, so the proportions can
    // differ from those asked for.
    return sprite != nullptr ? RasteriseSprite(*sprite, RasterSize(pixels.x), RasterSize(pixels.y)) : softDot;
}

void WorldPicture::Describe(Fields& fields) {
    fields("color", color);
    fields("faceCamera", faceCamera);
}

void WorldPicture::OnEnabled() {
    Running<WorldPicture>::Add(this);
}

void WorldPicture::OnDisabled() {
    Running<WorldPicture>::Remove(this);
}

void SpriteRenderer::Describe(Fields& fields) {
    WorldPicture::Describe(fields);
    fields("sprite", sprite);
    fields("size", size);
}

WorldPicture::Image SpriteRenderer::CurrentImage(float pixelsPerUnit) {
    // Without a sprite there is no bitmap at all, as `PictureAtAbout` would answer null with the
    // soft dot.
    return {sprite != nullptr ? PictureAtAbout(sprite, size * pixelsPerUnit) : nullptr, size};
}

void WorldText::Describe(Fields& fields) {
    WorldPicture::Describe(fields);
    fields("text", _text);
    fields("fontSize", _fontSize);
}

WorldPicture::Image WorldText::CurrentImage(float pixelsPerUnit) {
    const int fontPixels = RasterSize(_fontSize * pixelsPerUnit);
    // Noted before rasterising, so a text that yields no bitmap is not tried again at the same
    // size.
    if (std::exchange(_rasterisedAt, fontPixels) != fontPixels) {
        _bitmap = RasteriseText(_text, {.fontSize = static_cast<float>(fontPixels)});
    }
    if (!_bitmap) {
        return {};
    }
    // Undoes the rounding: at font size 0.5 and 100 pixels per unit, 50 becomes 64, and a bitmap
    // of 128 by 64 measures 1 by 0.5 units.
    return {_bitmap, Vec2(_bitmap->width, _bitmap->height) * (_fontSize / static_cast<float>(fontPixels))};
}

void WorldText::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        // `RasterSize` never answers 0, so the next `CurrentImage` has to rasterise.
        _rasterisedAt = 0;
        _drawn.reset();
    }
}

std::optional<Rect> WorldText::DrawnExtent() const {
    // The outer optional says whether the text was measured, the inner whether it has ink, so a
    // blank text is not measured again.
    if (_drawn) {
        return *_drawn;
    }
    // Measured once for each text, at a size at which a pixel is a small share of a glyph.
    constexpr int MeasuredAt = 64;
    const SharedBitmap bitmap = RasteriseText(_text, {.fontSize = static_cast<float>(MeasuredAt)});
    std::optional<Rect> ink;
    if (bitmap) {
        for (int y = 0; y < bitmap->height; ++y) {
            for (int x = 0; x < bitmap->width; ++x) {
                if (bitmap->pixels[4 * (y * bitmap->width + x) + 3] != 0) {
                    // The top row first, and the picture centred on the object.
                    const Rect pixel{{static_cast<float>(x), static_cast<float>(bitmap->height - y - 1)},
                                     {static_cast<float>(x + 1), static_cast<float>(bitmap->height - y)}};
                    ink = ink ? ink->Union(pixel) : pixel;
                }
            }
        }
    }
    if (ink) {
        const Vec2 centre = Vec2(bitmap->width, bitmap->height) / 2.0f;
        const float unitsPerPixel = _fontSize / static_cast<float>(MeasuredAt);
        ink = Rect{(ink->min - centre) * unitsPerPixel, (ink->max - centre) * unitsPerPixel};
    }
    _drawn = ink;
    return ink;
}

} // namespace quayvale::inline engine
