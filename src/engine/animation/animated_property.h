#pragma once

#include "engine/core/enum.h"
#include "engine/scene/scene_object.h"

namespace quayvale::inline engine {

/// What clips and template tweens can change. `Position` is local; in a canvas it is the anchored position.
BOOST_DEFINE_ENUM_CLASS(AnimatedProperty, Position, Rotation, Scale, Active, Alpha, Color, Fill)

/// One property of one object, as up to four numbers. Both functions are for a living object only.
struct PropertyAccess {
    std::function<Vec4()> get;
    std::function<void(const Vec4&)> set;

    /// Nothing if the object has no component with that property.
    static std::optional<PropertyAccess> Find(SceneObject& object, AnimatedProperty property);
};

} // namespace quayvale::inline engine
