/*
 * Runs the jobs of a group's cranes in the scene. Each frame it checks the job a crane has, or
 * looks for one, and then moves the view. The view reports back through events: above the target
 * the hook either goes down or lets the cargo go, reaching the cargo starts an automatic drag, and
 * the request for a new target sends the crane on to the receiver. A job ends in `SetCraneIdle`,
 * whether it was completed or given up, and the next frame or the same one may start another.
 */
#include "cargo/cranes/crane_mediator.h"

#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/core/view_pairing.h"
#include "cargo/cranes/crane.h"
#include "cargo/cranes/crane_configuration.h"
#include "cargo/cranes/crane_targeting.h"
#include "cargo/cranes/crane_view.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor.h"
#include "cargo/production/producing_platform.h"
#include "engine/assets/registry.h"
#include "playfield/interaction/cargo_receiver_view.h"
#include "state/model/enumerations.h"

namespace quayvale::cargo {
namespace {

using state::DragType;

/// A receiver that is nearer than this to where the cargo was picked up is not worth the trip.
constexpr float ShortestCarry = 0.1f;

const ComponentType<CraneMediator> craneMediatorType;

// Drops the height, so that positions are compared only across the ground.
Vec3 OnGround(const Vec3& point) {
    return {point.x, 0, point.z};
}

Vec3 ReceiverPosition(const CraneData& crane) {
    return crane.ReceiverView->GetPosition(crane.CargoModel);
}

// Read from the drag state of the cargo's view, so it turns false by itself when the player takes
// the cargo over.
bool IsCarrying(const CraneData& crane) {
    return crane.CargoView && crane.CargoView->IsDraggedBy(DragType::Automatic);
}

} // namespace

void CraneMediator::Describe(Fields& fields) {
    fields.Required("views", _views);
}

void CraneMediator::Initialize(ICraneController& controller) {
    _controller = &controller;
    controller.Holder().CargoSetChanged().Subscribe(this, &CraneMediator::UpdateCargoTargets);
    const auto models = controller.Models();
    // Surplus views must go before the loop, which indexes the models by view. If there are fewer
    // views than models, the last models get no entry in `_cranes` and do no jobs.
    DropViewsWithoutModel(_views, models.size(), "CraneMediator");
    for (std::size_t index = 0; index < _views.size(); ++index) {
        Attach(*_views[index], *models[index]);
    }
}

void CraneMediator::OnUpdate(float deltaTime) {
    for (CraneData& crane : _cranes) {
        if (!crane.CraneModel->IsUnlock() || !crane.CraneModel->IsEnabled()) {
            continue;
        }
        if (crane.CargoModel) {
            FollowJob(crane);
        }
        // Tested again and not as an else, because `FollowJob` may just have dropped the job. The
        // crane can then start a new one in the same frame.
        if (!crane.CargoModel) {
            StartJob(crane);
        }
        crane.View->OnUpdate(deltaTime);
        // After the view's update, so that the cargo hangs from where the hook is now and not a
        // frame behind.
        if (IsCarrying(crane)) {
            crane.CargoView->SetDragPosition(crane.View->DragPosition());
        }
    }
}

void CraneMediator::Attach(CraneView& view, ICraneModel& model) {
    // The handlers keep the index and not a reference, because later calls of `push_back` may move
    // the elements of `_cranes`.
    const std::size_t index = _cranes.size();
    _cranes.push_back({&model, &view});
    view.Initialize(model);
    view.SetIdle();
    view.ArrowAtTarget().Subscribe(this, [this, index](const Vec3& at) { CheckShouldHookMoving(_cranes[index], at); });
    view.TargetReached().Subscribe(this, [this, index] { PickUp(_cranes[index]); });
    view.RequestNewTargetPosition().Subscribe(
        this, [this, index](const Vec3& from) { GetNewTargetPosition(_cranes[index], from); });
    view.CraneInteracted().Subscribe(this, [this, index] { HandleGroupInteracted(_cranes[index]); });
    if (model.IsEnabled()) {
        _viewRegistry->Register(&view);
    }
}

void CraneMediator::StartJob(CraneData& crane) {
    const std::optional<CraneTarget> target = GetCargoTarget(crane);
    CargoView* cargoView = target ? _cargoViews->FindView(target->Cargo) : nullptr;
    // Cargo that is already being dragged, by the player or by a crane, is left alone. Up to here
    // the crane is unchanged, so any early return leaves it idle to try again on the next frame.
    if (cargoView == nullptr || cargoView->IsDragged()) {
        return;
    }
    playfield::ICargoReceiverView* receiverView = FindReceiverView(*cargoView, target->Receiver);
    if (receiverView == nullptr) {
        return;
    }
    crane.CargoModel = target->Cargo;
    crane.CargoView = cargoView;
    crane.Receiver = target->Receiver;
    crane.ReceiverView = receiverView;
    crane.IsMovingToReceiver = false;
    crane.View->SetNewJob(cargoView->Position());
}

void CraneMediator::FollowJob(CraneData& crane) {
    // The job is over if either view is gone or the player has grabbed the cargo. `SetCraneIdle`
    // ends only an automatic drag, so the player's goes on.
    if (!crane.CargoView || !crane.ReceiverView || crane.CargoView->IsDraggedBy(DragType::Manual)) {
        SetCraneIdle(crane);
        return;
    }
    if (!crane.Receiver->CanReceiveCargo(crane.CargoModel, DragType::Automatic)) {
        // An empty crane gives up as soon as the receiver refuses. A loaded one keeps its load and
        // its last target until the receiver accepts again, unless its configuration tells it to
        // let go.
        if (!IsCarrying(crane) || crane.CraneModel->Configuration().IsUpdatingReceivability) {
            SetCraneIdle(crane);
        }
        return;
    }
    // The target is refreshed each frame, since cargo and receiver may move, but not while the
    // hook is in `PutUpHook`.
    if (crane.View->HookBehaviour() != HookMovingBehaviour::PutUpHook) {
        crane.View->SetTargetPositionWorld(crane.IsMovingToReceiver ? ReceiverPosition(crane)
                                                                    : crane.CargoView->Position());
    }
}

std::optional<CraneTarget> CraneMediator::GetCargoTarget(const CraneData& crane) const {
    const ICargoHolder& holder = _controller->Holder();
    if (!holder.CanReleaseCargo(DragType::Automatic)) {
        return std::nullopt;
    }
    const CraneType type = crane.CraneModel->CraneType();
    // Container cranes have fixed routes and skip the targeting objects, which choose among all
    // the releasable cargo and receivers.
    if (type == CraneType::LogisticsContainerCrane) {
        return GetContainerTarget(crane);
    }
    const CraneTargeting* targeting = _defaultTargeting.Get();
    if (type == CraneType::LogisticsBoxCrane) {
        targeting = _boxTargeting.Get();
    }
    return targeting->TryFindCargoTarget(_cranes, holder.GetReleasebleCargo(DragType::Automatic),
                                         _controller->Receivers());
}

/// The first crane carries from the first platform to the conveyor's first slot, and the second between the last two.
std::optional<CraneTarget> CraneMediator::GetContainerTarget(const CraneData& crane) const {
    const std::vector<ICargoReceiver*> receivers = _controller->Receivers();
    const auto* platforms = dynamic_cast<const IProducingPlatformController*>(&_controller->Holder());
    const auto* conveyor = receivers.empty() ? nullptr : dynamic_cast<ICargoTransferConveyorModel*>(receivers.front());
    // The crane's place is its distance from the start of `_cranes`, so the argument must be an
    // element of that vector and not a copy.
    const auto place = &crane - _cranes.data();
    if (platforms == nullptr || platforms->Models().empty() || conveyor == nullptr || conveyor->CargoSlots().empty() ||
        place > 1) {
        return std::nullopt;
    }
    const CargoPtr& container = (place == 0 ? platforms->Models().front() : platforms->Models().back())->Container();
    ICargoReceiver* slot = place == 0 ? conveyor->CargoSlots().front() : conveyor->CargoSlots().back();
    if (container == nullptr || container->CargoType() == UnassignedContainerType ||
        !slot->CanReceiveCargo(container, DragType::Automatic)) {
        return std::nullopt;
    }
    return CraneTarget{container, slot};
}

playfield::ICargoReceiverView* CraneMediator::FindReceiverView(const CargoView& cargoView,
                                                               const ICargoReceiver* receiver) const {
    for (playfield::ICargoReceiverView* view : _viewRegistry->GetViews<playfield::ICargoReceiverView>()) {
        // Views are asked which receiver they would offer this cargo, and the first that names the
        // very same object is taken.
        if (view->GetReceiver(cargoView, DragType::Automatic) == receiver) {
            return view;
        }
    }
    return nullptr;
}

/// A box crane that is still on its way takes whichever crate of its type is now the first to be served.
void CraneMediator::UpdateCargoTargets() {
    for (CraneData& crane : _cranes) {
        // The crate can be swapped only while the hook is idle and empty. Once it is at work on a
        // crate, or the crane is heading for the receiver, the job stays as it is.
        const bool isOnItsWay = crane.CargoModel && !crane.IsMovingToReceiver && !IsCarrying(crane) &&
                                crane.View->HookBehaviour() == HookMovingBehaviour::Idle;
        if (crane.CraneModel->CraneType() != CraneType::LogisticsBoxCrane || !isOnItsWay) {
            continue;
        }
        const CargoList candidates = _controller->Holder().GetReleasebleCargo(DragType::Automatic);
        // Only crates of the same type are considered, because the receiver chosen for the job is
        // kept.
        const auto first = std::ranges::find(candidates, crane.CargoModel->CargoType(), &ICargoModel::CargoType);
        if (first == candidates.end()) {
            continue;
        }
        if (*first == crane.CargoModel) {
            return;
        }
        // If the new crate has no view yet, the crane stays with its old one.
        if (CargoView* view = _cargoViews->FindView(*first)) {
            crane.CargoModel = *first;
            crane.CargoView = view;
            crane.View->SetNewJob(view->Position());
        }
    }
}

/// Over the receiver the hook does not go down: the cargo is let go from where it hangs.
void CraneMediator::CheckShouldHookMoving(CraneData& crane, const Vec3& target) {
    // Over the cargo to be picked up the positions differ, so this returns and does not interfere
    // with the hook.
    if (!crane.CargoModel || !NearlyEqual(OnGround(target), OnGround(ReceiverPosition(crane)))) {
        return;
    }
    // Copied first, because `SetCraneIdle` clears both fields. It also ends the drag, so the cargo
    // is no longer held by the crane when the transfer is dispatched.
    const CargoPtr cargo = crane.CargoModel;
    ICargoReceiver* receiver = crane.Receiver;
    SetCraneIdle(crane);
    _attemptTransfer->Dispatch(cargo, receiver, DragType::Automatic);
}

void CraneMediator::PickUp(CraneData& crane) {
    if (crane.CargoView) {
        // Placed at the hook before the drag starts, so that it does not begin from an outdated
        // drag position.
        crane.CargoView->SetDragPosition(crane.View->DragPosition());
        crane.CargoView->OnDragStarted(DragType::Automatic);
    }
}

void CraneMediator::GetNewTargetPosition(CraneData& crane, const Vec3& previousTarget) {
    if (!crane.CargoModel) {
        return;
    }
    const Vec3 receiver = ReceiverPosition(crane);
    // With cargo at (2, 0, 3) and a receiver at (2.03, 5, 3.04), the distance over the ground is
    // 0.05, so the job is dropped despite the difference in height.
    if (glm::distance(OnGround(receiver), OnGround(previousTarget)) <= ShortestCarry) {
        SetCraneIdle(crane);
        return;
    }
    // From here on `FollowJob` aims at the receiver, and `UpdateCargoTargets` no longer swaps the
    // crate.
    crane.IsMovingToReceiver = true;
    crane.View->SetNewJob(receiver);
}

void CraneMediator::SetCraneIdle(CraneData& crane) {
    // The drag has to end before `CargoView` is cleared, or the cargo would stay in its dragged
    // state. `ReceiverView` and `IsMovingToReceiver` keep their old values until `StartJob`
    // overwrites them.
    if (IsCarrying(crane)) {
        crane.CargoView->OnDragEnded();
    }
    crane.CargoModel = nullptr;
    crane.CargoView = nullptr;
    crane.Receiver = nullptr;
    crane.View->SetIdle();
}

void CraneMediator::HandleGroupInteracted(CraneData& tapped) {
    if (!tapped.CraneModel->IsUnlock()) {
        return;
    }
    // Holds the bought cranes in the order of their views. The tapped one is among them, since it
    // has passed the same test.
    std::vector<economy::IUpgradableEntity*> group;
    for (const CraneData& crane : _cranes) {
        if (crane.CraneModel->IsUnlock()) {
            group.push_back(&crane.CraneModel->UpgradableData());
        }
    }
    _groupInteracted->Dispatch(&tapped.CraneModel->UpgradableData(), std::move(group));
}

} // namespace quayvale::cargo
