/*
 * Shows the step conveyor and picks the slot for a container that is put down. The mediator gives
 * each view its model, the model's slot events then tie container views to places, and each frame
 * moves those containers along by the model's step time. Drops are judged in the conveyor's local
 * x. AttachTo has to come before the warning is asked for, since IsWarningShown uses the model
 * without a check.
 */
#include "cargo/logistics_centre/cargo_transfer_conveyor_view.h"

#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor.h"
#include "engine/animation/animator.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "state/model/enumerations.h"

namespace quayvale::cargo {
namespace {

using state::DragType;

const ComponentType<CargoTransferConveyorView> cargoTransferConveyorViewType;
const ComponentType<CargoTransferConveyorMediator> cargoTransferConveyorMediatorType;

constexpr float MaxDropDistance = 5;
/// A dropped container may land this far ahead of the finger, and no further.
constexpr double MaxDropLead = 20.0 / 7;
constexpr Vec3 RidingOffset{0, 0.5f, 0};
constexpr Vec3 RidingRotation{0, 90, 0};

} // namespace

void CargoTransferConveyorView::Describe(Fields& fields) {
    fields.Required("slotPositions", _slotPositions);
    fields.Required("cargoMovementCurve", _cargoMovementCurve);
    fields.Required("issueWorldPosition", _issueWorldPosition);
    fields("warningAnimator", _warningAnimator);
}

void CargoTransferConveyorView::AttachTo(ICargoTransferConveyorModel& model) {
    _model = &model;
    const auto slots = model.CargoSlots();
    if (_slotPositions.size() != slots.size() + 1) {
        Log::Error("CargoTransferConveyorView: Model has {} slots, but in view only {} positions.", slots.size(),
                   _slotPositions.size());
    }
    const auto placeAt = [this](std::size_t i) {
        return Object().InverseTransformPoint(_slotPositions[i]->Position());
    };
    // Four slots need five positions, and slot 0 glides from position 0 to position 1. With too
    // few positions, the slots at the exit end are left without view data.
    for (std::size_t i = 0; i < slots.size() && i + 1 < _slotPositions.size(); ++i) {
        _cargoSlots.push_back({slots[i], placeAt(i), placeAt(i + 1), nullptr});
        // The index is captured, not a reference, because later push_back calls may move the
        // elements.
        slots[i]->CargoReceived().Subscribe(
            this, [this, i](const CargoPtr& cargo, DragType) { AttachCargoToSlot(_cargoSlots[i], cargo); });
        slots[i]->CargoRemoved().Subscribe(this, [this, i] { RemoveViewData(_cargoSlots[i]); });
    }
}

ICargoReceiver* CargoTransferConveyorView::GetReceiver(const CargoView& cargoView, DragType dragType) {
    if (_cargoSlots.empty()) {
        return nullptr;
    }
    const float x = LocalXOf(cargoView);
    return (dragType == DragType::Automatic ? NearerEnd(x) : SlotForDrop(x)).Slot;
}

bool CargoTransferConveyorView::CanReceiveCargo(const CargoView& cargoView, DragType dragType) {
    const ICargoReceiver* receiver = GetReceiver(cargoView, dragType);
    return receiver != nullptr && receiver->CanReceiveCargo(cargoView.Model(), dragType);
}

Vec3 CargoTransferConveyorView::GetPosition(const CargoPtr& cargo) {
    const CargoView* cargoView = _cargoViews->FindView(cargo);
    if (cargoView == nullptr || _cargoSlots.empty()) {
        return Object().Position();
    }
    return Object().TransformPoint(NearerEnd(LocalXOf(*cargoView)).LocalPosition);
}

bool CargoTransferConveyorView::IsWarningShown() const {
    return _model->IsIssueExisting();
}

void CargoTransferConveyorView::OnFrame() {
    if (!_model) {
        return;
    }
    if (const bool isJammed = IsWarningShown(); std::exchange(_isBlinking, isJammed) != isJammed && _warningAnimator) {
        _warningAnimator->SetBool("BlinkWarnSign", isJammed);
    }
    for (CargoSlot& slot : _cargoSlots) {
        if (!slot.Container) {
            continue;
        }
        // StepTimeLeft falls to 0 at each step, and taking the larger value keeps a waiting
        // container at its place. With a step of 2 seconds, a container dropped 1.5 seconds into
        // it starts at 0.75 of the way, before the curve, and arrives with the rest.
        slot.AnimationTime = std::max(slot.AnimationTime, _model->StepTimeLeft());
        const float progress =
            _cargoMovementCurve.Evaluate(InverseLerp(0, _model->OneStepDuration(), slot.AnimationTime));
        const Vec3 place = Lerp(slot.PreviousLocalPosition, slot.LocalPosition, progress);
        slot.Container->SetPosition(Object().TransformPoint(place) + RidingOffset);
        slot.Container->SetEulerRotation(RidingRotation);
    }
}

void CargoTransferConveyorView::AttachCargoToSlot(CargoSlot& slot, const CargoPtr& cargo) {
    slot.Container = _cargoViews->FindView(cargo);
    slot.AnimationTime = 0;
    if (slot.Container) {
        slot.Container->SetEulerRotation(RidingRotation);
    }
}

void CargoTransferConveyorView::RemoveViewData(CargoSlot& slot) {
    // Leaving the last slot means leaving the conveyor, so the view is parked. From an earlier
    // slot the container goes straight on to the next, whose CargoReceived takes the view up
    // again.
    if (slot.Container && &slot == &_cargoSlots.back()) {
        slot.Container->SetPosition(CargoView::ParkingPosition);
    }
    slot.Container = nullptr;
}

float CargoTransferConveyorView::LocalXOf(const CargoView& cargoView) const {
    return Object().InverseTransformPoint(cargoView.BodyPosition()).x;
}

const CargoTransferConveyorView::CargoSlot& CargoTransferConveyorView::NearerEnd(float x) const {
    const CargoSlot& first = _cargoSlots.front();
    const CargoSlot& last = _cargoSlots.back();
    // A tie goes to the exit: with ends at 0 and 6, an x of 3 gives the last slot.
    return std::abs(x - first.LocalPosition.x) < std::abs(x - last.LocalPosition.x) ? first : last;
}

// Takes the first free slot in reach, counted from the entry, not the nearest. With slots at 0, 2,
// 4 and 6 and an x of 3, the one at 6 is too far ahead; if 0 is taken and 2 is free, 2 is chosen.
// If 0, 2 and 4 are taken, the result is the slot at 0, so the caller still has to ask whether it
// accepts.
const CargoTransferConveyorView::CargoSlot& CargoTransferConveyorView::SlotForDrop(float x) const {
    std::size_t fallback = 0;
    bool isFallbackFrozen = false;
    for (std::size_t i = 0; i < _cargoSlots.size(); ++i) {
        const CargoSlot& slot = _cargoSlots[i];
        if (slot.LocalPosition.x > x + MaxDropLead) {
            continue;
        }
        if (!isFallbackFrozen) {
            // Moves along while slots are out of reach, and stops at the first taken one in reach.
            // For an x far before the entry it stays 0.
            fallback = i;
        }
        if (std::abs(x - slot.LocalPosition.x) >= MaxDropDistance) {
            continue;
        }
        if (slot.Slot->IsEmpty()) {
            return slot;
        }
        if (i > 0 && i + 1 == _cargoSlots.size()) {
            return _cargoSlots[i - 1];
        }
        isFallbackFrozen = true;
    }
    return _cargoSlots[fallback];
}

void CargoTransferConveyorMediator::Describe(Fields& fields) {
    fields("views", _views);
}

void CargoTransferConveyorMediator::Initialize(ICargoTransferConveyorController& controller) {
    const auto models = controller.Models();
    if (models.size() != _views.size()) {
        Log::Error("CargoTransferConveyorMediator: Controller created {} models, but exists {} views", models.size(),
                   _views.size());
    }
    for (std::size_t i = 0; i < std::min(models.size(), _views.size()); ++i) {
        // The model has to be attached before the view is registered, since the overlay asks
        // registered views for IsWarningShown. If the counts differ, the surplus on either side
        // stays untied.
        _views[i]->AttachTo(*models[i]);
        _viewRegistry->Register(_views[i].Get());
    }
}

} // namespace quayvale::cargo
