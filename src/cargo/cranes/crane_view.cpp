/*
 * Moves a crane's parts toward a target and reports back through events. A small state machine for
 * the hook decides each frame whether the rest may move: the hook is raised first, then the body
 * travels, the tower turns and the arm reaches out, and over the target the hook goes down. Events
 * are raised on arrival above the target, when the hook is down, and when it is up again and still
 * over the same target. Without a target, the same steps bring the crane back to the pose recorded
 * at the start.
 */
#include "cargo/cranes/crane_view.h"

#include "cargo/cranes/crane.h"
#include "cargo/cranes/crane_configuration.h"
#include "engine/assets/registry.h"
#include "playfield/vehicles/entity_level_model.h"

#include <cmath>

namespace quayvale::cargo {
namespace {

constexpr float HookAboveTarget = 1.3f;
constexpr float CargoBelowHook = 2;
constexpr float BodyTolerance = 0.05f;
constexpr float HookTolerance = 0.001f;
constexpr float FacingToleranceDegrees = 0.15f;
constexpr float GearDegreesPerSpeed = 0.5f;
// Shorter steps are ignored, so arm and gear rest once the hook has arrived.
constexpr float SmallestGearedMovement = 0.00005f;

const ComponentType<CraneView> craneViewType;

Vec3 AtHeight(const Vec3& point, float height) {
    return {point.x, height, point.z};
}

} // namespace

void CraneView::Describe(Fields& fields) {
    fields.Required("upgradeArrowPoint", _upgradeArrowPoint);
    fields.Required("issuePoint", _issuePoint);
    fields.Required("unlockButtonTransform", _unlockButtonTransform);
    fields.Required("tower", _tower);
    fields.Required("hook", _hook);
    fields.Required("cable", _cable);
    fields.Required("gear", _gear);
    fields.Required("arrowSegments", _arrowSegments);
    fields("levelTrims", _levelTrims);
    fields("segmentLength", _segmentLength);
    // The last segment is used without a check when measuring the arm and scaling the cable.
    if (_arrowSegments.empty()) {
        fields.Source().Fail("a crane needs at least one arm segment");
    }
}

// Must run before the first update and while the crane stands in its rest pose, because that pose
// is recorded here as the one to return to.
void CraneView::Initialize(ICraneModel& model) {
    _model = &model;
    Object().SetActive(model.IsEnabled());
    _bodyIdlePosition = Object().LocalPosition();
    _hookIdleOffset = _hook->Position() - Object().Position();
    // How far the arm sits along the rail from the body's origin; the body stops short of the
    // target by this much.
    _armOffset = Object().InverseTransformPoint(_arrowSegments.back()->Position()).z;
    for (const auto& segment : _arrowSegments) {
        _arrowIdleLocalPositions.push_back(segment->LocalPosition());
    }
    model.LevelModel().LevelChanged().Subscribe(this, &CraneView::ShowLevel);
    ShowLevel();
}

void CraneView::OnUpdate(float deltaTime) {
    const bool isOutOfTime = _model->CraneType() == CraneType::LogisticsBoxCrane && !_model->IsActivated();
    // The hook comes last in the condition, so a crane that is locked, disabled or out of time
    // doesn't move it or raise events.
    if (!_model->IsUnlock() || !_model->IsEnabled() || isOutOfTime || !UpdateHookBehaviour(deltaTime)) {
        return;
    }
    // After a job is dropped, the tower finishes turning before body or arm move.
    if (_isRotationInterrupted) {
        TurnTower(deltaTime);
        _isRotationInterrupted = !IsFacingTarget();
        return;
    }
    if (RunsOnRail()) {
        MoveBody(deltaTime);
    }
    // With a target, tower and arm wait for the body. On the way home there is no such wait, and
    // they move along with it.
    if (_target && !IsBodyOnTarget()) {
        return;
    }
    if (Slews() && !IsFacingTarget()) {
        TurnTower(deltaTime);
    } else {
        MoveHook(deltaTime);
    }
}

Vec3 CraneView::DragPosition() const {
    return _hook->Position() - UpAxis * CargoBelowHook;
}

void CraneView::SetNewJob(const Vec3& target) {
    _target = target;
    // A hook on its way up that is already over the new target need not finish rising: Idle sends
    // it down again on the next update. Otherwise it is raised fully before anything travels.
    const bool isThereAlready = _hookBehaviour == HookMovingBehaviour::PutUpHook && IsOverTarget();
    _hookBehaviour = isThereAlready ? HookMovingBehaviour::Idle : HookMovingBehaviour::PutUpHook;
}

void CraneView::SetIdle() {
    _target.reset();
    _hookBehaviour = HookMovingBehaviour::PutUpHook;
    _isRotationInterrupted = Slews();
}

bool CraneView::IsUnlocked() const {
    return _model->IsUnlock();
}

bool CraneView::IsLevelMaxed() const {
    return _model->LevelModel().IsLevelMaxed();
}

std::shared_ptr<state::IOffer> CraneView::UpgradeOffer() const {
    return _model->CurrentOffer();
}

bool CraneView::IsWarningShown() const {
    // A cap above zero marks a crane that runs on operating time; the others show no warning.
    return _model->IsUnlock() && _model->Configuration().CraneTimeAddEntryMaxDurationHours > 0 &&
           !_model->IsActivated();
}

/// Answers whether the rest of the crane may move. The handlers of its events may set another target, so the state is
/// written before each is raised and the target is passed as a copy.
bool CraneView::UpdateHookBehaviour(float deltaTime) {
    switch (_hookBehaviour) {
    case HookMovingBehaviour::Idle:
        if (IsOverTarget()) {
            _hookBehaviour = HookMovingBehaviour::PutDownHook;
            _arrowAtTarget.Raise(Vec3(*_target));
        }
        return true;
    case HookMovingBehaviour::PutDownHook:
        // The target is set whenever this state is reached, since Idle leads here only over a
        // target, and dropping the target also leaves this state.
        if (MoveHookToHeight(_target->y + HookAboveTarget, deltaTime)) {
            _hookBehaviour = HookMovingBehaviour::PutUpHook;
            _targetReached.Raise();
        }
        return true;
    case HookMovingBehaviour::PutUpHook:
        if (!MoveHookToHeight(_hookIdleOffset.y, deltaTime)) {
            // Holds everything else still while the hook is low.
            return false;
        }
        if (IsOverTarget()) {
            // The state stays as it is, so the request is repeated each frame until a handler sets
            // another job or none.
            _requestNewTargetPosition.Raise(Vec3(*_target));
            return false;
        }
        _hookBehaviour = HookMovingBehaviour::Idle;
        return true;
    }
    return false;
}

bool CraneView::MoveHookToHeight(float height, float deltaTime) {
    const Vec3 hook = _hook->Position();
    const float goal = Object().Position().y + height;
    if (std::abs(goal - hook.y) < HookTolerance) {
        return true;
    }
    const float reached = MoveTowards(hook.y, goal, _model->HookMovingSpeed() * deltaTime);
    _hook->SetPosition(AtHeight(hook, reached));
    // The cable is stretched to the gap between the outermost arm segment and the hook. Sideways
    // moves keep the hook's height, so they need no rescaling.
    _cable->SetLocalScale({1, _arrowSegments.back()->Position().y - reached, 1});
    return false;
}

void CraneView::MoveBody(float deltaTime) {
    const Vec3 position = MoveTowards(Object().LocalPosition(), BodyTarget(), _model->BodyMovingSpeed() * deltaTime);
    if (position != Object().LocalPosition()) {
        Object().SetLocalPosition(position);
    }
}

void CraneView::TurnTower(float deltaTime) {
    const float mostDegrees = _model->TowerRotatingSpeed() * deltaTime;
    // At 30 degrees per second and a 0.1 s frame the limit is 3 degrees; with 2 left it turns 2
    // and doesn't overshoot.
    _tower->Rotate(UpAxis, Clamp(AngleToTarget(), -mostDegrees, mostDegrees));
}

void CraneView::MoveHook(float deltaTime) {
    const Vec3 from = _hook->Position();
    // Aims at the hook's own height, leaving vertical movement to the state machine.
    const Vec3 to = MoveTowards(from, AtHeight(HookTarget(), from.y), _model->ArrowMovingSpeed() * deltaTime);
    if (glm::distance(from, to) > SmallestGearedMovement) {
        _hook->SetPosition(to);
        MoveArm();
        TurnGear(to - from);
    }
}

/// The outermost segment stays over the hook. Each of the others follows it out once there is room for all its length.
void CraneView::MoveArm() {
    const Vec3 hook = _tower->InverseTransformPoint(_hook->Position());
    const float reach = glm::length(AtHeight(hook, 0));
    const auto last = std::ssize(_arrowSegments) - 1;
    for (auto index = last; index >= 0; --index) {
        const Vec3& idle = _arrowIdleLocalPositions[index];
        const float behindHook = _segmentLength * static_cast<float>(last - index);
        // With three segments of length 2 and a reach of 5, the outermost sits at the hook, the
        // next 2 behind it, and the innermost has only 1 left, so it stays at its idle place.
        const bool isOut = index == last || reach - behindHook >= _segmentLength;
        _arrowSegments[index]->SetLocalPosition(isOut ? Vec3{hook.x + behindHook, idle.y, hook.z} : idle);
    }
}

void CraneView::TurnGear(const Vec3& hookMovement) {
    const auto direction = static_cast<float>(Sign(glm::dot(hookMovement, _tower->Right())));
    _gear->Rotate(ForwardAxis, direction * GearDegreesPerSpeed * _model->ArrowMovingSpeed());
}

void CraneView::ShowLevel() {
    const int trimCount = static_cast<int>(_levelTrims.size());
    // Levels beyond the last trim keep the last one: level 5 with 3 trims shows index 2. Level 0
    // gives -1 and hides them all.
    const int shown = std::min(_model->LevelModel().MajorLevel(), trimCount) - 1;
    for (int index = 0; index < trimCount; ++index) {
        _levelTrims[index]->SetActive(index == shown);
    }
}

bool CraneView::RunsOnRail() const {
    return _model->CraneType() != CraneType::LogisticsContainerCrane;
}

// Together with the rail this separates the types: a default crane only travels, a container crane
// only turns, a box crane does both.
bool CraneView::Slews() const {
    return _model->CraneType() != CraneType::DefaultCrane;
}

/// The place on the rail, in the parent's space, from which the arm reaches the target.
Vec3 CraneView::BodyTarget() const {
    if (!_target) {
        return _bodyIdlePosition;
    }
    // A target 7 ahead with the arm at 2 needs 5 of travel. It is measured from the current place,
    // so the result stays the same point as the body approaches.
    const float alongRail = Object().InverseTransformPoint(*_target).z - _armOffset;
    return Object().LocalPosition() + Object().LocalRotation() * ForwardAxis * alongRail;
}

Vec3 CraneView::HookTarget() const {
    // The rest point is an offset from the body, so it travels home with it.
    return _target.value_or(Object().Position() + _hookIdleOffset);
}

/// A crane on a rail only ever faces straight to one side of it.
float CraneView::AngleToTarget() const {
    const Vec3 tower = _tower->Position();
    Vec3 aim = AtHeight(HookTarget() - tower, 0);
    if (_target && RunsOnRail()) {
        // Drops the part of the aim that lies along the rail, which the body covers by travelling.
        aim = Object().Right() * glm::dot(aim, Object().Right());
    }
    return SignedAngle(AtHeight(_hook->Position() - tower, 0), aim, UpAxis);
}

bool CraneView::IsBodyOnTarget() const {
    return !RunsOnRail() || glm::distance(Object().LocalPosition(), BodyTarget()) < BodyTolerance;
}

bool CraneView::IsOverTarget() const {
    // Height is ignored, so this holds while the hook goes down and up over the target.
    return _target && IsBodyOnTarget() && glm::length(AtHeight(*_target - _hook->Position(), 0)) < HookTolerance;
}

bool CraneView::IsFacingTarget() const {
    return std::abs(AngleToTarget()) < FacingToleranceDegrees;
}

} // namespace quayvale::cargo
