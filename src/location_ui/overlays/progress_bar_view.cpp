/*
 * Shows a gauge or a booster's remaining time on one bar, with the multiplier beside it. Both ways
 * in set all three fills, with zero for those not in use, so nothing stays from the previous mode.
 * The boosted fill also decides the look: above zero, `Animate` pulses the multiplier while a
 * tween that restarts itself blinks the shine.
 */
#include "location_ui/overlays/progress_bar_view.h"

#include "engine/assets/registry.h"
#include "engine/binding/binding_function.h"

namespace quayvale::location_ui {

namespace {

const ComponentType<ProgressBarView> progressBarViewType;

} // namespace

void ProgressBarView::Describe(Fields& fields) {
    fields.Required("progress", _progress);
    fields.Required("boostedProgress", _boostedProgress);
    fields.Required("adsProgress", _adsProgress);
    fields.Required("modifier", _modifier);
    fields.Required("modifierTextOrange", _modifierTextOrange);
    fields.Required("modifierTextBlue", _modifierTextBlue);
    fields.Required("normalLook", _normalLook);
    fields.Required("boostedLook", _boostedLook);
    fields.Required("shine", _shine);
    fields.Required("boostedAnimationCurve", _boostedAnimationCurve);
    fields("oneAnimationDuration", _oneAnimationDuration);
}

void ProgressBarView::ShowGauge(float fill, bool isBoosted, double multiplier) {
    ShowMultiplier(multiplier, false);
    // A fill of 0.6 goes to the normal bar, or during a boost to the boosted one, and the other
    // gets 0.
    ShowFills(isBoosted ? 0 : fill, isBoosted ? fill : 0, 0);
}

void ProgressBarView::ShowAdsBooster(float timeLeft, double multiplier) {
    ShowMultiplier(multiplier, true);
    ShowFills(0, 0, timeLeft);
}

void ProgressBarView::Animate(float deltaTime) {
    if (_isAnimating) {
        _animationTime += deltaTime;
        // Only the fraction of the elapsed cycles counts: at 0.6 seconds, with the default half
        // second, the curve is read at 0.2.
        _modifier->SetLocalScale(
            Vec3(_boostedAnimationCurve.Evaluate(Repeat(_animationTime / _oneAnimationDuration, 1))));
    }
}

void ProgressBarView::ShowFills(float normal, float boosted, float ads) {
    _progress->SetFillAmount(normal);
    _boostedProgress->SetFillAmount(boosted);
    _adsProgress->SetFillAmount(ads);
    SetAnimating(boosted > 0);
}

void ProgressBarView::ShowMultiplier(double multiplier, bool isBlue) {
    _modifierTextOrange->Object().SetActive(!isBlue);
    _modifierTextBlue->Object().SetActive(isBlue);
    // The label is formatted only for a new value. Both texts get it, so switching colour later
    // needs no update.
    if (std::exchange(_multiplier, multiplier) != multiplier) {
        const std::string label = FormatMultiplier(multiplier, ShownNumbers::Culture());
        _modifierTextOrange->SetText(label);
        _modifierTextBlue->SetText(label);
    }
}

void ProgressBarView::SetAnimating(bool isAnimating) {
    // Without this return, repeated calls in the same mode would keep setting the pulse back to
    // its start.
    if (std::exchange(_isAnimating, isAnimating) == isAnimating) {
        return;
    }
    _animationTime = 0;
    _modifier->SetLocalScale(Vec3(1));
    _normalLook->SetActive(!isAnimating);
    _boostedLook->SetActive(isAnimating);
    // Ends the chain in `FadeShineTo`, which has no end of its own.
    _blink.Kill();
    if (isAnimating) {
        FadeShineTo(0);
    }
}

void ProgressBarView::FadeShineTo(float alpha) {
    // Starts from the current alpha, then alternates between 0 and 1.
    _blink = Tween::Value(*this, _shine->GetColor().a, alpha, _oneAnimationDuration, [this](float value) {
                 _shine->SetAlpha(value);
             }).OnComplete([this, alpha] { FadeShineTo(1 - alpha); });
}

} // namespace quayvale::location_ui
