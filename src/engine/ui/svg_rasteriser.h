#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

#include <optional>
#include <string_view>

namespace quayvale::inline engine {

class Sprite;

/// The size that the picture was drawn at. Read from the file's outermost element where that tells it, so that laying
/// out a text or an image does not parse the drawing itself.
Vec2 SpriteSize(const Sprite& sprite);

/// The size that an SVG document's outermost element gives in pixels: its width and height, or failing them its view
/// box. None where only the drawing's parser can tell, as with other units than pixels.
std::optional<Vec2> ReadSvgSize(std::string_view document);

/// The picture, stretched to this many pixels. Asking again gives the same bitmap. A file that cannot be read is
/// reported once and comes out empty.
SharedBitmap RasteriseSprite(const Sprite& sprite, int width, int height);

} // namespace quayvale::inline engine
