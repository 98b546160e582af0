#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace quayvale::inline engine {

/// Looks along its object's +z. Of the active cameras, the one that became active last draws; all of them can measure.
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left and never clamped. Their z
/// is the distance from the camera along its forward axis.
class Camera final : public Component {
public:
    /// The camera that draws, if any is active.
    static Camera* Main();

    void Describe(Fields& fields) override;

    Vec3 WorldToViewportPoint(const Vec3& worldPoint) const;
    Vec3 WorldToScreenPoint(const Vec3& worldPoint) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewportPoint) const;
    Vec3 ScreenToWorldPoint(const Vec3& screenPoint) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewportPoint) const;
    Vec3 ScreenToViewportPoint(const Vec3& screenPoint) const;

    /// Rays start on the near plane.
    Ray ViewportPointToRay(const Vec2& viewportPoint) const;
    Ray ScreenPointToRay(const Vec2& screenPoint) const;

    /// The screen's width over its height.
    float Aspect() const;
    /// From the world to clip space.
    Mat4 ViewProjection() const;

    bool orthographic = false;
    /// From the bottom of the screen to the top, in degrees.
    float fieldOfView = 30;
    /// Half the height of what an orthographic camera sees.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.62f, 0.82f, 0.94f, 1};

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Half the width and height of what is seen at a depth.
    Vec2 HalfExtent(float depth) const;
};

} // namespace quayvale::inline engine
