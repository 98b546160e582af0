/*
 * Packs small bitmaps into shelves of one shared texture and gives large ones a texture of their
 * own. `Find` answers from its entries or uploads; when it answers nothing, `Clear` makes room,
 * after which places handed out earlier in the shared texture no longer hold. All of it needs the
 * OpenGL context to be current.
 */
#include "engine/render/gl/atlas.h"

#include <algorithm>

namespace quayvale::inline engine::gl {
namespace {

constexpr int SharedSize = 2048;
constexpr int WidestShared = 1024;
constexpr int TallestShared = 384;
constexpr int ShelfStep = 8;
constexpr int BytesPerPixel = 4;

/// The bitmap with its outermost pixels repeated all round, so that filtering never picks up a neighbour.
std::vector<std::uint8_t> Framed(const Bitmap& bitmap) {
    // Needs at least one pixel each way. Rows -1 and `height` are clamped to the first and last,
    // and each row gains a pixel at both ends, so 2 by 2 becomes 4 by 4.
    const int rowBytes = bitmap.width * BytesPerPixel;
    std::vector<std::uint8_t> framed;
    framed.reserve(static_cast<std::size_t>(bitmap.width + 2) * (bitmap.height + 2) * BytesPerPixel);
    for (int y = -1; y <= bitmap.height; ++y) {
        const auto row = bitmap.pixels.begin() + std::ptrdiff_t{Clamp(y, 0, bitmap.height - 1)} * rowBytes;
        framed.insert(framed.end(), row, row + BytesPerPixel);
        framed.insert(framed.end(), row, row + rowBytes);
        framed.insert(framed.end(), row + rowBytes - BytesPerPixel, row + rowBytes);
    }
    return framed;
}

Atlas::Place Upload(const Bitmap& bitmap, const Texture& texture, const glm::ivec2& corner) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width + 2, bitmap.height + 2, GL_RGBA,
                    GL_UNSIGNED_BYTE, Framed(bitmap).data());
    // Steps over the frame. Rows are stored top first, so the bottom has the greater v: a 10 by 20
    // bitmap at corner (0, 0) runs from (1, 21) to (11, 1), over the texture's size.
    const Vec2 topLeft(corner + 1);
    const Vec2 size(texture.Size());
    return {texture, (topLeft + Vec2(0, bitmap.height)) / size, (topLeft + Vec2(bitmap.width, 0)) / size};
}

} // namespace

Atlas::Atlas() : _shared(GL_RGBA8, glm::ivec2(SharedSize)) {}

std::optional<Atlas::Place> Atlas::Find(const SharedBitmap& bitmap) {
    // Creates an empty entry for an unknown address; its bitmap counts as expired, so it goes on
    // to the upload. If there is no room it stays empty until `Clear` or `Sweep` drops it.
    Entry& entry = _entries[bitmap.get()];
    // An entry whose bitmap is gone was made for an earlier one at the same address.
    if (!entry.bitmap.expired()) {
        return entry.place;
    }
    const glm::ivec2 size(bitmap->width + 2, bitmap->height + 2);
    // The limits include the frame, so the largest bitmap to share is 1022 by 382.
    if (size.x > WidestShared || size.y > TallestShared) {
        auto texture = std::make_unique<Texture>(GL_RGBA8, size);
        entry = {bitmap, Upload(*bitmap, *texture, {0, 0}), std::move(texture)};
    } else if (const std::optional<glm::ivec2> corner = Allocate(size)) {
        entry = {bitmap, Upload(*bitmap, _shared, *corner)};
    } else {
        return std::nullopt;
    }
    return entry.place;
}

void Atlas::Clear() {
    _shelves.clear();
    // Bitmaps with their own texture take no shared room and stay.
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.ownTexture; });
}

void Atlas::Sweep() {
    // Frees own textures, but a shared bitmap's room stays taken until `Clear`.
    std::erase_if(_entries, [](const auto& entry) { return entry.second.bitmap.expired(); });
}

std::optional<glm::ivec2> Atlas::Allocate(const glm::ivec2& size) {
    // Rounds up to a multiple of 8, so that similar heights share a shelf: 21 becomes 24.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        // A shelf may be up to half as tall again, so a height of 24 also accepts 32 but not 40,
        // which would waste too much.
        const bool suits = candidate.height >= height && candidate.height <= height * 3 / 2;
        return suits && candidate.usedWidth + size.x <= SharedSize;
    });
    if (shelf == _shelves.end()) {
        // Shelves are only ever appended, so the last one ends where free space begins.
        const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (y + height > SharedSize) {
            return std::nullopt;
        }
        shelf = _shelves.insert(_shelves.end(), {y, height});
    }
    // `exchange` yields the old width as the bitmap's x while reserving its room.
    return glm::ivec2(std::exchange(shelf->usedWidth, shelf->usedWidth + size.x), shelf->y);
}

} // namespace quayvale::inline engine::gl
