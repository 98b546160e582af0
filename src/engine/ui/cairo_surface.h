#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

#include <cairo.h>
#include <glib-object.h>

// What the two rasterisers share. Nothing else sees their libraries.

namespace quayvale::inline engine {

class Sprite;

struct Unreference {
    void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using Referenced = std::unique_ptr<T, Unreference>;

/// A transparent picture to draw on, with y down. Its sides are kept within what a graphics card takes.
class CairoSurface {
public:
    CairoSurface(int width, int height);
    CairoSurface(const CairoSurface&) = delete;
    CairoSurface& operator=(const CairoSurface&) = delete;
    ~CairoSurface();

    cairo_t* Pen() const { return _pen; }
    Vec2 Size() const;
    SharedBitmap ToBitmap() const;

private:
    cairo_surface_t* _surface;
    cairo_t* _pen;
};

void DrawSprite(cairo_t* pen, const Sprite& sprite, const Rect& area);

} // namespace quayvale::inline engine
