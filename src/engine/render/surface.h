#pragma once

#include "engine/render/bounds.h"

#include <span>
#include <vector>

namespace quayvale::inline engine {

/// A closed line on the ground plan, as x and z, running from +z towards +x round what it encloses.
using Outline = std::vector<Vec2>;

/// `degrees` is where the first corner lies.
Outline RegularOutline(int sides, float radius, float degrees = 0);
/// Turns round an outline that was written the other way, and drops repeated points.
Outline TidyOutline(Outline points);
Outline InsetOutline(const Outline& outline, float distance);

/// Triangles that share their corners. The cross product of a triangle's edges points outwards.
struct Surface {
    using Triangle = std::array<int, 3>;

    /// An outline at a height.
    struct Ring {
        Outline outline;
        float y = 0;
    };

    enum class Ends { Open, Closed };

    /// A skin over rings of equally many points, from the bottom up. Points may coincide, as at the tip of a cone.
    static Surface Loft(std::span<const Ring> rings, Ends ends = Ends::Closed);
    /// One face that looks up. The outline need not be convex.
    static Surface Flat(const Outline& outline);

    void Transform(const Mat4& matrix);
    void TurnInsideOut();
    Bounds Extent() const;
    /// As long as twice the triangle's area.
    Vec3 Cross(const Triangle& triangle) const;

    std::vector<Vec3> points;
    std::vector<Triangle> triangles;
};

} // namespace quayvale::inline engine
