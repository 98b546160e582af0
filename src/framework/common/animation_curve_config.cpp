/*
 * Reads a curve out of a template by making a short-lived copy of it, taking the curve from the
 * component on the copy's root and destroying the copy again.
 */
#include "framework/common/animation_curve_config.h"

#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"

namespace quayvale::inline framework {

const ComponentType<AnimationCurveConfig> animationCurveConfigType;

std::optional<AnimationCurve> AnimationCurveConfig::LoadCurveConfig(std::string_view path) {
    const Template* source = Resources::LoadTemplate(path);
    if (source == nullptr) {
        Log::Error("CurveConfig: Unable to load config at {}", path);
        return std::nullopt;
    }

    SceneObject& copy = source->Instantiate();
    std::optional<AnimationCurve> curve;
    if (const auto* config = copy.GetComponent<AnimationCurveConfig>()) {
        curve = config->_animationCurve;
    } else {
        Log::Error("CurveConfig: Unable to get CurveConfig component from object at {}", path);
    }
    // Reached with and without the component, so a template that lacks it leaves no stray object
    // behind. The curve was copied out before this, so it outlives its component.
    copy.DestroyImmediately();
    return curve;
}

void AnimationCurveConfig::Describe(Fields& fields) {
    fields("curve", _animationCurve);
}

} // namespace quayvale::inline framework
