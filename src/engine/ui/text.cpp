/*
 * Lays out a text, shrinks it to fit its rectangle and paints it from a kept bitmap. One layout
 * serves both measuring, at the full font size, and showing, at the fitted size, so measuring that
 * reflows it also clears the record of the room it was fitted to. What concerns the text as shown
 * goes through FittedLayout first, which fits again when that record is gone or the rectangle has
 * changed. A new text or font size discards the layout altogether.
 */
#include "engine/ui/text.h"

#include "engine/assets/registry.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_rasteriser.h"

namespace quayvale::inline engine {
namespace {

const ObjectKind<Text> textKind("Text");

constexpr Color DefaultColor{0.118f, 0.176f, 0.333f, 1};
constexpr float OutlineShareOfFont = 0.1f;
constexpr float ShrinkStep = 0.95f;
constexpr float Tolerance = 0.6f;

} // namespace

Text::Text() : Graphic(DefaultColor) {}
// Defined here because the header only declares TextLayout, and destroying the unique_ptr needs
// the whole type.
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    Bind(fields, "text", &Text::SetText);
    Bind(fields, "font", &Text::SetFontSize);
    fields("minFont", _minFontSize);
    fields("weight", _style.weight);
    fields("align", _style.align);
    fields("valign", _verticalAlign);
    fields("wrap", _wrap);
    fields("caps", _style.capitals);
    fields("rich", _style.rich);
    if (fields.Has("outline")) {
        // Comes after "font", whose size it uses: 30 gives an outline of 3 unless "outlineWidth"
        // says otherwise.
        _style.outlineWidth = _style.fontSize * OutlineShareOfFont;
        Bind<Color>(fields, "outline", [this](const Color& color) {
            _style.outlineColor = color;
            Reset();
        });
        fields("outlineWidth", _style.outlineWidth);
    }
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Reset();
    }
}

void Text::SetFontSize(float size) {
    // A size of zero or less is ignored and the former one stays.
    if (size > 0 && std::exchange(_style.fontSize, size) != size) {
        Reset();
    }
}

void Text::Reset() {
    _layout.reset();
    // The bitmap may stay for now: with this empty, FittedLayout drops it before Paint looks at
    // it.
    _fittedTo.reset();
    if (FollowsContent()) {
        InvalidateLayout();
    }
}

TextLayout& Text::Layout() {
    if (!_layout) {
        _layout = std::make_unique<TextLayout>(_text, _style);
    }
    return *_layout;
}

float Text::ContentWidth() {
    if (_text.empty()) {
        return 0;
    }
    _fittedTo.reset();
    Layout().Reflow(_style.fontSize, std::nullopt);
    return std::ceil(_layout->Size().x);
}

float Text::ContentHeight(float width) {
    // Most texts are one line, whose height is known without shaping it.
    if (!_wrap && _text.find_first_of("\r\n<") == std::string::npos) {
        // A "<" rules this out because a tag can break the line or scale the letters. An empty
        // text that does not wrap still takes up one line.
        return std::ceil(_style.fontSize * TextLayout::LineHeight);
    }
    _fittedTo.reset();
    Layout().Reflow(_style.fontSize, _wrap ? std::optional(width) : std::nullopt);
    return std::ceil(_layout->Size().y);
}

bool Text::Fits(const Vec2& room) {
    // Without the tolerance, a rectangle short by a fraction of a unit would cost the text a whole
    // shrinking step.
    return glm::all(glm::lessThanEqual(Layout().Size(), room + Tolerance));
}

TextLayout& Text::FittedLayout() {
    const Vec2 room = Size();
    if (std::exchange(_fittedTo, room) == room) {
        return Layout();
    }
    _bitmap.reset();
    // Half the font size unless "minFont" is given; one above the font size is capped to it, so
    // the text does not shrink.
    const float smallest = Clamp(_minFontSize.value_or(_style.fontSize / 2), 1.0f, _style.fontSize);
    // From 20 with a smallest of 10 it tries 20, 19, 18.05 and so on, and after about 10.27
    // exactly 10. That last size is accepted unchecked, which is why Overflows tests again.
    for (float size = _style.fontSize;; size = std::max(size * ShrinkStep, smallest)) {
        Layout().Reflow(size, _wrap ? std::optional(room.x) : std::nullopt);
        _fittedFontSize = size;
        if (size <= smallest || Fits(room)) {
            break;
        }
    }
    if (_wrap && _style.align == TextAlign::Center) {
        _layout->Balance();
    }
    return *_layout;
}

Vec2 Text::TopLeft() {
    const Vec2 spare = Bounds().Size() - Layout().Size();
    // The places in the enum become shares of the spare room: Top 0, Middle 0.5, Bottom 1. The
    // layout must already be fitted, or the spare room is that of another font size.
    const Vec2 share = Vec2(static_cast<int>(_style.align), static_cast<int>(_verticalAlign)) * 0.5f;
    return {Bounds().min.x + spare.x * share.x, Bounds().max.y - spare.y * share.y};
}

std::string Text::PlainText() {
    return Layout().PlainText();
}

std::optional<std::string> Text::LinkAt(const Vec2& screenPoint) {
    const TextLayout& layout = FittedLayout();
    // Local y grows upwards and the layout's downwards: with the top left at (-50, 10), the point
    // (-40, 4) becomes (10, 6).
    return layout.LinkAt((ScreenToLocal(Object(), screenPoint) - TopLeft()) * Vec2(1, -1));
}

bool Text::Overflows() {
    FittedLayout();
    return !Fits(Bounds().Size());
}

float Text::ShownFontSize() {
    FittedLayout();
    return _fittedFontSize;
}

std::vector<std::string> Text::ShownLines() {
    return FittedLayout().LineTexts();
}

Rect Text::ShownWordsRect() {
    const Vec2 size = FittedLayout().Size();
    const Vec2 topLeft = TopLeft();
    const Rect local{{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
    // From the element's own units to the screen's, as its rectangle is.
    const Rect bounds = Bounds();
    const Rect screen = ScreenRect();
    // The lower bound avoids dividing by zero for an element without area.
    const Vec2 scale = screen.Size() / glm::max(bounds.Size(), Vec2(1e-6f));
    return {screen.min + (local.min - bounds.min) * scale, screen.min + (local.max - bounds.min) * scale};
}

bool Text::HasMissingGlyphs() {
    return Layout().HasMissingGlyphs();
}

void Text::Paint(Painter& painter) {
    if (_text.empty() || GetColor().a <= 0) {
        return;
    }
    const TextLayout& layout = FittedLayout();
    const float resolution = painter.Resolution();
    // Opacity is left out of the bitmap and applied when drawing, so a fading text is not
    // rasterised anew in each frame.
    const Color opaque = GetColor().WithAlpha(1);
    if (!_bitmap || _bitmapScale != resolution || _bitmapColor != opaque) {
        _bitmap = layout.Rasterise(resolution, opaque);
        _bitmapScale = resolution;
        _bitmapColor = opaque;
    }
    const Vec2 size = Vec2(_bitmap->width, _bitmap->height) / resolution;
    // The bitmap reaches beyond the layout by the bleed. With a bleed of 2, a size of 60 by 20 and
    // the top left at (0, 0), it covers (-2, -18) to (58, 2).
    const Vec2 corner = TopLeft() + Vec2(-layout.Bleed(), layout.Bleed() - size.y);
    painter.Draw(painter.Snap({corner, corner + size}), Color::White().WithAlpha(GetColor().a), _bitmap);
}

} // namespace quayvale::inline engine
