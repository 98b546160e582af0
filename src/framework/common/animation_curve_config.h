#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace quayvale::inline framework {

/// Lets a template be nothing but a curve, which code loads by its path.
class AnimationCurveConfig final : public Component {
public:
    /// Logs an error and answers nothing if there is no such template, or no curve on its root.
    static std::optional<AnimationCurve> LoadCurveConfig(std::string_view path);

    void Describe(Fields& fields) override;

private:
    AnimationCurve _animationCurve;
};

} // namespace quayvale::inline framework
