#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

#include <array>
#include <span>

namespace quayvale::inline engine {

struct ScreenVertex {
    /// Pixels from the bottom left of the screen.
    Vec2 position{};
    /// A point of the bitmap: (0, 0) is its bottom left corner and (1, 1) its top right.
    Vec2 uv{};
    /// Multiplies the bitmap.
    Color color;
    /// Blends towards white, within the bitmap's own outline.
    float glow = 0;
    /// Blends towards grey.
    float grey = 0;
};

/// Flat pictures to lay over the world, first to last. It knows nothing of the graphics card.
class DrawList {
public:
    struct Quad {
        /// In order round the outline; repeat one for a triangle.
        std::array<ScreenVertex, 4> corners;
        /// None for plain colour.
        SharedBitmap bitmap;
        std::optional<Rect> clip;
    };

    static constexpr Rect WholeBitmap{{0, 0}, {1, 1}};

    /// Raised whenever the screen is drawn, after the world. Without drawing it is never raised.
    static Event<DrawList&>& Painting();

    void AddQuad(const std::array<ScreenVertex, 4>& corners, SharedBitmap bitmap = nullptr);
    void AddRect(const Rect& area, const Color& color, SharedBitmap bitmap = nullptr, const Rect& uv = WholeBitmap);

    /// Until it is popped, quads show only inside this area and all that were pushed before it.
    void PushClip(const Rect& area);
    void PopClip();

    std::span<const Quad> Quads() const { return _quads; }
    void Clear();

private:
    std::vector<Quad> _quads;
    std::vector<Rect> _clips;
};

/// A component below a canvas that paints itself, in its turn among the canvas's own graphics.
class IScreenPainter {
public:
    virtual ~IScreenPainter() = default;
    virtual void Paint(DrawList& list, float alpha) = 0;
};

} // namespace quayvale::inline engine
