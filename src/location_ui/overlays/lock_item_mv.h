#pragma once

#include "engine/animation/clip_player.h"
#include "engine/animation/curve.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "framework/canvas/canvas_mv.h"
#include "location_ui/overlays/lock_contexts.h"

namespace quayvale::location_ui {

/// A padlock on screen. It rattles when it is tapped too early. Once it can be opened it pulses, and a tap springs it,
/// pops its icons one after another and lets it shrink away.
class LockItemMV final : public CanvasMV {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ContextPtr& context) override;
    void ModelUpdate(float deltaTime) override;

    /// The padlock has been opened and has shrunk away.
    bool HasFinished() const { return _state == AnimationState::Finished; }

private:
    enum class AnimationState { None, Idle, LockAnimation, Disappearing, Finished };

    void TakeOverActivity();
    void Enter(AnimationState state);
    void OnClicked();
    void PopIcons();
    void Disappear();

    Handle<ClipPlayer> _padlock;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Image> _activeOutline;
    std::vector<Handle<SceneObject>> _reputationIcons;
    float _reputationDelay = 0.2f;
    float _reputationAnimationDuration = 0.4f;
    AnimationCurve _reputationAnimation;
    float _disappearingAnimationDuration = 0.3f;
    AnimationCurve _disappearingAnimationCurve;

    std::shared_ptr<LockItemContext> _context;
    Vec3 _normalScale{1};
    Vec3 _normalIconScale{1};
    AnimationState _state = AnimationState::None;
    float _stateTime = 0;
    bool _isButtonActive = false;
};

} // namespace quayvale::location_ui
