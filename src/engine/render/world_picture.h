#pragma once

#include "engine/core/color.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene_object.h"

namespace quayvale::inline engine {

class Sprite;

/// A sprite, or without one a soft dot, rasterised at the next of a few sizes. For pictures whose size keeps changing.
SharedBitmap PictureAtAbout(const Sprite* sprite, const Vec2& pixels);

/// A flat, unlit picture in the world, centred on its object. It is read by a viewer who faces the object's +z, so
/// `rotation="90 0 0"` lays it on the ground.
class WorldPicture : public Component {
public:
    struct Image {
        SharedBitmap bitmap;
        /// In the object's own units.
        Vec2 size{};
    };

    void Describe(Fields& fields) override;

    /// Rasterises if need be, so only the renderer asks.
    virtual Image CurrentImage(float pixelsPerUnit) = 0;

    Color color;
    bool faceCamera = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

class SpriteRenderer final : public WorldPicture {
public:
    void Describe(Fields& fields) override;
    Image CurrentImage(float pixelsPerUnit) override;

    const Sprite* sprite = nullptr;
    Vec2 size{1};
};

/// One bold line, such as the number painted on a lane.
class WorldText final : public WorldPicture {
public:
    void Describe(Fields& fields) override;
    Image CurrentImage(float pixelsPerUnit) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// The height of a line, in the object's own units.
    float FontSize() const { return _fontSize; }
    /// The box around what its glyphs draw, in the object's own units; nothing for a text that draws nothing.
    std::optional<Rect> DrawnExtent() const;

private:
    std::string _text;
    float _fontSize = 1;
    mutable std::optional<std::optional<Rect>> _drawn;
    int _rasterisedAt = 0;
    SharedBitmap _bitmap;
};

} // namespace quayvale::inline engine
