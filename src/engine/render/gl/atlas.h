#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

#include <optional>
#include <unordered_map>

namespace quayvale::inline engine::gl {

/// Keeps bitmaps on the graphics card. Small ones share one texture, so that a whole screen is a few draw calls; their
/// room is never given back one by one, but all at once when it runs out.
class Atlas {
public:
    struct Place {
        GLuint texture = 0;
        /// Of the bitmap's bottom left and top right corners.
        Vec2 uvFrom{};
        Vec2 uvTo{};
    };

    Atlas();

    /// Uploads a bitmap that is new. Answers nothing if the shared texture is full.
    std::optional<Place> Find(const SharedBitmap& bitmap);
    /// Empties the shared texture.
    void Clear();
    /// Lets go of what belongs to bitmaps that are gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Bitmap> bitmap;
        Place place;
        std::unique_ptr<Texture> ownTexture;
    };

    /// A row of bitmaps of about one height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    std::optional<glm::ivec2> Allocate(const glm::ivec2& size);

    Texture _shared;
    std::vector<Shelf> _shelves;
    std::unordered_map<const Bitmap*, Entry> _entries;
};

} // namespace quayvale::inline engine::gl
