#pragma once

#include "engine/animation/curve.h"
#include "framework/mvc/view.h"
#include "location_ui/overlays/unlockable_entity_view.h"
#include "playfield/interaction/cargo_receiver_view.h"
#include "shell/gui/view_registry.h"

namespace quayvale::inline engine {
class MeshRenderer;
}

namespace quayvale::cargo {

class CargoEmblem;
class ICargoViewConfigurationProvider;
class ICargoViewLookup;
class IProducingPlatformController;
class IProducingPlatformModel;

/// A producing platform on the playfield. Its slots show the colour and emblem of the crates that they wait for. When
/// all have come, the crates hop into the container one by one, and the container rocks until it is taken.
class ProducingPlatformView final : public View,
                                    public playfield::ICargoReceiverView,
                                    public location_ui::IUnLockableEntityView {
public:
    using Interfaces = shell::ViewInterfaces<ICargoReceiverView, IUnLockableEntityView>;

    void Describe(Fields& fields) override;
    void AttachModel(IProducingPlatformModel& model);
    IProducingPlatformModel& Model() const { return *_model; }

    /// The slot that a crate of this type would fill now, if there is one.
    SceneObject* GetPlatformOfType(std::string_view cargoType) const;

    ICargoReceiver* GetReceiver(const CargoView& cargoView, state::DragType dragType) override;
    bool CanReceiveCargo(const CargoView& cargoView, state::DragType dragType) override;
    /// The container's place, for a crate that no slot takes.
    Vec3 GetPosition(const CargoPtr& cargo) override;

    bool IsUnlocked() const override;
    std::shared_ptr<state::IOffer> UnlockOffer() const override;
    Vec3 UnlockOverlayWorldSpacePosition() const override { return _unlockButtonPosition->Position(); }

private:
    struct CargoAnimationData {
        Handle<CargoView> View;
        Vec3 StartPosition{};
        Vec3 BodyStartLocalScale{1};
    };

    void OnFrame() override;
    void UpdateSlots(float deltaTime);
    void PlaceCrates();
    void StartCrateAnimation();
    void UpdateCrateAnimation(float deltaTime);
    void UpdateContainerAnimation(CargoView& container, float deltaTime);
    bool IsCratesAnimating() const { return _landedCrates < _flights.size(); }

    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<ICargoViewLookup> _cargoViews{this};
    Inject<ICargoViewConfigurationProvider> _cargoLooks{this};

    std::vector<Handle<MeshRenderer>> _receivingPlatforms;
    Handle<SceneObject> _containerPosition;
    Handle<SceneObject> _unlockButtonPosition;
    Color _receivingPlatformsDefaultColor;
    Vec3 _crateOffset{0, 1.25f, 0};
    Vec3 _containerOffset{0, 1, 0};
    float _cargoAnimationTimeOffset = 0.5f;
    AnimationCurve _cargoMovementY;
    AnimationCurve _cargoBodyScaleAnimation;
    AnimationCurve _containerAnimation;

    Handle<IProducingPlatformModel> _model;
    std::vector<Handle<CargoEmblem>> _emblems;
    std::vector<CargoAnimationData> _flights;
    std::size_t _landedCrates = 0;
    // Both count up from below zero, which is the wait before they begin.
    float _crateAnimationTime = 0;
    float _containerAnimationTime = 0;
};

/// Ties a centre's producing platforms to their views.
class ProducingPlatformMediator final : public View {
public:
    void Describe(Fields& fields) override;
    void Initialize(IProducingPlatformController& controller);

private:
    std::vector<Handle<ProducingPlatformView>> _containerPlatforms;
};

} // namespace quayvale::cargo
