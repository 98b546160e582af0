/*
 * Stacks a storage's crates in a grid of slots and keeps their views in place. Attaching a model
 * builds the slots, fills them with the crates present and listens for new ones. Whether a slot is
 * taken is judged by its crate's current holder, so a crate that moves elsewhere frees its slot
 * without any message. The frame update clears such slots and then lets the crates above sink.
 */
#include "cargo/storage/cargo_storage_view.h"

#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/storage/cargo_storage.h"
#include "engine/assets/registry.h"

namespace quayvale::cargo {
namespace {

const ComponentType<CargoStorageView> cargoStorageViewType;

constexpr float BottomLayerHeight = 1;
constexpr float LayerSpacing = 3;

/// The middle of one of `count` equal parts of the range from 0.5 down to -0.5.
float MiddleOfPart(int index, int count) {
    // With 4 parts, index 0 gives (1.5 - 0) / 4 = 0.375 and index 3 gives -0.375. A single part
    // gives 0, the centre.
    return (static_cast<float>(count - 1) / 2 - static_cast<float>(index)) / static_cast<float>(count);
}

} // namespace

void CargoStorageView::Describe(Fields& fields) {
    fields.Required("dimension", _dimension);
}

void CargoStorageView::AttachModel(ICargoStorageModel& model) {
    _model = &model;
    model.CargoReceived().Subscribe(this, &CargoStorageView::AssignCargoModel);
    // Slots have to exist before the crates are handed out below, or these would find no place.
    BuildSlots();
    for (const CargoPtr& cargo : model.Cargo()) {
        AssignCargoModel(cargo);
    }
}

void CargoStorageView::DetachModel() {
    // A model must be attached, as the pointer is used without a check. Unsubscribing stops a
    // hidden look from placing crates that the shown one now handles.
    std::exchange(_model, nullptr)->CargoReceived().Unsubscribe(this, &CargoStorageView::AssignCargoModel);
    _cargoSlots.clear();
}

void CargoStorageView::OnUpdate() {
    UpdateCargoViewPositions();
    ForceCargoDown();
}

CargoView* CargoStorageView::FindNearestCargo(const Vec3& worldPosition) const {
    CargoView* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const CargoSlot& slot : _cargoSlots) {
        if (!HoldsStoredCargo(slot)) {
            continue;
        }
        const float distance = glm::distance(slot.AssignedCargoView->Position(), worldPosition);
        if (distance < nearestDistance) {
            nearest = slot.AssignedCargoView.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

void CargoStorageView::BuildSlots() {
    const int across = Saturate<int>(_dimension.x);
    const int layers = Saturate<int>(_dimension.y);
    const int deep = Saturate<int>(_dimension.z);
    _cargoSlots.clear();
    _slotsInLayer = static_cast<std::size_t>(std::max(across * deep, 0));
    for (int layer = 0; layer < layers; ++layer) {
        const float height = BottomLayerHeight + LayerSpacing * static_cast<float>(layer);
        for (int x = 0; x < across; ++x) {
            for (int z = 0; z < deep; ++z) {
                // The bottom layer is pushed first, so the slot right below index i is i minus the
                // slots in a layer; ForceCargoDown relies on this.
                _cargoSlots.push_back({{MiddleOfPart(x, across), height, MiddleOfPart(z, deep)}, nullptr});
            }
        }
    }
}

void CargoStorageView::AssignCargoModel(const CargoPtr& cargo) {
    // A crate that has left still has its slot while the location is hidden, or until the next frame.
    const auto free =
        std::ranges::find_if(_cargoSlots, [this](const CargoSlot& slot) { return !HoldsStoredCargo(slot); });
    // With no free slot the crate stays in the model but is not placed by this view.
    if (free != _cargoSlots.end()) {
        free->AssignedCargoView = _cargoViews->FindView(cargo);
    }
    UpdateCargoViewPositions();
}

void CargoStorageView::UpdateCargoViewPositions() {
    for (CargoSlot& slot : _cargoSlots) {
        if (HoldsStoredCargo(slot)) {
            slot.AssignedCargoView->SetPosition(Object().TransformPoint(slot.SlotLocalPosition));
            slot.AssignedCargoView->SetRotation(NoRotation);
        } else {
            slot.AssignedCargoView = nullptr;
        }
    }
}

void CargoStorageView::ForceCargoDown() {
    // Going upwards lets a whole column sink by one layer in a single pass, since each move
    // empties the slot for the next crate up. With 4 slots in a layer, slot 4 drops into 0 and
    // then 8 into 4. A gap two layers high takes two frames to close.
    for (std::size_t upper = _slotsInLayer; upper < _cargoSlots.size(); ++upper) {
        Handle<CargoView>& below = _cargoSlots[upper - _slotsInLayer].AssignedCargoView;
        if (!below) {
            std::swap(below, _cargoSlots[upper].AssignedCargoView);
        }
    }
}

bool CargoStorageView::HoldsStoredCargo(const CargoSlot& slot) const {
    return slot.AssignedCargoView && slot.AssignedCargoView->Model()->Holder() == _model;
}

} // namespace quayvale::cargo
