/*
 * Keeps the two sets of scene objects of a gate in step with its unlocked flag, puts the gate in
 * the view registry on creation and tells whether a graph node belongs to it.
 */
#include "cargo/conveyors/provider_conveyor_view.h"

#include "cargo/core/cargo_graph.h"
#include "engine/assets/registry.h"
#include "shell/gui/view_registry.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

const ComponentType<CargoProviderConveyorView> cargoProviderConveyorViewType;

} // namespace

void CargoProviderConveyorView::Describe(Fields& fields) {
    fields("lockedObjects", _lockedObjects);
    fields("unlockedObjects", _unlockedObjects);
    fields.Required("cargoSpawnPosition", _cargoSpawnPosition);
    fields.Required("cargoGraphNode", _cargoGraphNode);
}

void CargoProviderConveyorView::SetIsUnlocked(bool isUnlocked) {
    _isUnlocked = isUnlocked;
    // Nothing here applies the initial locked state, so the objects keep their scene state until
    // the first call.
    for (const auto& object : _lockedObjects) {
        object->SetActive(!isUnlocked);
    }
    for (const auto& object : _unlockedObjects) {
        object->SetActive(isUnlocked);
    }
}

bool CargoProviderConveyorView::Owns(const CargoGraphNode& point) const {
    // Compares addresses, so an equal copy of a node does not count.
    return std::ranges::any_of(_cargoGraphNode, [&](const auto& node) { return node == &point; });
}

void CargoProviderConveyorView::OnCreated() {
    _viewRegistry->Register(this);
}

} // namespace quayvale::cargo
