#include "engine/physics/physics.h"

#include "engine/assets/registry.h"
#include "engine/scene/running.h"

namespace quayvale::inline engine {
namespace {

const ComponentType<BoxCollider> boxColliderType;

/// How much larger, as a share and in world units, the ball that a ray is first tried against is than the box.
constexpr float Slack = 1e-3f;
/// Far more than the rounding of a few products of floats, as a share of what is rounded.
constexpr float Rounding = 1e-5f;

} // namespace

void BoxCollider::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
}

void BoxCollider::OnEnabled() {
    Running<BoxCollider>::Add(this);
}

void BoxCollider::OnDisabled() {
    Running<BoxCollider>::Remove(this);
}

const BoxCollider::Ball& BoxCollider::BallAround() const {
    const Affine& toWorld = Object().WorldAffine();
    const std::uint64_t pose = Object().PoseVersion();
    if (!_ball || _ball->pose != pose || _ball->center != center || _ball->size != size) {
        const glm::mat3 axes(toWorld);
        const Vec3 half = glm::abs(size) * 0.5f;
        // A little larger than the corners reach, so that rounding never leaves out a box that the exact test finds.
        const float radius =
            (half.x * glm::length(axes[0]) + half.y * glm::length(axes[1]) + half.z * glm::length(axes[2])) *
                (1 + Slack) +
            Slack;
        _ball = Ball{pose, center, size, Vec3(toWorld[3]) + axes * center, radius};
    }
    return *_ball;
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
    // Most boxes lie well off a ray: one that passes outside the ball around the box, or that has the ball behind it,
    // misses the box, and is told so without turning it into the box's own axes.
    if (const float length = glm::length(ray.direction); length > 0) {
        const Ball& ball = BallAround();
        const Vec3 toMiddle = ball.middle - ray.origin;
        const float along = glm::dot(toMiddle, ray.direction) / length;
        // The square of the distance from the ray loses to rounding what the square of the distance to the middle is.
        const float farness = glm::dot(toMiddle, toMiddle);
        if (along < -ball.radius || farness - along * along > ball.radius * ball.radius + farness * Rounding) {
            return std::nullopt;
        }
    }
    const Affine& toWorld = Object().WorldAffine();
    const glm::mat3 axes(toWorld);
    const Vec3 half = glm::abs(size) * 0.5f;
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    // The local direction is left at the length it gets, so that distances stay those of the world.
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 origin = toLocal * (ray.origin - Vec3(toWorld[3])) - center;
    const Vec3 direction = toLocal * ray.direction;

    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float first = (-half[axis] - origin[axis]) / direction[axis];
        const float second = (half[axis] - origin[axis]) / direction[axis];
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (const BoxCollider* collider : Running<BoxCollider>::All()) {
        const std::optional<float> distance = collider->DistanceAlong(ray);
        if (distance && *distance <= maxDistance) {
            hits.push_back({&collider->Object(), *distance, ray.PointAt(*distance)});
        }
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

// The first of the nearest, as `RaycastAll` would put it, without keeping the others.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    const BoxCollider* nearest = nullptr;
    float nearestDistance = 0;
    for (const BoxCollider* collider : Running<BoxCollider>::All()) {
        const std::optional<float> distance = collider->DistanceAlong(ray);
        if (distance && *distance <= maxDistance && (nearest == nullptr || *distance < nearestDistance)) {
            nearest = collider;
            nearestDistance = *distance;
        }
    }
    if (nearest == nullptr) {
        return std::nullopt;
    }
    return RaycastHit{&nearest->Object(), nearestDistance, ray.PointAt(nearestDistance)};
}

} // namespace quayvale::inline engine
