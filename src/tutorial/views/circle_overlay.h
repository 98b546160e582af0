#pragma once

#include "shell/gui/screens.h"
#include "tutorial/core/tutorial_point.h"

namespace quayvale::inline engine {
class Image;
class RectTransform;
} // namespace quayvale::inline engine

namespace quayvale::playfield {
class ICameraTransformationProvider;
}

namespace quayvale::shell {
class IViewRegistry;
}

namespace quayvale::tutorial {

/// Darkens the screen except for a circle, which contracts onto its target as it fades in.
/// It glides after a target that moves a little; for any other it fades out, jumps and fades in again.
class TutorialCircleOverlayMV final : public shell::OverlayMV {
public:
    enum class TargetingMode { WorldSpace, ScreenSpace };

    static constexpr const char* Path = "OverlayPrefabs/TutorialCircleOverlayMV";

    void Describe(Fields& fields) override;
    void ModelUpdate(float deltaTime) override;

    /// A target on screen that lies in a list is kept in its view, with the stroke of the hand that taps it, for as
    /// long as it is set in every frame.
    void SetTargetPosition(const Vec3& position, TargetingMode mode, float size);
    /// Jumps to the target without fading, to keep up with one that moves fast.
    void SnapToTarget();

    TargetingMode TargetMode() const { return _targetMode; }
    Vec2 ScreenPosition() const;
    float Alpha() const { return _alpha; }
    void SetSize(float size);

    /// What the tutorial's guide is to leave uncovered on screen while this location is shown: the circle's target, if
    /// a step wants it seen, and the points that the step talks about. In pixels.
    std::vector<Rect> Subjects() const;

    /// A step wants the circle seen. This is apart from whether the overlay is active.
    bool OverlayEnabled = false;
    /// The kinds of point that the current step talks about, besides what it points at.
    std::vector<PointType> TalkedAbout;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnDisabled() override;
    void SetScreenPosition(const Vec2& position);
    /// The box around the hole in the shade, in pixels, where its target lies at this point of the screen.
    Rect HoleAround(const Vec2& centre) const;
    void RevealTarget() const;
    void SetAlpha(float alpha);
    void Rescale();

    Inject<playfield::ICameraTransformationProvider> _camera{this};
    Inject<shell::IViewRegistry> _views{this};
    Handle<RectTransform> _pointerGroup;
    std::vector<Handle<Image>> _images;
    Vec3 _worldPosition{};
    Vec3 _targetPosition{};
    TargetingMode _targetMode = TargetingMode::WorldSpace;
    float _targetSize = 0;
    float _size = 1;
    float _alpha = 0;
};

} // namespace quayvale::tutorial
