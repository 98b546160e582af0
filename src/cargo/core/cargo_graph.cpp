/*
 * Walks a belt's points from a given start back through the points that feed them. The searches
 * and GetNodes recurse over PreviousNodes in the same order, and rely on the points forming a tree
 * without cycles to come to an end. Attaching cargo to a point raises its event, which Initialize
 * relays through the graph's own.
 */
#include "cargo/core/cargo_graph.h"

#include "engine/assets/registry.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

const ComponentType<CargoGraphNode> cargoGraphNodeType;
const ComponentType<CargoGraph> cargoGraphType;

} // namespace

void CargoGraphNode::Describe(Fields& fields) {
    fields("isConnectedWithModel", _isConnectedWithModel);
    fields("previousNodes", _previousNodes);
    fields("eulerYRotation", _eulerYRotation);
}

void CargoGraphNode::AttachCargoModel(CargoPtr cargo) {
    // Stored before the event is raised, so subscribers find the cargo on the point.
    _cargo = std::move(cargo);
    _cargoAttached.Raise(this);
}

void CargoGraph::Describe(Fields& fields) {
    fields.Required("rootNode", _rootNode);
    fields.Required("nodes", _nodes);
}

void CargoGraph::Initialize() {
    for (const auto& node : _nodes) {
        node->CargoAttached().Subscribe(this, [this](CargoGraphNode* point) { _cargoAttachedToNode.Raise(point); });
    }
}

CargoGraphNode* CargoGraph::FindRequiredNode(const Requirement& requirement, CargoGraphNode& start) {
    if (requirement && requirement(start)) {
        return &start;
    }
    // A whole branch comes before the next: with the root fed by A and B, and A by C, the order is
    // root, A, C, B. An empty requirement matches nothing.
    for (const auto& previous : start.PreviousNodes()) {
        if (CargoGraphNode* found = FindRequiredNode(requirement, *previous)) {
            return found;
        }
    }
    return nullptr;
}

CargoGraphNode* CargoGraph::FindNodeWithCargo(const CargoPtr& cargo, CargoGraphNode& start) {
    // A null cargo finds the first empty point.
    return FindRequiredNode([&](const CargoGraphNode& node) { return node.AttachedCargoModel() == cargo; }, start);
}

std::vector<CargoGraphNode*> CargoGraph::GetNodes(bool connectedWithModel, CargoGraphNode& start) {
    std::vector<CargoGraphNode*> nodes;
    if (start.IsConnectedWithModel() == connectedWithModel) {
        nodes.push_back(&start);
    }
    for (const auto& previous : start.PreviousNodes()) {
        std::ranges::copy(GetNodes(connectedWithModel, *previous), std::back_inserter(nodes));
    }
    return nodes;
}

} // namespace quayvale::cargo
