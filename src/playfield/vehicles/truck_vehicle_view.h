#pragma once

#include "cargo/core/cargo_fwd.h"
#include "engine/animation/curve.h"
#include "playfield/vehicles/inbound_vehicle_view.h"
#include "playfield/vehicles/vehicle_view.h"
#include "shell/gui/view_registry.h"

namespace quayvale::playfield {

/// A truck or ship in the scene. It comes and goes along its slot's arrival path without ever turning round, and shows
/// the engine of its level and the load bed of its capacity.
class TruckVehicleView final : public VehicleView, public IInboundVehicleView {
public:
    using Interfaces = shell::ViewInterfaces<IInboundVehicleView, IInteractable, economy::IUpgradableEntityView,
                                             state::ICurrencyLoadEntityView>;

    void Describe(Fields& fields) override;
    void Initialize(IInboundVehicleModel& model, VehicleSlotView& slotView);
    void OnUpdate();

    IInboundVehicleModel& Model() const override { return *_model; }
    std::int64_t GetCurrencyLoad() const override;

private:
    /// The look of one capacity.
    struct TrolleySet {
        void Describe(Fields& fields);

        /// The share of the path by which the vehicle stops short.
        float pathOffset = 0;
        std::vector<Handle<SceneObject>> cargoSpots;
        std::vector<Handle<SceneObject>> trolleys;
    };

    void ShowLevel();
    void ChooseTrolleySet();
    void Paint(const Color& color);
    void Drive();
    float PathProgress();
    void AssignCargoSpots();

    AnimationCurve _acceleration;
    std::vector<Handle<SceneObject>> _engines;
    /// By capacity, from 1.
    std::vector<TrolleySet> _trolleySets;
    bool _swayAnimation = false;

    IInboundVehicleModel* _model = nullptr;
    const TrolleySet* _trolleySet = nullptr;
    /// What stands on each spot of the trolley set. A piece keeps its spot until it is taken.
    cargo::CargoList _cargoOnSpots;
    float _swayPhase = 0;
    bool _hasReportedCapacity = false;

    // A vehicle that is emptied on its way in rolls on a little, and leaves from where it comes to rest.
    float _arrivalProgress = 0;
    float _arrivalTimeLeft = 0;
    float _turningPoint = 1;
};

} // namespace quayvale::playfield
