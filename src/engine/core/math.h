#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

// y is up, and +x is to the right of a viewer who faces +z. Angles are degrees, applied z, then x, then y: positive yaw
// turns +z towards +x and positive pitch tips the nose down. Write `Vec3 v{}`: glm leaves a bare `Vec3 v` unset.

namespace quayvale::inline engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// A pose as a matrix without the bottom row of a `Mat4`, which is always 0 0 0 1: the columns are the axes, scaled,
/// and the position.
using Affine = glm::mat4x3;

inline constexpr Vec3 RightAxis{1, 0, 0};
inline constexpr Vec3 UpAxis{0, 1, 0};
inline constexpr Vec3 ForwardAxis{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Limits a value, testing the lower bound first, so the bounds may be in any order.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float factor) {
    return from + (to - from) * factor;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}

/// Where a value lies between two others, within 0..1; 0 if they are equal.
float InverseLerp(float from, float to, float value);

/// Lands exactly on the target.
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);

/// Wraps into 0..length, also from below 0.
float Repeat(float value, float length);

/// -1, 0 or 1.
int Sign(float value);

/// Equal but for rounding noise.
bool NearlyEqual(float left, float right);
bool NearlyEqual(const Vec3& left, const Vec3& right);
bool NearlyEqual(const Quat& left, const Quat& right);

/// The zero vector stays zero.
Vec3 Normalized(const Vec3& vector);

Quat FromEuler(const Vec3& degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Points +z along `forward`; no rotation for the zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = UpAxis);
/// In -180..180, and 0 if either vector is zero.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

/// Drops the fraction. Values beyond the integer's range become its limits, and not-a-number becomes 0.
template <std::signed_integral Integer>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return value == value ? static_cast<Integer>(value) : 0;
}

std::int64_t SaturatingAdd(std::int64_t left, std::int64_t right);
std::int64_t SaturatingSubtract(std::int64_t left, std::int64_t right);
std::int64_t SaturatingMultiply(std::int64_t left, std::int64_t right);

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Rect Moved(const Vec2& shift) const { return {min + shift, max + shift}; }
    /// The smallest rectangle that holds both.
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// What the two share; where they share nothing, its size is negative along an axis.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Contains(const Vec2& point) const;
    /// Whether the two share more than an edge.
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Tells apart what compares equal but is not, such as a zero and its negative.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

struct Ray {
    Vec3 origin{};
    Vec3 direction = ForwardAxis;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }

    /// The distance to a plane; nothing if the ray runs parallel to it or away from it.
    std::optional<float> DistanceToPlane(const Vec3& pointOnPlane, const Vec3& normal) const;
};

} // namespace quayvale::inline engine
