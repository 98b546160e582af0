#pragma once

#include "engine/scene/scene_object.h"

namespace quayvale::inline engine {

class ColliderGrid;

/// A box that rays can hit, in its object's own space. It counts while it is active and enabled.
class BoxCollider final : public Component {
public:
    void Describe(Fields& fields) override;

    /// How far along the ray the box begins. A ray that starts inside it does not hit it.
    std::optional<float> DistanceAlong(const Ray& ray) const;

    const Vec3& Center() const { return _center; }
    const Vec3& Size() const { return _size; }
    void SetCenter(const Vec3& center);
    void SetSize(const Vec3& size);

private:
    friend class ColliderGrid;

    /// A ball around the box in the world, and what it was worked out from.
    struct Ball {
        /// No pose has this version, so a ball is worked out first.
        std::uint64_t pose = std::numeric_limits<std::uint64_t>::max();
        Vec3 center{};
        Vec3 middle{};
        /// The radius is worked out from the object's axes in the world and the size alone.
        bool shaped = false;
        glm::mat3 axes{};
        Vec3 size{};
        float radius = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    /// Kept while the box and its pose stay: most rays pass far off most boxes.
    const Ball& BallAround() const;

    Vec3 _center{};
    Vec3 _size{1};
    mutable Ball _ball;
    /// Where the grid that rays walk keeps the box while it runs.
    ColliderGrid* _grid = nullptr;
    std::uint32_t _slot = 0;
};

struct RaycastHit {
    /// The collider's own object.
    SceneObject* object = nullptr;
    float distance = 0;
    Vec3 point{};
};

namespace Physics {

/// Nearest first; of boxes hit as far along, the one that began to run first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

} // namespace Physics
} // namespace quayvale::inline engine
