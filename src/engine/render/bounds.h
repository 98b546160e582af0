#pragma once

#include "engine/core/math.h"

#include <array>

namespace quayvale::inline engine {

/// A box along the axes. It starts empty and grows round what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    std::array<Vec3, 8> Corners() const;

    void Include(const Vec3& point);
    void Include(const Bounds& other);
    /// The box round this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;
};

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// False only if the box is certainly out of sight.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes{};
};

} // namespace quayvale::inline engine
