/*
 * Flies a drone by a small state machine that is advanced once per update. Idle leads to moving as
 * soon as the model is searching, arrival over resting cargo leads to scanning, and any change of
 * cargo leads back to idle. The flight moves the root over the ground; the distance it covered in
 * the frame then sets the tilt of the body, which also bobs up and down. A locked drone skips all
 * of this and stays parked at its base.
 */
#include "cargo/drones/drone_view.h"

#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/drones/drone.h"
#include "engine/assets/registry.h"
#include "engine/platform/time.h"

namespace quayvale::cargo {
namespace {

const ComponentType<DroneView> droneViewType;

constexpr float ParkedHeight = 0.4375f;
constexpr float FlightHeight = 3.5f;
constexpr float MaxDeflectionDistance = 0.3f;
// In radians per second, so one rise and fall takes about 3.14 seconds, between heights 3.2 and
// 3.8.
constexpr float LiftingFrequency = 2;
constexpr float MaxInclineAngle = 15;
constexpr float TiltDegreesPerSecond = 120;
constexpr float PropellerDegreesPerSecond = 1200;

/// What moves less than this in a frame is at rest.
constexpr float Stillness = 0.001f;

Vec3 OnGround(const Vec3& point) {
    return {point.x, 0, point.z};
}

float DirectionOf(float movement) {
    return std::abs(movement) < Stillness ? 0 : std::copysign(1.0f, movement);
}

float TurnTowards(float degrees, float target, float maxStep) {
    // The shift by 180 picks the shorter way round: from 350 to 10 the sum is -160, which wraps to
    // 200 and gives +20 instead of -340. With a step of 2 the result is 352.
    const float shorterArc = Repeat(target - degrees + 180, 360) - 180;
    return Repeat(degrees + Clamp(shorterArc, -maxStep, maxStep), 360);
}

} // namespace

void DroneView::Describe(Fields& fields) {
    fields("propellerGroup", _propellerGroup);
    fields("propellerTrailsGroup", _propellerTrailsGroup);
    fields("propellerRotationAxis", _propellerRotationAxis);
    fields.Required("scanBeam", _scanBeam);
    fields("minDistanceToTarget", _minDistanceToTarget);
}

void DroneView::Initialize(IDroneModel& model, SceneObject& base) {
    _model = &model;
    _base = &base;
    model.Unlocked().Subscribe(this, &DroneView::RefreshTrails);
    // The event tells only of a later purchase, so the present state is applied by hand.
    RefreshTrails();
    Object().SetPosition(base.Position());
    SceneObject& body = Object().Child(0);
    body.SetLocalPosition(body.LocalPosition() + UpAxis * ParkedHeight);
}

void DroneView::OnUpdate(float deltaTime) {
    if (!IsUnlocked()) {
        return;
    }
    // Taken before the flight, since the tilt depends on how far the root moves in this frame.
    const Vec3 previousPosition = Object().Position();
    _timeOfState += deltaTime;
    Fly(deltaTime);
    Hover(Object().Position() - previousPosition, deltaTime);
    TurnPropellers(deltaTime);
    _scanBeam->SetActive(IsScanning());
}

bool DroneView::IsUnlocked() const {
    return _model->IsUnlocked();
}

std::shared_ptr<state::IOffer> DroneView::UnlockOffer() const {
    return _model->UnlockOffer();
}

void DroneView::Fly(float deltaTime) {
    if (_behaviour == DroneBehaviour::Idle && _model->IsSearching()) {
        // Every change of cargo passes through idle, so it costs one update without movement.
        Enter(DroneBehaviour::MoveToTarget);
        return;
    }
    const CargoView* cargoView = ChooseCargoView();
    const bool hasArrived = Approach(cargoView != nullptr ? cargoView->Position() : _base->Position(), deltaTime);
    if (IsScanning()) {
        CheckScan();
    } else if (hasArrived && cargoView != nullptr) {
        Enter(DroneBehaviour::Scanning);
    }
}

const CargoView* DroneView::ChooseCargoView() {
    const CargoList targets = _model->CargoTargets();
    if (_currentCargo) {
        const CargoView* view = FindRestingView(_currentCargo);
        // The current cargo is kept while it is still a target and is not being dragged, even if
        // another now comes first in the list. Losing it during a scan drops the scan without a
        // report.
        if (view != nullptr && std::ranges::count(targets, _currentCargo) > 0) {
            return view;
        }
        SetCurrentCargo(nullptr);
    }
    for (const CargoPtr& cargo : targets) {
        if (const CargoView* view = FindRestingView(cargo)) {
            SetCurrentCargo(cargo);
            return view;
        }
    }
    return nullptr;
}

const CargoView* DroneView::FindRestingView(const CargoPtr& cargo) const {
    const CargoView* view = _cargoViews->FindView(cargo);
    return view != nullptr && !view->IsDragged() ? view : nullptr;
}

bool DroneView::Approach(const Vec3& target, float deltaTime) {
    const Vec3 position = Object().Position();
    const Vec3 goal{target.x, position.y, target.z};
    // Each call stores the target for the next one, so this must run once per update. Cargo that
    // still moves is followed, but never counts as reached.
    const bool isTargetStill = glm::length(OnGround(target - std::exchange(_previousTarget, target))) < Stillness;
    if (isTargetStill && glm::distance(position, goal) < _minDistanceToTarget) {
        return true;
    }
    Object().SetPosition(MoveTowards(position, goal, _model->MovingSpeed() * deltaTime));
    return false;
}

void DroneView::CheckScan() {
    if (_timeOfState > _model->ScanningTime()) {
        // Copied because the next line clears the member. The drone is already idle when the
        // subscribers hear of the scan.
        const CargoPtr scanned = _currentCargo;
        SetCurrentCargo(nullptr);
        ScanCompleted.Raise(scanned);
    }
}

void DroneView::SetCurrentCargo(CargoPtr cargo) {
    _currentCargo = std::move(cargo);
    Enter(DroneBehaviour::Idle);
}

void DroneView::Enter(DroneBehaviour behaviour) {
    _behaviour = behaviour;
    _timeOfState = 0;
}

void DroneView::Hover(const Vec3& movement, float deltaTime) {
    const bool hasMoved = glm::length(movement) >= Stillness;
    // The body leans along its movement: a move along +x gives no pitch, a heading of 90 and a
    // roll of -15. At rest all three angles return to zero.
    const Vec3 wantedTilt{MaxInclineAngle * DirectionOf(movement.z),
                          hasMoved ? glm::degrees(std::atan2(movement.x, movement.z)) : 0,
                          -MaxInclineAngle * DirectionOf(movement.x)};
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        _tilt[axis] = TurnTowards(_tilt[axis], wantedTilt[axis], TiltDegreesPerSecond * deltaTime);
    }
    // The bobbing runs on real time, so a boosted frame time does not speed it up.
    const float height = FlightHeight + MaxDeflectionDistance * std::sin(LiftingFrequency * Time::RealSeconds());
    SceneObject& body = Object().Child(0);
    body.SetEulerAngles(_tilt);
    // The height is set outright, which replaces the parked offset from the first update in
    // flight.
    body.SetPosition(OnGround(body.Position()) + UpAxis * height);
}

void DroneView::TurnPropellers(float deltaTime) {
    const float degrees = PropellerDegreesPerSecond * deltaTime;
    for (const Handle<SceneObject>& trail : _propellerTrailsGroup) {
        trail->Rotate(UpAxis, degrees);
    }
    for (const Handle<SceneObject>& propeller : _propellerGroup) {
        propeller->Rotate(_propellerRotationAxis, degrees);
    }
}

void DroneView::RefreshTrails() {
    for (const Handle<SceneObject>& trail : _propellerTrailsGroup) {
        trail->SetActive(IsUnlocked());
    }
}

} // namespace quayvale::cargo
