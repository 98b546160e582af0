#pragma once

#include "cargo/issues/cargo_issues.h"
#include "economy/upgrades/upgradable_entity.h"
#include "engine/core/event.h"
#include "framework/mvc/view.h"
#include "location_ui/overlays/unlockable_entity_view.h"
#include "playfield/interaction/interactable.h"
#include "shell/gui/view_registry.h"

namespace quayvale::cargo {

class ICraneModel;

enum class HookMovingBehaviour { Idle, PutDownHook, PutUpHook };

/// A crane in the scene. It brings its hook over a target, lowers it and raises it again, and says when each is done.
/// It moves one part at a time: along its rail, which is its own z, then about its tower, then along its arm.
class CraneView final : public View,
                        public playfield::IInteractable,
                        public economy::IUpgradableEntityView,
                        public location_ui::IUnLockableEntityView,
                        public IIssuableView {
public:
    using Interfaces = shell::ViewInterfaces<playfield::IInteractable, economy::IUpgradableEntityView,
                                             location_ui::IUnLockableEntityView, IIssuableView>;

    void Describe(Fields& fields) override;
    void Initialize(ICraneModel& model);
    void OnUpdate(float deltaTime);

    ICraneModel& Model() const { return *_model; }
    HookMovingBehaviour HookBehaviour() const { return _hookBehaviour; }
    /// Where carried cargo hangs.
    Vec3 DragPosition() const;

    /// Raises the hook and heads for a point in the world.
    void SetNewJob(const Vec3& target);
    /// Follows a target that has moved, without starting over.
    void SetTargetPositionWorld(const Vec3& target) { _target = target; }
    /// Raises the hook and goes back to its resting place.
    void SetIdle();

    /// The hook is above the target and about to go down.
    Event<Vec3>& ArrowAtTarget() { return _arrowAtTarget; }
    /// The hook is down.
    Event<>& TargetReached() { return _targetReached; }
    /// The hook is up again, and still above the target.
    Event<Vec3>& RequestNewTargetPosition() { return _requestNewTargetPosition; }
    Event<>& CraneInteracted() { return _craneInteracted; }

    void Interact() override { _craneInteracted.Raise(); }

    playfield::IInteractable* Entity() override { return this; }
    bool IsUnlocked() const override;
    bool IsLevelMaxed() const override;
    std::shared_ptr<state::IOffer> UpgradeOffer() const override;
    Vec3 UpgradeOverlayWorldSpacePosition() const override { return _upgradeArrowPoint->Position(); }

    std::shared_ptr<state::IOffer> UnlockOffer() const override { return UpgradeOffer(); }
    Vec3 UnlockOverlayWorldSpacePosition() const override { return _unlockButtonTransform->Position(); }

    bool IsWarningShown() const override;
    CargoIssueReason IssueReason() const override { return CargoIssueReason::CraneIdle; }
    Vec3 WarningWorldPosition() const override { return _issuePoint->Position(); }

private:
    bool UpdateHookBehaviour(float deltaTime);
    bool MoveHookToHeight(float height, float deltaTime);
    void MoveBody(float deltaTime);
    void TurnTower(float deltaTime);
    void MoveHook(float deltaTime);
    void MoveArm();
    void TurnGear(const Vec3& hookMovement);
    void ShowLevel();

    bool RunsOnRail() const;
    bool Slews() const;
    Vec3 BodyTarget() const;
    Vec3 HookTarget() const;
    float AngleToTarget() const;
    bool IsBodyOnTarget() const;
    bool IsOverTarget() const;
    bool IsFacingTarget() const;

    Handle<SceneObject> _upgradeArrowPoint;
    Handle<SceneObject> _issuePoint;
    Handle<SceneObject> _unlockButtonTransform;
    Handle<SceneObject> _tower;
    Handle<SceneObject> _hook;
    Handle<SceneObject> _cable;
    Handle<SceneObject> _gear;
    /// From the tower outward. The last one carries the hook.
    std::vector<Handle<SceneObject>> _arrowSegments;
    /// One is shown for each major level after the first.
    std::vector<Handle<SceneObject>> _levelTrims;
    float _segmentLength = 4.7f;

    Handle<ICraneModel> _model;
    Vec3 _bodyIdlePosition{};
    /// From the body to the hook at rest.
    Vec3 _hookIdleOffset{};
    /// How far along the rail the arm lies from the body.
    float _armOffset = 0;
    std::vector<Vec3> _arrowIdleLocalPositions;

    std::optional<Vec3> _target;
    HookMovingBehaviour _hookBehaviour = HookMovingBehaviour::Idle;
    bool _isRotationInterrupted = false;

    Event<Vec3> _arrowAtTarget;
    Event<> _targetReached;
    Event<Vec3> _requestNewTargetPosition;
    Event<> _craneInteracted;
};

} // namespace quayvale::cargo
