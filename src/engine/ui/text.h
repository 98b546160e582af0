#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_style.h"

namespace quayvale::inline engine {

struct Bitmap;
class TextLayout;

BOOST_DEFINE_ENUM_CLASS(VerticalAlign, Top, Middle, Bottom)

/// Rich text in any script. Where it lacks room it shrinks, down to its smallest font.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetFontSize(float size);
    /// As the player reads it: without tags.
    std::string PlainText();

    /// The id of the link at a screen point.
    std::optional<std::string> LinkAt(const Vec2& screenPoint);
    /// Whether it is too large for its rectangle even in its smallest font.
    bool Overflows();
    /// The size of the letters as it is drawn, having shrunk to fit its rectangle where it must, in canvas units.
    float ShownFontSize();
    /// What each line shows, as it is drawn.
    std::vector<std::string> ShownLines();
    /// Where its words are drawn, in pixels.
    Rect ShownWordsRect();
    bool HasMissingGlyphs();

private:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(Painter& painter) override;

    void Reset();
    TextLayout& Layout();
    TextLayout& FittedLayout();
    bool Fits(const Vec2& room);
    Vec2 TopLeft();

    std::string _text;
    TextStyle _style;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    std::optional<float> _minFontSize;
    bool _wrap = false;

    std::unique_ptr<TextLayout> _layout;
    std::optional<Vec2> _fittedTo;
    float _fittedFontSize = 0;
    std::shared_ptr<const Bitmap> _bitmap;
    float _bitmapScale = 0;
    Color _bitmapColor;
};

} // namespace quayvale::inline engine
