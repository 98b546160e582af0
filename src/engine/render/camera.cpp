/*
 * Converts points between world, viewport and screen, makes rays, and builds the matrix for
 * drawing. The conversions rest on `HalfExtent`, and the screen versions go through the viewport
 * ones. Enabled cameras enter a shared `Running` list, from which `Main` takes the latest.
 */
#include "engine/render/camera.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/scene/running.h"

#include <glm/gtc/matrix_transform.hpp>

namespace quayvale::inline engine {
namespace {

const ComponentType<Camera> cameraType;

Vec2 ScreenSize() {
    // At least one pixel each way, since `Aspect` and the screen conversions divide by it.
    return glm::max(Application::Current().ScreenSize(), Vec2(1));
}

} // namespace

Camera* Camera::Main() {
    return Running<Camera>::Latest();
}

void Camera::Describe(Fields& fields) {
    fields("orthographic", orthographic);
    fields("fieldOfView", fieldOfView);
    fields("orthographicSize", orthographicSize);
    fields("nearClipPlane", nearClipPlane);
    fields("farClipPlane", farClipPlane);
    fields("backgroundColor", backgroundColor);
}

void Camera::OnEnabled() {
    Running<Camera>::Add(this);
}

void Camera::OnDisabled() {
    Running<Camera>::Remove(this);
}

float Camera::Aspect() const {
    const Vec2 size = ScreenSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtent(float depth) const {
    // An orthographic view is equally large at every depth. In perspective it grows with depth: a
    // field of view of 90 degrees at depth 10 gives a half height of 10.
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& worldPoint) const {
    // The conjugate undoes a unit rotation. The object's scale plays no part.
    const Vec3 local = glm::conjugate(Object().Rotation()) * (worldPoint - Object().Position());
    const Vec2 extent = HalfExtent(local.z);
    // In the plane of a perspective camera itself nothing has an extent, so the point is put in
    // the centre rather than divided by zero.
    if (extent.y == 0) {
        return {0.5f, 0.5f, local.z};
    }
    // Behind a perspective camera the extent is negative and the point comes out mirrored; a
    // negative z tells callers so.
    return {Vec2(local) / extent * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewportPoint) const {
    // Reverses `WorldToViewportPoint`: a viewport x of 0.75 becomes 0.5, half of the way from the
    // centre to the right edge.
    const Vec2 across = (Vec2(viewportPoint) * 2.0f - 1.0f) * HalfExtent(viewportPoint.z);
    return Object().Position() + Object().Rotation() * Vec3(across, viewportPoint.z);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewportPoint) const {
    return {Vec2(viewportPoint) * ScreenSize(), viewportPoint.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screenPoint) const {
    return {Vec2(screenPoint) / ScreenSize(), screenPoint.z};
}

Ray Camera::ViewportPointToRay(const Vec2& viewportPoint) const {
    // The extent at depth 1 is the sideways travel per unit forward. Orthographic rays have none
    // and run parallel.
    const Vec2 slope = orthographic ? Vec2(0) : (viewportPoint * 2.0f - 1.0f) * HalfExtent(1);
    return {ViewportToWorldPoint({viewportPoint, nearClipPlane}), Object().Rotation() * Normalized({slope, 1})};
}

Ray Camera::ScreenPointToRay(const Vec2& screenPoint) const {
    return ViewportPointToRay(screenPoint / ScreenSize());
}

Mat4 Camera::ViewProjection() const {
    // The translation applies first, then the inverse rotation, which is the object's own
    // placement undone.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
    if (orthographic) {
        const Vec2 extent = HalfExtent(0);
        return glm::orthoLH_NO(-extent.x, extent.x, -extent.y, extent.y, nearClipPlane, farClipPlane) * view;
    }
    // Left-handed because the camera looks along +z, with clip depth from -1 to 1, as OpenGL and
    // `Frustum` take it.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane) * view;
}

} // namespace quayvale::inline engine
