/*
 * Turns areas, sliced panels, sectors and rings, given in an element's units, into quads of screen
 * vertices on the draw list. `MoveTo` has to come first for an element, since it sets the axes and
 * bounds that the other methods use and clears glow, shine and crop. `Squeeze` then changes those
 * axes and is remembered for the elements below. The shapes pass their corners through `Vertex`,
 * where fade, glow, shine and grey are added.
 */
#include "engine/ui/painter.h"

#include "engine/ui/graphic.h"

namespace quayvale::inline engine {
namespace {

// The band leans to the right as it rises, by 0.45 units for each unit of height.
constexpr float ShineSlant = 0.45f;
constexpr float ShineHalfWidth = 26;
/// Glow is a property of corners, so a shining area is cut into cells of this size.
constexpr float ShineCell = 9;
// This limits a shining area to 48 by 48 quads. Along a side longer than 432 units, the cells grow
// instead of becoming more.
constexpr int MostShineCells = 48;
constexpr float RingSides = 64;

// Taking the absolute values of the axes makes the box hold a turned area: 100 by 20 after a
// quarter turn gives 20 by 100.
Rect BoxAround(const Vec2& origin, const Vec2& right, const Vec2& up, const Rect& area) {
    const Vec2 centre = origin + right * area.Centre().x + up * area.Centre().y;
    const Vec2 half = (glm::abs(right) * area.Size().x + glm::abs(up) * area.Size().y) * 0.5f;
    return {centre - half, centre + half};
}

Vec2 PointIn(const Rect& area, const Vec2& share) {
    return area.min + area.Size() * share;
}

Color ShadeAt(const Shading& shading, const Rect& area, float y) {
    return Lerp(shading.bottom, shading.top, InverseLerp(area.min.y, area.max.y, y));
}

} // namespace

// The object's matrix knows nothing of the squeezes above it, so they are applied here. Squeeze,
// alpha, grey and gliding outlast the move because they hold for the whole branch.
void Painter::MoveTo(const SceneObject& object, const Rect& bounds) {
    const Affine& matrix = object.WorldAffine();
    _right = Vec2(matrix[0]) * _squeeze;
    _up = Vec2(matrix[1]) * _squeeze;
    _origin = Vec2(matrix[3]) * _squeeze + _squeezeShift;
    _bounds = bounds;
    glow = 0;
    shine = nullptr;
    crop.reset();
}

void Painter::Squeeze(float factor) {
    // The shift must be worked out before the origin changes. It holds the middle still: with the
    // centre at pixel 200 and a factor of 0.9 it is 20, so 200 stays 200 while 100 moves to 110.
    const Vec2 shift = ToScreen(_bounds.Centre()) * (1 - factor);
    _squeeze *= factor;
    _squeezeShift = _squeezeShift * factor + shift;
    _origin = _origin * factor + shift;
    _right *= factor;
    _up *= factor;
}

float Painter::Resolution() const {
    const float zoom = glm::length(_right) / _pixelsPerUnit;
    // A zoom of 1.2 still gives a step of 1, and 1.5 gives 2. Shrunken elements keep step 1, and
    // beyond step 4 the bitmap is stretched.
    return _pixelsPerUnit * Clamp(std::ceil(zoom - 0.3f), 1.0f, 4.0f);
}

Rect Painter::Snap(const Rect& area) const {
    // Zero only when the element's axes are upright and exactly one unit long on the canvas scale.
    const float distortion = glm::length(_right - Vec2(_pixelsPerUnit, 0)) + glm::length(_up - Vec2(0, _pixelsPerUnit));
    if (distortion > 1e-4f) {
        return area;
    }
    // The bias keeps a corner that lies exactly between two pixels from rounding now one way, now the other.
    const Vec2 corner = (glm::floor(ToScreen(area.min) + 0.51f) - _origin) / _pixelsPerUnit;
    // The size is rounded by itself rather than through the far corner, so it does not change by a
    // pixel as the element moves. At 2 pixels to a unit, a width of 10.3 becomes 21 pixels, or
    // 10.5 units.
    return {corner, corner + glm::round(area.Size() * _pixelsPerUnit) / _pixelsPerUnit};
}

Rect Painter::ScreenBox(const Rect& area) const {
    return BoxAround(_origin, _right, _up, area);
}

void Painter::Draw(const Rect& area, const Shading& shading, const SharedBitmap& bitmap, const Rect& uv) const {
    // A crop cuts the bitmap rather than squeezing it, because uv and shade are still measured on
    // the full area: the left quarter of the area shows the left quarter of the bitmap.
    const Rect shown = crop ? Rect{glm::max(area.min, crop->min), glm::min(area.max, crop->max)} : area;
    // Written so that not-a-number is turned away too. It also keeps the division by the area's
    // size below from meeting zero.
    if (!(shown.Size().x > 0 && shown.Size().y > 0)) {
        return;
    }
    const glm::ivec2 cells = shine != nullptr
                                 ? glm::ivec2(glm::min(glm::ceil(shown.Size() / ShineCell), Vec2(MostShineCells)))
                                 : glm::ivec2(1);
    const auto corner = [&](int column, int row) {
        const Vec2 point = PointIn(shown, Vec2(column, row) / Vec2(cells));
        return Vertex(point, PointIn(uv, (point - area.min) / area.Size()), ShadeAt(shading, area, point.y));
    };
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            _list->AddQuad(
                {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)},
                bitmap);
        }
    }
}

void Painter::DrawSliced(const Rect& area, const Shading& shading, const SharedBitmap& bitmap, float rim,
                         const Vec2& uvRim) const {
    // In an area smaller than two rims, the rims meet in the middle. With a rim of 12 and a height
    // of 16 each gets 8, and `Draw` skips the empty middle row.
    const Vec2 inset = glm::min(Vec2(rim), area.Size() * 0.5f);
    const std::array points{area.min, area.min + inset, area.max - inset, area.max};
    const std::array uvs{Vec2(0), uvRim, 1.0f - uvRim, Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        // `Draw` shades over the area it is given, so each row needs its own part of the gradient,
        // or the full gradient would repeat three times.
        const Shading band(ShadeAt(shading, area, points[row].y), ShadeAt(shading, area, points[row + 1].y));
        for (std::size_t column = 0; column < 3; ++column) {
            Draw({{points[column].x, points[row].y}, {points[column + 1].x, points[row + 1].y}}, band, bitmap,
                 {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}});
        }
    }
}

void Painter::DrawSector(const Rect& area, const Color& color, const SharedBitmap& bitmap, float share) const {
    const auto at = [&](const Vec2& uv) { return Vertex(PointIn(area, uv), uv, color); };
    const auto onEdge = [&](float degrees) {
        const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        // Dividing by the longer component puts the point on the outline of the square instead of
        // on a circle.
        return at(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const ScreenVertex centre = at(Vec2(0.5f));
    const float end = share * 360;
    // Steps of 45 degrees put the corners of the square between pieces, so no piece cuts one off.
    // A share of 0.3 ends at 108 degrees: two full pieces and one of 18. The centre is given twice
    // to make a triangle of a quad.
    for (int eighth = 0; static_cast<float>(eighth) * 45 < end; ++eighth) {
        const float start = static_cast<float>(eighth) * 45;
        _list->AddQuad({centre, onEdge(start), onEdge(std::min(start + 45, end)), centre}, bitmap);
    }
}

void Painter::DrawRing(const Vec2& centre, float innerRadius, float outerRadius, const Color& color,
                       float share) const {
    // Both edges fade out over one pixel.
    const float halfPixel = 0.5f / std::max(glm::length(_right), 0.01f);
    // Without a hole the inner fade is dropped, as it would leave a pale dot in the middle.
    const float holeEdge = innerRadius > 0 ? halfPixel : 0;
    const std::array radii{innerRadius - holeEdge, innerRadius + holeEdge, outerRadius - halfPixel,
                           outerRadius + halfPixel};
    const std::array colors{color.WithAlpha(0), color, color, color.WithAlpha(0)};
    const auto at = [&](float side, std::size_t edge) {
        // The last side stops at the share itself: 0.3 of 64 sides is 19.2, so the twentieth ends
        // at 108 degrees and not at 112.5.
        const float angle = glm::radians(360 * std::min(side / RingSides, share));
        return Vertex(centre + Vec2(std::sin(angle), std::cos(angle)) * std::max(radii[edge], 0.0f), {}, colors[edge]);
    };
    for (float side = 0; side < Clamp01(share) * RingSides; ++side) {
        for (std::size_t edge = 1; edge < radii.size(); ++edge) {
            _list->AddQuad({at(side, edge - 1), at(side, edge), at(side + 1, edge), at(side + 1, edge - 1)});
        }
    }
}

ScreenVertex Painter::Vertex(const Vec2& point, const Vec2& uv, const Color& color) const {
    // The stronger of glow and shine wins; they do not add up.
    return {ToScreen(point), uv, color.WithAlpha(color.a * alpha), std::max(glow, ShineAt(point)), grey};
}

float Painter::ShineAt(const Vec2& point) const {
    if (shine == nullptr) {
        return 0;
    }
    const auto across = [](const Vec2& at) { return at.x - at.y * ShineSlant; };
    // The band starts and ends a half width beyond the far corners, so at 0 and 1 it lights
    // nothing. For bounds of 100 by 40 from the origin, its centre runs from -44 to 126. Using the
    // element's bounds keeps one band across several drawn areas.
    const float band = Lerp(across({_bounds.min.x, _bounds.max.y}) - ShineHalfWidth,
                            across({_bounds.max.x, _bounds.min.y}) + ShineHalfWidth, shine->location);
    return shine->brightness * Clamp01(1 - std::abs(across(point) - band) / ShineHalfWidth);
}

Rect ScreenBoxOf(const SceneObject& object, const Rect& area) {
    const Affine& matrix = object.WorldAffine();
    return BoxAround(matrix[3], matrix[0], matrix[1], area);
}

// The position is taken off first, since the two by two matrix holds only turn and scale. Painter
// squeezes play no part here.
Vec2 ScreenToLocal(const SceneObject& object, const Vec2& screenPoint) {
    const Affine& matrix = object.WorldAffine();
    return glm::inverse(glm::mat2(matrix)) * (screenPoint - Vec2(matrix[3]));
}

} // namespace quayvale::inline engine
