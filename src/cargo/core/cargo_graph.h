#pragma once

#include "cargo/core/cargo_fwd.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace quayvale::cargo {

/// A point of a belt, with room for one piece of cargo.
class CargoGraphNode final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The points that feed this one.
    std::span<const Handle<CargoGraphNode>> PreviousNodes() const { return _previousNodes; }
    /// Whether it is a gate, which the belt's model keeps count of.
    bool IsConnectedWithModel() const { return _isConnectedWithModel; }
    Vec3 Position() const { return Object().Position(); }
    Vec3 EulerRotation() const { return {0, _eulerYRotation, 0}; }

    const CargoPtr& AttachedCargoModel() const { return _cargo; }
    bool IsEmpty() const { return _cargo == nullptr; }
    void AttachCargoModel(CargoPtr cargo);
    CargoPtr RemoveModel() { return std::exchange(_cargo, nullptr); }
    Event<CargoGraphNode*>& CargoAttached() { return _cargoAttached; }

private:
    bool _isConnectedWithModel = false;
    std::vector<Handle<CargoGraphNode>> _previousNodes;
    float _eulerYRotation = 0;

    CargoPtr _cargo;
    Event<CargoGraphNode*> _cargoAttached;
};

/// The points of a belt: a tree whose root is the output end. Its searches go depth first, each point before those that
/// feed it.
class CargoGraph final : public Component {
public:
    using Requirement = std::function<bool(const CargoGraphNode&)>;

    void Describe(Fields& fields) override;
    /// Starts passing on the events of its points.
    void Initialize();

    CargoGraphNode& RootNode() const { return *_rootNode; }
    int NodeCount() const { return static_cast<int>(_nodes.size()); }
    Event<CargoGraphNode*>& CargoAttachedToNode() { return _cargoAttachedToNode; }

    static CargoGraphNode* FindRequiredNode(const Requirement& requirement, CargoGraphNode& start);
    static CargoGraphNode* FindNodeWithCargo(const CargoPtr& cargo, CargoGraphNode& start);
    /// The gates, or the other points.
    static std::vector<CargoGraphNode*> GetNodes(bool connectedWithModel, CargoGraphNode& start);

private:
    Handle<CargoGraphNode> _rootNode;
    std::vector<Handle<CargoGraphNode>> _nodes;
    Event<CargoGraphNode*> _cargoAttachedToNode;
};

} // namespace quayvale::cargo
