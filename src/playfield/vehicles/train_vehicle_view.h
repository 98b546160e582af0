#pragma once

#include "cargo/core/cargo_signals.h"
#include "engine/animation/curve.h"
#include "playfield/interaction/cargo_receiver_view.h"
#include "playfield/vehicles/vehicle_view.h"
#include "shell/gui/view_registry.h"

namespace quayvale::inline engine {
class BoxCollider;
} // namespace quayvale::inline engine

namespace quayvale::cargo {
class ICargoViewConfigurationProvider;
} // namespace quayvale::cargo

namespace quayvale::economy {
class ICompanyViewConfigurationProvider;
} // namespace quayvale::economy

namespace quayvale::playfield {

class ITrainVehicleModel;

/// A train in the scene, and the target for cargo that is dropped on it. The engine stands at the view's origin, in its
/// company's livery once it earns reputation, and the wagons follow along +z in the colour of the cargo they take.
class TrainVehicleView final : public VehicleView, public ICargoReceiverView {
public:
    using Interfaces = shell::ViewInterfaces<ICargoReceiverView, IInteractable, economy::IUpgradableEntityView,
                                             state::ICurrencyLoadEntityView>;

    void Describe(Fields& fields) override;
    void Initialize(ITrainVehicleModel& model, VehicleSlotView& trackView);

    ITrainVehicleModel& Model() const { return *_model; }
    Vec3 CabinTopOverlayWorldSpacePosition() const { return _cabinTopPoint->Position(); }
    /// Over the last wagon.
    Vec3 ReputationParticlesPosition() const;
    /// The coins that its departure will pay.
    std::int64_t GetCurrencyLoad() const override;

    /// The player hits a particular wagon if the cargo is close to it. Otherwise the train chooses.
    cargo::ICargoReceiver* GetReceiver(const cargo::CargoView& cargoView, state::DragType dragType) override;
    bool CanReceiveCargo(const cargo::CargoView& cargoView, state::DragType dragType) override;
    /// If no wagon takes the cargo any more, the answer given last: a crane may be on its way there.
    Vec3 GetPosition(const cargo::CargoPtr& cargo) override;

private:
    void OnFrame() override;

    int WagonCount() const;
    bool Accepts(int wagon, const cargo::CargoPtr& cargo) const;
    void ShowWagons();
    void ShowCompany();
    void Drive();
    void OnCargoRefused(const cargo::CargoPtr& cargo, cargo::ICargoReceiver* receiver);
    void Shake();

    Inject<economy::ICompanyViewConfigurationProvider> _companyLooks{this};
    Inject<cargo::ICargoViewConfigurationProvider> _cargoLooks{this};
    Inject<cargo::CargoReceiveFailedSignal> _cargoRefused{this};

    AnimationCurve _arriveMotion;
    AnimationCurve _departMotion;
    std::vector<Handle<SceneObject>> _trolleys;
    std::vector<Handle<SceneObject>> _cargoPlaces;
    Handle<SceneObject> _engine;
    Handle<SceneObject> _cabinTopPoint;

    ITrainVehicleModel* _model = nullptr;
    Handle<SceneObject> _companyModel;
    std::optional<bool> _isCompanySignShown;
    Handle<BoxCollider> _collider;
    int _wagonsInCollider = 0;
    std::optional<Vec3> _lastDropPosition;

    std::vector<Vec3> _wagonRestPositions;
    int _shakenWagon = 0;
    float _shake = 0;
};

} // namespace quayvale::playfield
