#include "engine/animation/animated_property.h"

namespace quayvale::inline engine {

namespace {

PropertyAccess Pose(SceneObject& object, const Vec3& (SceneObject::*get)() const,
                    void (SceneObject::*set)(const Vec3&)) {
    return {[&object, get] { return Vec4((object.*get)(), 0); },
            [&object, set](const Vec4& value) { (object.*set)(Vec3(value)); }};
}

/// Angles read back from a rotation may be other angles than were written, so they are remembered.
PropertyAccess Angles(SceneObject& object) {
    const auto angles = std::make_shared<Vec3>(object.LocalEulerAngles());
    return {[angles] { return Vec4(*angles, 0); },
            [&object, angles](const Vec4& value) {
                *angles = Vec3(value);
                object.SetLocalEulerAngles(*angles);
            }};
}

PropertyAccess Activity(SceneObject& object) {
    return {[&object] { return Vec4(object.IsActiveSelf() ? 1 : 0); },
            [&object](const Vec4& value) { object.SetActive(value.x >= 0.5f); }};
}

} // namespace

std::optional<PropertyAccess> PropertyAccess::Find(SceneObject& object, AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::Position: return Pose(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
    case AnimatedProperty::Rotation: return Angles(object);
    case AnimatedProperty::Scale: return Pose(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
    case AnimatedProperty::Active: return Activity(object);
    default: return std::nullopt;
    }
}

} // namespace quayvale::inline engine
