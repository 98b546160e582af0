/*
 * Shows the cards of the assignment context through a text filter. A change of the stock or of the
 * filter rebuilds the shown list from the full one, which itself stays whole.
 */
#include "cargo/drones/drone_assignment_screen.h"

#include "engine/assets/registry.h"

namespace quayvale::cargo {

const ComponentType<DroneAssignmentMV> droneAssignmentType;

void DroneAssignmentMV::Describe(Fields& fields) {
    fields.Required("droneInventoryCollectionRoot", _droneInventoryCollectionRoot);
}

void DroneAssignmentMV::Initialize(const ContextPtr& context) {
    const auto assignment = std::dynamic_pointer_cast<DroneAssignmentContext>(context);
    // The check keeps a context that is passed again from being subscribed to twice.
    if (assignment && assignment != _context) {
        _context = assignment;
        _context->DronesInStock.Changed.Subscribe(this, &DroneAssignmentMV::UpdateDronesInventoryView);
        UpdateDronesInventoryView();
    }
}

void DroneAssignmentMV::Filter(const std::string& text) {
    _filter = text;
    UpdateDronesInventoryView();
    // Scrolls back to the start, since a shorter list might end before the old position.
    _droneInventoryCollectionRoot->SetAnchoredPosition({});
}

void DroneAssignmentMV::UpdateDronesInventoryView() {
    auto cards = _context->DronesInStock.Items();
    std::erase_if(cards, [this](const auto& card) { return !Contains(card->DroneId(), _filter()); });
    ShownDrones.Assign(std::move(cards));
}

} // namespace quayvale::cargo
