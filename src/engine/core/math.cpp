/*
 * Does the arithmetic of angles, rotations, rays and saturating whole numbers on top of glm.
 * Directions go through one normalising step that turns a tiny vector into exactly zero, and the
 * functions that build rotations or measure angles test for that zero before they go on. Angles
 * are degrees at the interface and radians within.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace quayvale::inline engine {
namespace {

using Int64Limits = std::numeric_limits<std::int64_t>;

constexpr float SmallestLength = 1e-5f;

float ToTurnDegrees(double radians) {
    // Without this margin, rounding noise below zero would read as almost a full turn.
    constexpr double Noise = 1e-4;
    const double degrees = glm::degrees(radians);
    // -90 becomes 270, while -0.00001 becomes 0. The margin also keeps the sum from rounding up to
    // 360 as a float.
    return static_cast<float>(degrees < -Noise ? degrees + 360 : std::max(0.0, degrees));
}

} // namespace

float InverseLerp(float from, float to, float value) {
    // The range may run downwards: 15 between 20 and 10 gives -5 / -10 = 0.5.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    const float gap = target - current;
    return std::abs(gap) <= maxStep ? target : current + (gap < 0 ? -maxStep : maxStep);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    const Vec3 gap = target - current;
    const float distance = glm::length(gap);
    // The test for zero matters when `maxStep` is negative: without it, a point already at its
    // target would divide by zero.
    return distance <= maxStep || distance == 0 ? target : current + gap / distance * maxStep;
}

float Repeat(float value, float length) {
    // For -1 and a length of 5, the floor of -0.2 is -1, which gives 4. The clamp catches results
    // that rounding pushes just outside.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

int Sign(float value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

bool NearlyEqual(float left, float right) {
    const float scale = std::max(std::abs(left), std::abs(right));
    // The tolerance grows with the values: about 0.001 at 1000. Its lower limit lets two zeros
    // pass the strict comparison.
    return std::abs(left - right) < std::max(1e-6f * scale, std::numeric_limits<float>::min());
}

bool NearlyEqual(const Vec3& left, const Vec3& right) {
    const Vec3 gap = left - right;
    return glm::dot(gap, gap) < SmallestLength * SmallestLength;
}

bool NearlyEqual(const Quat& left, const Quat& right) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return std::abs(glm::dot(left, right)) > 0.999999f;
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > SmallestLength ? vector / length : Vec3{};
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first, so the order of the three must stay as it is.
    return glm::angleAxis(radians.y, UpAxis) * glm::angleAxis(radians.x, RightAxis) *
           glm::angleAxis(radians.z, ForwardAxis);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the turned +z axis, which is the cosine of the pitch. As it is
    // never negative, a pitch of 100 comes back as 80, with yaw and roll half a turn further.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ToTurnDegrees(std::atan2(-axes[2].y, level));
    if (level < 1e-6) {
        // Straight up or down, yaw and roll are the same turn.
        return {pitch, ToTurnDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {pitch, ToTurnDegrees(std::atan2(axes[2].x, axes[2].z)), ToTurnDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{} ? NoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) {
        return NoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{}) {
        // `up` runs along `forward` or is zero, so a world axis well away from `forward` stands
        // in, less its part along it. Looking straight up gives +x here.
        x = Normalized(glm::cross(z, glm::cross(std::abs(z.x) < 0.9f ? RightAxis : UpAxis, z)));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    if (start == Vec3{} || end == Vec3{}) {
        return 0;
    }
    const Vec3 normal = glm::cross(start, end);
    // The arc tangent of sine and cosine stays exact near 0 and 180 degrees, where an arc cosine
    // would not. The axis decides the sign alone, so its length does not matter.
    const float angle = glm::degrees(std::atan2(glm::length(normal), glm::dot(start, end)));
    return glm::dot(axis, normal) < 0 ? -angle : angle;
}

std::int64_t SaturatingAdd(std::int64_t left, std::int64_t right) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(left, right, &sum)) {
        // A sum overflows only if both sides have the same sign, so one of them tells the
        // direction.
        return right > 0 ? Int64Limits::max() : Int64Limits::min();
    }
    return sum;
}

std::int64_t SaturatingSubtract(std::int64_t left, std::int64_t right) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(left, right, &difference)) {
        // A difference overflows only if the signs differ, so subtracting a negative number went
        // past the top.
        return right < 0 ? Int64Limits::max() : Int64Limits::min();
    }
    return difference;
}

std::int64_t SaturatingMultiply(std::int64_t left, std::int64_t right) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(left, right, &product)) {
        return (left < 0) == (right < 0) ? Int64Limits::max() : Int64Limits::min();
    }
    return product;
}

bool Rect::Contains(const Vec2& point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

std::optional<float> Ray::DistanceToPlane(const Vec3& pointOnPlane, const Vec3& normal) const {
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < 1e-7f) {
        return std::nullopt;
    }
    // Counted in lengths of `direction`, as `PointAt` expects: a plane 10 ahead is at 5 for a
    // direction of length 2.
    const float distance = glm::dot(pointOnPlane - origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace quayvale::inline engine
