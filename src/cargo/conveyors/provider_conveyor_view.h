#pragma once

#include "framework/mvc/view.h"

namespace quayvale::shell {
class IViewRegistry;
} // namespace quayvale::shell

namespace quayvale::cargo {

class CargoGraphNode;

/// One gate of a station's belt: a building site until the belt's level opens it. It is in the view registry.
class CargoProviderConveyorView final : public View {
public:
    void Describe(Fields& fields) override;

    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool isUnlocked);
    bool Owns(const CargoGraphNode& point) const;
    /// Where cargo that enters through this gate is first shown.
    Vec3 CargoSpawnPosition() const { return _cargoSpawnPosition->Position(); }

private:
    void OnCreated() override;

    Inject<shell::IViewRegistry> _viewRegistry{this};

    std::vector<Handle<SceneObject>> _lockedObjects;
    std::vector<Handle<SceneObject>> _unlockedObjects;
    Handle<SceneObject> _cargoSpawnPosition;
    std::vector<Handle<CargoGraphNode>> _cargoGraphNode;
    bool _isUnlocked = false;
};

} // namespace quayvale::cargo
