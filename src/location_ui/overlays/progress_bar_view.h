#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/mvc/view.h"

namespace quayvale::location_ui {

/// The bar over a special truck, with its multiplier. It shows one of three things: the gauge filling, the gauge
/// draining during a boost, when the bar pulses and shines, or the time that a video's booster has left.
class ProgressBarView final : public View {
public:
    void Describe(Fields& fields) override;

    void ShowGauge(float fill, bool isBoosted, double multiplier);
    void ShowAdsBooster(float timeLeft, double multiplier);
    void Animate(float deltaTime);

private:
    void ShowFills(float normal, float boosted, float ads);
    void ShowMultiplier(double multiplier, bool isBlue);
    void SetAnimating(bool isAnimating);
    void FadeShineTo(float alpha);

    Handle<Image> _progress;
    Handle<Image> _boostedProgress;
    Handle<Image> _adsProgress;
    Handle<SceneObject> _modifier;
    Handle<Text> _modifierTextOrange;
    Handle<Text> _modifierTextBlue;
    Handle<SceneObject> _normalLook;
    Handle<SceneObject> _boostedLook;
    Handle<Image> _shine;
    AnimationCurve _boostedAnimationCurve;
    float _oneAnimationDuration = 0.5f;

    std::optional<double> _multiplier;
    bool _isAnimating = false;
    float _animationTime = 0;
    Tween _blink;
};

} // namespace quayvale::location_ui
