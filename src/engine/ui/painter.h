#pragma once

#include "engine/render/draw_list.h"

namespace quayvale::inline engine {

class SceneObject;
class ShinyEffect;

/// A colour that changes from the bottom of an area to its top.
struct Shading {
    Shading(const Color& plain) : bottom(plain), top(plain) {}
    Shading(const Color& lower, const Color& upper) : bottom(lower), top(upper) {}

    Color bottom;
    Color top;
};

/// Draws in the units of one element. It is handed down the tree by value, gathering each element's fade and squeeze.
class Painter {
public:
    Painter(DrawList& list, float pixelsPerUnit) : _list(&list), _pixelsPerUnit(pixelsPerUnit) {}

    DrawList& List() const { return *_list; }

    /// Turns to an element, leaving behind what belonged to the last one alone.
    void MoveTo(const SceneObject& object, const Rect& bounds);
    /// Scales this element and all below it about its middle.
    void Squeeze(float factor);

    /// How finely to rasterise. It ignores small changes of scale, so that a pulsing element keeps its bitmaps.
    float Resolution() const;
    /// The nearest area whose corners lie on whole pixels, unless the element is turned or scaled.
    Rect Snap(const Rect& area) const;
    Rect ScreenBox(const Rect& area) const;

    void Draw(const Rect& area, const Shading& shading, const SharedBitmap& bitmap = nullptr,
              const Rect& uv = DrawList::WholeBitmap) const;
    /// Keeps a rim of the bitmap, `uvRim` of it on each side, at the width `rim` and stretches the rest.
    void DrawSliced(const Rect& area, const Shading& shading, const SharedBitmap& bitmap, float rim,
                    const Vec2& uvRim) const;
    /// A share of the bitmap, clockwise from twelve o'clock.
    void DrawSector(const Rect& area, const Color& color, const SharedBitmap& bitmap, float share) const;
    /// Likewise a share of a ring. It needs no bitmap, so it may be far larger than the screen.
    void DrawRing(const Vec2& centre, float innerRadius, float outerRadius, const Color& color, float share) const;

    float alpha = 1;
    float grey = 0;
    /// Set below an element that is between two units, where snapping would make it judder.
    bool gliding = false;

    // For the present element alone.
    float glow = 0;
    const ShinyEffect* shine = nullptr;
    std::optional<Rect> crop;

private:
    Vec2 ToScreen(const Vec2& point) const { return _origin + _right * point.x + _up * point.y; }
    ScreenVertex Vertex(const Vec2& point, const Vec2& uv, const Color& color) const;
    float ShineAt(const Vec2& point) const;

    DrawList* _list;
    float _pixelsPerUnit;
    Vec2 _origin{};
    Vec2 _right{1, 0};
    Vec2 _up{0, 1};
    Rect _bounds;
    float _squeeze = 1;
    Vec2 _squeezeShift{};
};

/// The upright box, in pixels, around an area of an object.
Rect ScreenBoxOf(const SceneObject& object, const Rect& area);
/// A screen point in the units of an object on a canvas. Not a number if the object is scaled to nothing.
Vec2 ScreenToLocal(const SceneObject& object, const Vec2& screenPoint);

} // namespace quayvale::inline engine
