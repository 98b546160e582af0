/*
 * Shows a belt's cargo by keeping each piece on a point of a graph and gliding its view from point
 * to point. The controller's OneStepLeft starts MoveCargo, which pulls cargo towards the output
 * end and then puts new cargo on the gates. Each attachment comes back as a graph event that
 * records where the view starts and where it must go, and OnFrame interpolates between the two
 * until the next step. When a piece leaves a gate, a signal tells the controller that it may let
 * in another.
 */
#include "cargo/conveyors/provider_conveyor_mediator.h"

#include "cargo/conveyors/provider_conveyor.h"
#include "cargo/conveyors/provider_conveyor_view.h"
#include "cargo/core/cargo_graph.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "engine/animation/animator.h"
#include "engine/assets/registry.h"
#include "playfield/vehicles/entity_level_model.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

const ComponentType<CargoProviderConveyorMediator> cargoProviderConveyorMediatorType;

std::span<CargoGraphNode* const> LastOf(std::span<CargoGraphNode* const> points, int count) {
    // Of 5 points a count of 2 gives the last two; a count above 5 gives all of them and a
    // negative one none.
    return points.last(Clamp(count, 0, static_cast<int>(points.size())));
}

/// Takes the cargo, if there is any, off the first gate or the first belt point that feeds this point.
CargoPtr TakeFromFeeder(const CargoGraphNode& point, bool isGate) {
    for (const auto& feeder : point.PreviousNodes()) {
        if (feeder->IsConnectedWithModel() == isGate) {
            return feeder->RemoveModel();
        }
    }
    return nullptr;
}

} // namespace

void CargoProviderConveyorMediator::Describe(Fields& fields) {
    fields.Required("views", _views);
    fields.Required("pathViews", _pathViews);
    fields.Required("upgradeArrow", _upgradeArrow);
    fields.Required("cargoGraph", _cargoGraph);
    fields.Required("cargoMovementCurve", _cargoMovementCurve);
    fields.Required("cargoRotatingCurve", _cargoRotatingCurve);
    fields("warningAnimator", _warningAnimator);
}

void CargoProviderConveyorMediator::Initialize(ICargoProviderConveyorController& controller) {
    _controller = &controller;
    controller.CargoRemoved().Subscribe(this, &CargoProviderConveyorMediator::RemoveCargo);
    controller.OneStepLeft().Subscribe(this, &CargoProviderConveyorMediator::MoveCargo);
    _viewRegistry->Register(this);

    // Collected once: the spans of open points refer into these two vectors, which must not change
    // size afterwards.
    _gatePoints = CargoGraph::GetNodes(true, _cargoGraph->RootNode());
    _beltPoints = CargoGraph::GetNodes(false, _cargoGraph->RootNode());
    _cargoGraph->Initialize();
    _cargoGraph->CargoAttachedToNode().Subscribe(this, &CargoProviderConveyorMediator::AttachCargoToNode);
}

void CargoProviderConveyorMediator::Interact() {
    if (IsUnlocked()) {
        economy::IUpgradableEntity* card = &_controller->Model().UpgradableData();
        _groupInteracted->Dispatch(card, {card});
    }
}

bool CargoProviderConveyorMediator::IsUnlocked() const {
    // Before Initialize the belt counts as locked. The two methods below do not check for a
    // controller and need Initialize to have run.
    return _controller && _controller->IsUnlocked();
}

bool CargoProviderConveyorMediator::IsLevelMaxed() const {
    return _controller->Model().LevelModel().IsLevelMaxed();
}

std::shared_ptr<state::IOffer> CargoProviderConveyorMediator::UpgradeOffer() const {
    return _controller->Model().UpgradableData().UpgradeOffer();
}

void CargoProviderConveyorMediator::OnFrame() {
    if (!_controller) {
        return;
    }
    const ICargoProviderConveyorModel& model = _controller->Model();
    ShowWarning(model.IsCargoIssueAppears());
    // Capacity includes the gates, so with Capacity 10 and 3 gates there are 7 sections of belt to
    // show.
    ShowLevel(model.UnlockedGates(), model.Capacity() - model.UnlockedGates());

    // Buffered cargo may have a view already but has no place on the belt, so its view is kept at
    // the parking position.
    for (const CargoPtr& cargo : _controller->CargoInBuffer()) {
        if (CargoView* view = _cargoViews->FindView(cargo)) {
            view->SetPosition(CargoView::ParkingPosition);
        }
    }
    // Must come before the loop, because Animate uses the view without checking it.
    std::erase_if(_cargoPositions, [](const CargoViewData& motion) { return !motion.View; });
    for (CargoViewData& motion : _cargoPositions) {
        Animate(motion);
    }
}

void CargoProviderConveyorMediator::ShowWarning(bool isShown) {
    // The flag starts as true, so the first frame of a belt that is not full still writes false to
    // the animator.
    if (std::exchange(_isBlinkWarningEnabled, isShown) != isShown && _warningAnimator) {
        _warningAnimator->SetBool("BlinkWarnSign", isShown);
    }
}

void CargoProviderConveyorMediator::ShowLevel(int gates, int sections) {
    const std::pair level{gates, sections};
    // The work is done only when the level changes. The initial pair of -1 and -1 matches no real
    // level, so the first frame opens the points.
    if (std::exchange(_shownLevel, level) == level) {
        return;
    }
    for (int index = 0; index < std::ssize(_views); ++index) {
        _views[index]->SetIsUnlocked(index < gates);
    }
    for (int index = 0; index < std::ssize(_pathViews); ++index) {
        _pathViews[index]->SetActive(index < sections);
    }
    _openGatePoints = LastOf(_gatePoints, gates);
    _openBeltPoints = LastOf(_beltPoints, sections);
}

void CargoProviderConveyorMediator::Animate(CargoViewData& motion) const {
    // Cargo that had to wait at the last step keeps its time, and so stays where it is.
    motion.AnimationTime = std::max(motion.AnimationTime, _controller->StepTime());
    // The share of the step that has passed: 0.3 seconds into a step of 1.2 gives 0.25, which the
    // curves turn into shares of the way and of the turn.
    const float progress = motion.AnimationTime / _controller->Model().StepDuration();
    const Vec3 position =
        Lerp(motion.PreviousLocalPosition, motion.NextLocalPosition, _cargoMovementCurve.Evaluate(progress));
    motion.View->SetPosition(Object().TransformPoint(position) + CargoView::RideHeight);

    // Cargo that is lifted before it has begun to turn does not turn in the air.
    const float turn = _cargoRotatingCurve.Evaluate(progress);
    // Decided only in the frame in which dragging starts or ends. A piece lifted at turn 0 keeps
    // its rotation until it is dropped, one lifted in mid-turn finishes turning, and dropping
    // always allows rotation again.
    if (std::exchange(motion.IsDragged, motion.View->IsDragged()) != motion.View->IsDragged()) {
        motion.IsAllowedToMove = !motion.IsDragged || turn != 0;
    }
    if (motion.IsAllowedToMove) {
        motion.View->SetEulerRotation(Lerp(motion.PreviousEulerRotation, motion.NextEulerRotation, turn));
    }
}

void CargoProviderConveyorMediator::MoveCargo() {
    // From the output end backwards, so that a place is vacated before the cargo behind it asks for it.
    for (CargoGraphNode* point : _openBeltPoints) {
        if (point->IsEmpty()) {
            PullCargoInto(*point);
        }
    }
    // Comes after the pulls, so that new cargo is shown on its gate for a step instead of being
    // pulled on at once.
    AttachNewCargo();
}

void CargoProviderConveyorMediator::PullCargoInto(CargoGraphNode& point) {
    // A gate goes before the belt: where both feed a point, the piece further back on the belt
    // waits. Only leaving a gate is signalled, since the controller keeps track of gates but not
    // of belt points.
    if (const CargoPtr entering = TakeFromFeeder(point, true)) {
        point.AttachCargoModel(entering);
        _gateFreed->Dispatch(&_controller->Model(), entering);
    } else if (const CargoPtr following = TakeFromFeeder(point, false)) {
        point.AttachCargoModel(following);
    }
}

void CargoProviderConveyorMediator::AttachNewCargo() {
    for (const CargoPtr& cargo : _controller->Cargo()) {
        // Cargo that already stands on a point is skipped. A piece that finds no empty gate point
        // is left as it is and tried again at the next step.
        if (CargoGraph::FindNodeWithCargo(cargo, _cargoGraph->RootNode()) != nullptr) {
            continue;
        }
        // Searched from the back, so the empty gate furthest from the output end in the graph's
        // walk is taken first.
        const auto gate = std::find_if(_openGatePoints.rbegin(), _openGatePoints.rend(),
                                       [](const CargoGraphNode* point) { return point->IsEmpty(); });
        if (gate != _openGatePoints.rend()) {
            (*gate)->AttachCargoModel(cargo);
        }
    }
}

void CargoProviderConveyorMediator::AttachCargoToNode(CargoGraphNode* point) {
    CargoView* view = _cargoViews->FindView(point->AttachedCargoModel());
    if (view == nullptr) {
        return;
    }
    // Each view has one motion, which is rewritten for every move: the old target becomes the new
    // start, and AnimationTime, being left out, returns to 0.
    auto motion = std::ranges::find_if(_cargoPositions, [&](const CargoViewData& it) { return it.View == view; });
    if (motion == _cargoPositions.end()) {
        // A view seen for the first time gets the spawn position as its target, which the rewrite
        // below turns into the start, so its first move leads from there to the point.
        const Vec3 spawnPosition = SpawnPositionOf(*point);
        view->SetEulerRotation(point->EulerRotation());
        view->SetPosition(spawnPosition);
        view->SetIsRotationOnDrop(true);
        motion = _cargoPositions.insert(motion, {.View = view,
                                                 .NextLocalPosition = Object().InverseTransformPoint(spawnPosition),
                                                 .NextEulerRotation = point->EulerRotation()});
    }
    *motion = {.View = view,
               .PreviousLocalPosition = motion->NextLocalPosition,
               .NextLocalPosition = Object().InverseTransformPoint(point->Position()),
               .PreviousEulerRotation = motion->NextEulerRotation,
               .NextEulerRotation = point->EulerRotation(),
               .IsDragged = motion->IsDragged,
               .IsAllowedToMove = motion->IsAllowedToMove};
}

void CargoProviderConveyorMediator::RemoveCargo(const CargoPtr& cargo) {
    // Empties the point so that cargo behind can move up at the next step. No gate signal is
    // needed, as the controller frees the gate itself before it raises this event.
    if (CargoGraphNode* point = CargoGraph::FindNodeWithCargo(cargo, _cargoGraph->RootNode())) {
        point->RemoveModel();
    }
    const CargoView* view = _cargoViews->FindView(cargo);
    // Without this, Animate would go on placing a view whose cargo has left the belt.
    std::erase_if(_cargoPositions, [&](const CargoViewData& motion) { return motion.View == view; });
}

Vec3 CargoProviderConveyorMediator::SpawnPositionOf(const CargoGraphNode& point) const {
    const auto gate = std::ranges::find_if(_views, [&](const auto& view) { return view->Owns(point); });
    // A point that no gate view owns serves as its own spawn position, so the cargo appears there
    // without gliding in.
    return gate != _views.end() ? (*gate)->CargoSpawnPosition() : point.Position();
}

} // namespace quayvale::cargo
