#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace quayvale::inline engine {

class Sprite;

/// The size that the picture was drawn at.
Vec2 SpriteSize(const Sprite& sprite);

/// The picture, stretched to this many pixels. Asking again gives the same bitmap. A file that cannot be read is
/// reported once and comes out empty.
SharedBitmap RasteriseSprite(const Sprite& sprite, int width, int height);

} // namespace quayvale::inline engine
