#pragma once

#include "cargo/core/cargo_fwd.h"
#include "engine/core/event.h"
#include "framework/mvc/view.h"
#include "location_ui/overlays/unlockable_entity_view.h"
#include "shell/gui/view_registry.h"

namespace quayvale::cargo {

class ICargoViewLookup;
class IDroneModel;

/// A drone in the air. It flies to a piece of cargo, waits for it to come to rest, scans it and reports the scan; with
/// nothing to scan it hovers over its base. Its root moves over the ground, and its first child is the body that flies.
class DroneView final : public View, public location_ui::IUnLockableEntityView {
public:
    using Interfaces = shell::ViewInterfaces<IUnLockableEntityView>;

    void Describe(Fields& fields) override;
    void Initialize(IDroneModel& model, SceneObject& base);
    /// With the boosted frame time.
    void OnUpdate(float deltaTime);

    bool IsScanning() const { return _behaviour == DroneBehaviour::Scanning; }
    Event<CargoPtr> ScanCompleted;

    bool IsUnlocked() const override;
    std::shared_ptr<state::IOffer> UnlockOffer() const override;
    Vec3 UnlockOverlayWorldSpacePosition() const override { return _base->Position(); }

private:
    enum class DroneBehaviour { Idle, MoveToTarget, Scanning };

    void Fly(float deltaTime);
    const CargoView* ChooseCargoView();
    const CargoView* FindRestingView(const CargoPtr& cargo) const;
    /// Answers whether it hangs over a target that is not moving.
    bool Approach(const Vec3& target, float deltaTime);
    void CheckScan();
    void SetCurrentCargo(CargoPtr cargo);
    void Enter(DroneBehaviour behaviour);
    void Hover(const Vec3& movement, float deltaTime);
    void TurnPropellers(float deltaTime);
    void RefreshTrails();

    Inject<ICargoViewLookup> _cargoViews{this};

    std::vector<Handle<SceneObject>> _propellerGroup;
    std::vector<Handle<SceneObject>> _propellerTrailsGroup;
    Vec3 _propellerRotationAxis = UpAxis;
    Handle<SceneObject> _scanBeam;
    float _minDistanceToTarget = 0.1f;

    Handle<IDroneModel> _model;
    Handle<SceneObject> _base;
    DroneBehaviour _behaviour = DroneBehaviour::Idle;
    float _timeOfState = 0;
    CargoPtr _currentCargo;
    Vec3 _previousTarget{};
    Vec3 _tilt{};
};

} // namespace quayvale::cargo
