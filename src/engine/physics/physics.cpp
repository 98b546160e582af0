#include "engine/physics/physics.h"

#include "engine/assets/registry.h"
#include "engine/scene/running.h"

namespace quayvale::inline engine {
namespace {

const ComponentType<BoxCollider> boxColliderType;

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

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
    const Affine& toWorld = Object().WorldAffine();
    const glm::mat3 axes(toWorld);
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    // The local direction is left at the length it gets, so that distances stay those of the world.
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 origin = toLocal * (ray.origin - Vec3(toWorld[3])) - center;
    const Vec3 direction = toLocal * ray.direction;
    const Vec3 half = glm::abs(size) * 0.5f;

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

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace quayvale::inline engine
