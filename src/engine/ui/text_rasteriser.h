#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/ui/text_style.h"

#include <span>
#include <string>

namespace quayvale::inline engine {

/// A rich text, shaped and broken into lines. Its measures are in the unit of the font size, with y down from the top
/// left corner, and are the same at whatever scale it is drawn.
class TextLayout {
public:
    /// As a multiple of the font size. It is the same in every script, so that a translation takes the same room.
    static constexpr float LineHeight = 1.25f;

    /// One that never `wraps` shares its shaping with others made the same.
    TextLayout(std::string_view text, const TextStyle& style, bool wraps = true);
    ~TextLayout();

    /// Without a width, only the text's own line breaks count.
    void Reflow(float fontSize, std::optional<float> wrapWidth);

    /// Evens out the lines that there are, so that none is left with a single word.
    void Balance();

    Vec2 Size() const;
    const std::string& PlainText() const;
    /// What each line shows, as the lines are broken now; a picture stands there as U+FFFC.
    std::vector<std::string> LineTexts() const;
    bool HasMissingGlyphs() const;
    std::optional<std::string> LinkAt(const Vec2& point) const;

    /// The room that a bitmap has on every side, for outlines, accents and pictures.
    float Bleed() const;
    /// `color` is for everything that no tag colours.
    SharedBitmap Rasterise(float pixelsPerUnit, const Color& color) const;

private:
    struct Shaped;

    std::unique_ptr<Shaped> _shaped;
};

/// For the texts that are shaped from now on, as a tag such as "ja" or "tr". It chooses the fonts, since Chinese and
/// Japanese share characters that they draw differently, and the capitals of a text in capitals, which leave the
/// `measureSymbols` after a number as they are written.
void SetTextLanguage(std::string_view tag, std::span<const std::string> measureSymbols);

/// A text on its own, with its font size in pixels.
SharedBitmap RasteriseText(std::string_view text, const TextStyle& style);

} // namespace quayvale::inline engine
