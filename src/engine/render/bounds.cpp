/*
 * Boxes for measuring what is drawn, and the test that skips what a projection cannot show. An
 * empty box has its minimum above its maximum, so the first point included sets both.
 */
#include "engine/render/bounds.h"

#include <algorithm>

namespace quayvale::inline engine {

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Each bit of the index picks one axis: corner 5, binary 101, has the greatest x, the
        // least y and the greatest z.
        corners[i] = {(i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y, (i & 4) != 0 ? max.z : min.z};
    }
    return corners;
}

void Bounds::Include(const Vec3& point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
}

void Bounds::Include(const Bounds& other) {
    // An empty box's corners are the extremes of `float` and would stretch this one over
    // everything.
    if (!other.IsEmpty()) {
        Include(other.min);
        Include(other.max);
    }
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) {
        return {};
    }
    const Vec3 centre(matrix * Vec4(Centre(), 1));
    const Vec3 half = Size() * 0.5f;
    // Absolute columns add up the farthest each axis can reach: half sizes (1, 1, 0) turned 45
    // degrees about z reach 1.41 along x and y. The w is dropped, so the matrix must not be a
    // perspective one.
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {centre - reach, centre + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // A point is in sight if -w <= x <= w in clip space, and likewise for y and z; each sum or
    // difference of rows is one such inequality. The planes are not normalised, as only the sign
    // is used.
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    return !bounds.IsEmpty() && std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests only the corner farthest along the plane's normal: if that is outside, the whole
        // box is. A box near the frustum's edges may pass all six planes and still be out of
        // sight.
        const float x = plane.x * (plane.x > 0 ? bounds.max.x : bounds.min.x);
        const float y = plane.y * (plane.y > 0 ? bounds.max.y : bounds.min.y);
        const float z = plane.z * (plane.z > 0 ? bounds.max.z : bounds.min.z);
        return x + y + z + plane.w >= 0;
    });
}

} // namespace quayvale::inline engine
