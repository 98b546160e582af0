#pragma once

#include "engine/core/color.h"

#include <vector>

namespace quayvale::inline engine {

class Sprite;

/// A stretch of a rich text that looks the same throughout, or one inline picture.
struct TextRun {
    std::string text;
    const Sprite* picture = nullptr;
    std::optional<Color> color;
    std::optional<std::string> link;
    float scale = 1;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
};

/// A tag that is unknown or malformed stays in the text as it is written, and an end tag too many is dropped.
std::vector<TextRun> ParseRichText(std::string_view text);

} // namespace quayvale::inline engine
