#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace quayvale::inline engine {

/// Pixels in memory: four bytes each, in the order red, green, blue, alpha, premultiplied, with the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// The renderer uploads a bitmap when it first meets it and knows it by this pointer, so keep it from frame to frame.
using SharedBitmap = std::shared_ptr<const Bitmap>;

/// Throws if the file cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace quayvale::inline engine
