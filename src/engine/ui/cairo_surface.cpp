/*
 * Owns a Cairo picture together with the pen that draws on it, and copies its pixels out into a
 * separate bitmap.
 */
#include "engine/ui/cairo_surface.h"

#include <cstring>

namespace quayvale::inline engine {
namespace {

constexpr int LongestSide = 4096;

} // namespace

// A side of 0 or less becomes 1, and 5000 becomes 4096, so Size may differ from what was asked
// for. The pen is made from the surface, which must stay the earlier member.
CairoSurface::CairoSurface(int width, int height)
    : _surface(
          cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Clamp(width, 1, LongestSide), Clamp(height, 1, LongestSide))),
      _pen(cairo_create(_surface)) {}

CairoSurface::~CairoSurface() {
    cairo_destroy(_pen);
    cairo_surface_destroy(_surface);
}

Vec2 CairoSurface::Size() const {
    return {cairo_image_surface_get_width(_surface), cairo_image_surface_get_height(_surface)};
}

SharedBitmap CairoSurface::ToBitmap() const {
    // Completes pending drawing before the pixels are read straight from memory.
    cairo_surface_flush(_surface);
    const auto bitmap = std::make_shared<Bitmap>(
        Bitmap{cairo_image_surface_get_width(_surface), cairo_image_surface_get_height(_surface)});
    bitmap->pixels.resize(static_cast<std::size_t>(bitmap->width) * bitmap->height * 4);

    // Rows of four-byte pixels have no padding, and each pixel is one native number: alpha, red, green, blue.
    const unsigned char* from = cairo_image_surface_get_data(_surface);
    std::uint8_t* to = bitmap->pixels.data();
    for (const std::uint8_t* end = to + bitmap->pixels.size(); to != end; from += 4, to += 4) {
        std::uint32_t pixel = 0;
        // Read as one number, the shifts fit either byte order: 0x80402010 gives the bytes 40, 20,
        // 10, 80 in hex. Colours stay multiplied by their alpha.
        std::memcpy(&pixel, from, sizeof pixel);
        to[0] = static_cast<std::uint8_t>(pixel >> 16);
        to[1] = static_cast<std::uint8_t>(pixel >> 8);
        to[2] = static_cast<std::uint8_t>(pixel);
        to[3] = static_cast<std::uint8_t>(pixel >> 24);
    }
    return bitmap;
}

} // namespace quayvale::inline engine
