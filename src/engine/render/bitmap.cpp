/*
 * Repacks a bitmap's bytes into the 32-bit words that cairo expects and has cairo write them as a
 * PNG. Both sides hold premultiplied colour, so the channels only change places.
 */
#include "engine/render/bitmap.h"

#include <cairo.h>
#include <fmt/format.h>

#include <stdexcept>

namespace quayvale::inline engine {

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::vector<std::uint32_t> words;
    words.reserve(bitmap.pixels.size() / 4);
    for (std::size_t i = 0; i + 3 < bitmap.pixels.size(); i += 4) {
        const auto channel = [&](std::size_t offset) { return std::uint32_t{bitmap.pixels[i + offset]}; };
        // Red 10, green 20, blue 30 and alpha 255 become 0xFF0A141E, whatever the machine's byte
        // order.
        words.push_back(channel(3) << 24 | channel(0) << 16 | channel(1) << 8 | channel(2));
    }
    // The surface borrows `words`, which must outlive it. If creation fails, the write below
    // returns that error.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(status)));
    }
}

} // namespace quayvale::inline engine
