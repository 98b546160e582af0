#pragma once

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "framework/mvc/view.h"
#include "location_ui/overlays/unlockable_entity_view.h"
#include "playfield/interaction/cargo_receiver_view.h"
#include "playfield/interaction/interactable.h"
#include "playfield/special_slots/special_slot_booster_view.h"
#include "shell/gui/view_registry.h"

namespace quayvale::inline engine {
class Animator;
class BoxCollider;
class MeshRenderer;
} // namespace quayvale::inline engine

namespace quayvale::state {
enum class SegmentType;
}

namespace quayvale::cargo {
class ICargoViewLookup;
}

namespace quayvale::playfield {

/// A special truck on the playfield. It is unseen until it is bought and drives in, and its origin is where cargo is
/// put down on it.
class SpecialSlotView final : public View,
                              public location_ui::IUnLockableEntityView,
                              public ICargoReceiverView,
                              public ISpecialSlotBoosterView,
                              public IInteractable {
public:
    using Interfaces = shell::ViewInterfaces<IUnLockableEntityView, ICargoReceiverView, ISpecialSlotBoosterView>;

    void Describe(Fields& fields) override;
    void AttachTo(ISpecialSlotModel& model);
    bool Shows(const ISpecialSlotModel* model) const { return _model == model; }

    /// Lights the truck up, for as long as cargo for it is in the player's hand.
    void SetIsActive(bool isActive);
    void SetSirenEnabled(bool enabled);
    void TriggerArrival();
    /// Flashes and rocks under a delivery.
    void TriggerDelivery();

    ISpecialSlotModel& Model() const override { return *_model; }
    bool IsUnlocked() const override;
    std::shared_ptr<state::IOffer> UnlockOffer() const override;
    Vec3 UnlockOverlayWorldSpacePosition() const override { return _unlockPosition->Position(); }
    std::array<Vec3, 8> TruckCorners() const override;
    bool IsTruckFirstAlong(const Ray& ray) const override;
    Vec3 IndicatorPosition() const override { return _boosterPosition->Position(); }
    bool IsBoosted() const override;
    float FillingValue() const override;

    cargo::ICargoReceiver* GetReceiver(const cargo::CargoView& cargoView, state::DragType dragType) override;
    bool CanReceiveCargo(const cargo::CargoView& cargoView, state::DragType dragType) override;
    Vec3 GetPosition(const cargo::CargoPtr& cargo) override;

    void Interact() override;
    Event<SpecialSlotView*> Interacted;

private:
    void OnFrame() override;
    void OnAnimationEvent(const std::string& name);
    void ChangeVisibility(bool isVisible);
    const BoxCollider* Box() const;

    Inject<shell::IViewRegistry> _viewRegistry{this};
    Inject<cargo::ICargoViewLookup> _cargoViews{this};

    Handle<MeshRenderer> _meshRenderer;
    /// Where the truck is touched, which is the box it fills.
    mutable Handle<BoxCollider> _box;
    /// The truck's corners in the world as they were last worked out, and from what: a parked truck stands still.
    struct PlacedTruck {
        std::uint64_t pose = 0;
        Vec3 centre{};
        Vec3 half{};
        std::array<Vec3, 8> corners{};
    };
    mutable std::optional<PlacedTruck> _placedTruck;
    Handle<SceneObject> _boosterPosition;
    Handle<SceneObject> _unlockPosition;
    Handle<Animator> _animator;
    state::SegmentType _segmentType{};

    Handle<ISpecialSlotModel> _model;
    Tween _shake;
};

} // namespace quayvale::playfield
