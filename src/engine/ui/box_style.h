#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace quayvale::inline engine {

class Fields;
class Painter;

/// The look of a rounded box, apart from its colour. Its shades follow that colour, so one binding recolours it all.
struct BoxStyle {
    void Describe(Fields& fields);
    void Paint(const Painter& painter, const Rect& area, const Color& color) const;
    /// A sector of a disc or, with a border, of a ring that wide.
    void PaintDial(const Painter& painter, const Rect& area, const Color& color, float share) const;

    /// More than half the box gives a pill or a disc.
    float radius = 0;
    /// How much lighter the top is than the bottom, from 0 to 1.
    float gloss = 0;
    /// The height of a darker edge along the bottom, which makes the box look thick.
    float lip = 0;
    float border = 0;
    Color borderColor;
    /// How far its soft shadow spreads.
    float shadow = 0;
    Color shadowColor{0.06f, 0.11f, 0.25f, 0.3f};
    /// The colour at the bottom, for a box that fades from one colour to another.
    std::optional<Color> fadeTo;
};

} // namespace quayvale::inline engine
