/*
 * Builds triangle surfaces out of flat outlines. Loft and Flat feed a SurfaceBuilder: AddRing
 * turns outlines into point indices, Join makes walls between two rings, Fill closes a ring, and
 * Finish hands the result over. Triangles face outwards only if outlines wind the way that makes
 * Bend positive and rings come from the lowest to the highest. Rings that are joined need equally
 * many points.
 */
#include "engine/render/surface.h"

#include <algorithm>
#include <numeric>

namespace quayvale::inline engine {
namespace {

/// Positive if the way from `a` over `b` to `c` bends as an outline does.
float Bend(const Vec2& a, const Vec2& b, const Vec2& c) {
    // Twice the signed area of the triangle. From (0, 0) over (0, 1) to (1, 0) it is 1, so with y
    // upwards an outline runs clockwise.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

Vec2 InwardNormal(const Vec2& from, const Vec2& to) {
    // The way from (0, 0) to (0, 1) gives (1, 0), which is to the right, where the inside of such
    // an outline lies.
    return Vec2(Normalized({to.y - from.y, from.x - to.x, 0}));
}

class SurfaceBuilder {
public:
    /// Answers the index of each of the ring's points; neighbours that coincide become one.
    std::vector<int> AddRing(const Surface::Ring& ring) {
        std::vector<int> indices;
        for (std::size_t i = 0; i < ring.outline.size(); ++i) {
            const Vec2& point = ring.outline[i];
            // A merged point still gets an entry, so the list stays as long as the outline and
            // Join can pair rings by position. All points of a ring with radius 0 share one index.
            if (i > 0 && point == ring.outline[i - 1]) {
                indices.push_back(indices.back());
            } else if (i > 0 && point == ring.outline.front()) {
                indices.push_back(indices.front());
            } else {
                indices.push_back(static_cast<int>(_surface.points.size()));
                _surface.points.emplace_back(point.x, ring.y, point.y);
            }
        }
        return indices;
    }

    // Each side becomes two triangles. At a tip, where one ring is a single point, Add drops the
    // one without area.
    void Join(const std::vector<int>& lower, const std::vector<int>& upper) {
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            Add(lower[i], lower[next], upper[next]);
            Add(lower[i], upper[next], upper[i]);
        }
    }

    /// Fills a ring by cutting off one ear after another.
    void Fill(std::vector<int> ring, bool facesUp) {
        // Merged points repeat their index. Repeats must go, as a corner needs three different
        // points.
        ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
        if (ring.size() > 1 && ring.front() == ring.back()) {
            ring.pop_back();
        }
        // Each round removes one point, so this ends even if no ear is found. Five points give
        // three cuts.
        while (ring.size() >= 3) {
            std::size_t tip = 0;
            // An outline that crosses itself may have no ear; any corner will do then.
            while (tip + 1 < ring.size() && !IsEar(ring, tip)) {
                ++tip;
            }
            const auto [before, corner, after] = Corner(ring, tip);
            // In outline order a triangle faces up; the reverse order faces down, for the
            // underside.
            Add(facesUp ? before : after, corner, facesUp ? after : before);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
        }
    }

    Surface Finish() { return std::move(_surface); }

private:
    static Surface::Triangle Corner(const std::vector<int>& ring, std::size_t tip) {
        return {ring[(tip + ring.size() - 1) % ring.size()], ring[tip], ring[(tip + 1) % ring.size()]};
    }

    Vec2 Plan(int index) const { return {_surface.points[index].x, _surface.points[index].z}; }

    bool IsEar(const std::vector<int>& ring, std::size_t tip) const {
        const Surface::Triangle corner = Corner(ring, tip);
        const Vec2 a = Plan(corner[0]);
        const Vec2 b = Plan(corner[1]);
        const Vec2 c = Plan(corner[2]);
        // A corner that bends inwards or runs straight is no ear, nor is one with another point
        // inside it or on its edge. Points at the same place as a corner do not count.
        return Bend(a, b, c) > 0 && std::ranges::none_of(ring, [&](int other) {
                   const Vec2 p = Plan(other);
                   return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
               });
    }

    void Add(int a, int b, int c) {
        if (_surface.Cross({a, b, c}) != Vec3(0)) {
            _surface.triangles.push_back({a, b, c});
        }
    }

    Surface _surface;
};

} // namespace

Outline RegularOutline(int sides, float radius, float degrees) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // Starts at (0, radius) and turns towards positive x. Four sides of radius 1 give (0, 1),
        // (1, 0), (0, -1) and (-1, 0).
        const float angle = glm::radians(degrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides));
        outline.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
    }
    return outline;
}

Outline TidyOutline(Outline points) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.front() == points.back()) {
        points.pop_back();
    }
    // Adds up a fan of triangles from the first point. Parts outside a hollow outline cancel out,
    // so the sign tells which way the whole winds.
    float area = 0;
    for (std::size_t i = 2; i < points.size(); ++i) {
        area += Bend(points[0], points[i - 1], points[i]);
    }
    if (area < 0) {
        std::ranges::reverse(points);
    }
    return points;
}

Outline InsetOutline(const Outline& outline, float distance) {
    // Keeps the mitre of a very sharp corner from shooting across the shape.
    constexpr float sharpestMitre = 0.3f;
    Outline inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = InwardNormal(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vec2 after = InwardNormal(outline[i], outline[(i + 1) % outline.size()]);
        // Dividing by this moves each side by just the distance. At a right angle the dot product
        // is 0 and the point moves by both normals; on a straight line it is 1 and the doubled
        // normal is halved.
        const float mitre = std::max(1 + glm::dot(before, after), sharpestMitre);
        inset.push_back(outline[i] + (before + after) * (distance / mitre));
    }
    return inset;
}

Surface Surface::Loft(std::span<const Ring> rings, Ends ends) {
    SurfaceBuilder builder;
    // Needs at least one ring. The lowest is kept apart from the moving `highest`, because it is
    // closed at the end.
    const std::vector<int> lowest = builder.AddRing(rings.front());
    std::vector<int> highest = lowest;
    for (const Ring& ring : rings.subspan(1)) {
        std::vector<int> next = builder.AddRing(ring);
        builder.Join(highest, next);
        highest = std::move(next);
    }
    if (ends == Ends::Closed) {
        builder.Fill(lowest, false);
        builder.Fill(highest, true);
    }
    return builder.Finish();
}

Surface Surface::Flat(const Outline& outline) {
    SurfaceBuilder builder;
    // Filled on one side only: the surface faces up and has no underside.
    builder.Fill(builder.AddRing({outline}), true);
    return builder.Finish();
}

void Surface::Transform(const Mat4& matrix) {
    for (Vec3& point : points) {
        point = Vec3(matrix * Vec4(point, 1));
    }
    // A negative determinant means the matrix mirrors, which would leave each triangle facing
    // inwards.
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        TurnInsideOut();
    }
}

void Surface::TurnInsideOut() {
    for (Triangle& triangle : triangles) {
        std::swap(triangle[0], triangle[2]);
    }
}

Bounds Surface::Extent() const {
    Bounds bounds;
    for (const Vec3& point : points) {
        bounds.Include(point);
    }
    return bounds;
}

// Points to the side the triangle faces, with twice its area as length; it is zero if the three
// points lie on a line.
Vec3 Surface::Cross(const Triangle& triangle) const {
    const Vec3& first = points[triangle[0]];
    return glm::cross(points[triangle[1]] - first, points[triangle[2]] - first);
}

} // namespace quayvale::inline engine
