/*
 * Draws a tinted sprite or a rounded box, whole or in part. `Describe` chooses between the two by
 * whether the template names a sprite, and a later `SetSprite` turns a box into a picture, even
 * when given null. The content sizes follow the sprite's proportions. `Paint` hands over to one of
 * two painters, which share `FilledPart` for straight fills and treat a radial fill on their own.
 */
#include "engine/ui/image.h"

#include "engine/assets/registry.h"
#include "engine/ui/painter.h"
#include "engine/ui/svg_rasteriser.h"

namespace quayvale::inline engine {
namespace {

const ObjectKind<Image> imageKind("Image");

float AspectOf(const Sprite& sprite) {
    const Vec2 size = SpriteSize(sprite);
    return size.x / size.y;
}

SharedBitmap BitmapOf(const Sprite& sprite, const Vec2& pixels) {
    return RasteriseSprite(sprite, Saturate<int>(pixels.x + 0.5f), Saturate<int>(pixels.y + 0.5f));
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    _isPicture = fields.Has("sprite");
    if (!_isPicture) {
        _box.Describe(fields);
    }
    Bind(fields, "sprite", &Image::SetSprite);
    Bind(fields, "fill", &Image::SetFillAmount);
    fields("fillMethod", _fillMethod);
    fields("fit", _fit);
    fields("slice", _slice);
}

void Image::SetSprite(const Sprite* sprite) {
    _isPicture = true;
    if (std::exchange(_sprite, sprite) != sprite && FollowsContent()) {
        InvalidateLayout();
    }
}

void Image::SetFillAmount(float amount) {
    // Not-a-number fails the comparison and so becomes 0; `std::min` would have passed it on.
    _fill = amount > 0 ? std::min(amount, 1.0f) : 0;
}

// A given height sets the width: a sprite of 200 by 100 is 100 wide at a height of 50, and 200
// wide when no height is given.
float Image::ContentWidth() {
    if (_sprite == nullptr) {
        return 0;
    }
    return GivenExtent(1).value_or(SpriteSize(*_sprite).y) * AspectOf(*_sprite);
}

float Image::ContentHeight(float width) {
    if (_sprite == nullptr) {
        return 0;
    }
    const float matching = width / AspectOf(*_sprite);
    // Only a given width may enlarge the picture. For a sprite of 200 by 100 and a width of 400,
    // that makes it 200 high; otherwise it stops at its natural 100.
    return GivenExtent(0) ? matching : std::min(matching, SpriteSize(*_sprite).y);
}

void Image::Paint(Painter& painter) {
    if (_fill <= 0 || !(Bounds().Size().x > 0 && Bounds().Size().y > 0)) {
        return;
    }
    if (!_isPicture) {
        PaintBox(painter);
    } else if (_sprite != nullptr && GetColor().a > 0) {
        PaintSprite(painter);
    }
}

void Image::PaintSprite(const Painter& painter) const {
    const Vec2 natural = SpriteSize(*_sprite);
    Painter cropping = painter;
    Rect area = Bounds();
    // A sliced picture ignores `_fit`. Its bitmap is made at the natural size, so the rim is a
    // fixed share of it: 12 of 48 units is 0.25.
    if (_slice > 0) {
        cropping.crop = FilledPart(area);
        cropping.DrawSliced(area, GetColor(), BitmapOf(*_sprite, natural * painter.Resolution()), _slice,
                            _slice / natural);
        return;
    }
    if (_fit != ImageFit::Stretch) {
        const Vec2 ratio = area.Size() / natural;
        // A sprite of 200 by 100 in a square of 100 has the ratios 0.5 and 1. Contain takes 0.5
        // and draws 100 by 50; Cover takes 1 and overhangs the sides by 50 each.
        const Vec2 half =
            natural * (_fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.0f;
        area = {area.Centre() - half, area.Centre() + half};
    }
    const SharedBitmap bitmap = BitmapOf(*_sprite, area.Size() * painter.Resolution());
    area = painter.gliding ? area : painter.Snap(area);
    if (_fillMethod == FillMethod::Radial) {
        painter.DrawSector(area, GetColor(), bitmap, _fill);
        return;
    }
    // Cover overhangs the element, so its fill is measured on the bounds, which also cuts off the
    // overhang. Otherwise the fill is a share of the picture as drawn.
    cropping.crop = FilledPart(_fit == ImageFit::Cover ? Bounds() : area);
    cropping.Draw(area, GetColor(), bitmap);
}

void Image::PaintBox(const Painter& painter) const {
    if (_fillMethod == FillMethod::Radial) {
        _box.PaintDial(painter, Bounds(), GetColor(), _fill);
        return;
    }
    // A bar keeps its round end as it shrinks, and only the last bit of it is cut off instead.
    const Rect filled = FilledPart(Bounds());
    // Take a bar of 100 by 20 with radius 10, filled to 0.1. The filled part is 10 wide but the
    // round ends need 20, so the box is drawn from 0 to 20 and cropped at 10.
    const float roundEnds = std::min({2 * _box.radius, Bounds().Size().x, Bounds().Size().y});
    const Vec2 lacking = glm::max(roundEnds - filled.Size(), 0.0f);
    const Rect drawn{glm::max(filled.min - lacking, Bounds().min), glm::min(filled.max + lacking, Bounds().max)};
    Painter cropping = painter;
    if (lacking != Vec2(0)) {
        cropping.crop = filled;
    }
    _box.Paint(cropping, drawn, GetColor());
}

// The method names the side the fill grows towards: at 0.25, Left keeps the rightmost quarter.
// Methods without a case of their own are cut as Right.
Rect Image::FilledPart(const Rect& area) const {
    const Vec2 empty = area.Size() * (1 - _fill);
    switch (_fillMethod) {
    case FillMethod::Left: return {{area.min.x + empty.x, area.min.y}, area.max};
    case FillMethod::Up: return {area.min, {area.max.x, area.max.y - empty.y}};
    case FillMethod::Down: return {{area.min.x, area.min.y + empty.y}, area.max};
    default: return {area.min, {area.max.x - empty.x, area.max.y}};
    }
}

} // namespace quayvale::inline engine
