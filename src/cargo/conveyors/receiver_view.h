/*
 * Splits the scene side of a receiver conveyor in two: a composite that stands for the conveyor,
 * and the looks that it switches between. Both are cargo receiver views and hand out the same
 * model as the receiver, so a drop on either reaches the same conveyor. Taps enter through the
 * look on show and leave through the composite's event. Both need AttachTo before the accessors
 * that dereference the model.
 */
#pragma once

#include "cargo/core/cargo_signals.h"
#include "economy/upgrades/upgradable_entity.h"
#include "engine/animation/curve.h"
#include "framework/mvc/view.h"
#include "playfield/interaction/cargo_receiver_view.h"
#include "playfield/interaction/draggable.h"
#include "playfield/interaction/interactable.h"
#include "shell/gui/view_registry.h"

namespace quayvale::inline engine {
class MeshRenderer;
} // namespace quayvale::inline engine

namespace quayvale::inline framework {
class BezierPath;
} // namespace quayvale::inline framework

namespace quayvale::cargo {

class CargoEmblem;
class ICargoReceiverConveyorModel;
class ICargoViewConfigurationProvider;
class ICargoViewLookup;

/// One look of a receiver conveyor. It draws its cargo in, glows under cargo that it would take and shakes when it
/// refuses. It is in the view registry while it is the look on show.
class CargoReceiverView final : public View,
                                public playfield::ICargoReceiverView,
                                public playfield::IDraggableObjectHoverProcessor,
                                public playfield::IInteractable {
public:
    using Interfaces = shell::ViewInterfaces<playfield::ICargoReceiverView, playfield::IInteractable>;

    void Describe(Fields& fields) override;
    // May be called again on the same look; each call takes the colour and emblem from the model's
    // accepted type and ends any shake.
    void AttachTo(ICargoReceiverConveyorModel& model);

    // Requires an attached model, as does AcceptedColorType.
    ICargoReceiverConveyorModel& Model() const { return *_model; }
    const std::string& AcceptedColorType() const;
    // The colour last written to the renderers, including the hover pulse.
    Color BodyColor() const { return _bodyColor; }
    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool isUnlocked) { _isUnlocked = isUnlocked; }
    Event<>& EntityInteracted() { return _entityInteracted; }

    ICargoReceiver* GetReceiver(const CargoView& cargoView, state::DragType dragType) override;
    bool CanReceiveCargo(const CargoView& cargoView, state::DragType dragType) override;
    Vec3 GetPosition(const CargoPtr& cargo) override;
    void OnHover(playfield::IDraggableObject& draggable) override;
    void Interact() override;

private:
    void OnFrame() override;
    void OnBeforeDraw() override;
    void OnRefused(const CargoPtr& cargo, ICargoReceiver* receiver);
    void RollBelt(float progress);
    void Shake();
    void SetBodyColor(const Color& color);

    Inject<ICargoViewLookup> _cargoViews{this};
    Inject<ICargoViewConfigurationProvider> _looks{this};
    Inject<CargoReceiveFailedSignal> _receiveFailed{this};

    // Cargo enters at point 0, which is also the position reported to callers.
    Handle<BezierPath> _cargoConsumptionPath;
    // Turns the progress of a process into the fraction of the path covered, for both the cargo
    // and the belt.
    AnimationCurve _cargoConsumptionAnimationCurve;
    std::vector<Handle<MeshRenderer>> _colorRenderers;
    Handle<SceneObject> _vibrationTransform;
    Handle<CargoEmblem> _emblem;
    Handle<SceneObject> _slats;
    // The distance after which the slat movement starts over, in the local units of the slats.
    float _slatPitch = 1;

    // Null until this look is first chosen, which OnFrame and AttachTo both test for.
    Handle<ICargoReceiverConveyorModel> _model;
    // Taken at the first attachment; the shake is always added to this and never to the current
    // position, so it cannot drift.
    Vec3 _originalVibrationTransformPosition{};
    // Starts clear, so that the first real colour differs from it and gets written.
    Color _bodyColor = Color::Clear();
    Color _acceptedCargoTypeColor;
    // The strength of the shake: 1 right after a refusal, 0 at rest.
    float _vibrationAnimation = 0;
    // Set by a hover and cleared by the next draw.
    bool _hasHoveredAcceptableCargo = false;
    bool _isUnlocked = false;
    Event<> _entityInteracted;
};

/// A receiver conveyor in the scene. It holds all of its looks and shows the one that its level has.
class CargoReceiverViewComposite final : public View,
                                         public playfield::ICargoReceiverView,
                                         public economy::IUpgradableEntityView {
public:
    using Interfaces = shell::ViewInterfaces<playfield::ICargoReceiverView, economy::IUpgradableEntityView>;

    void Describe(Fields& fields) override;
    // Meant to be called once: each call subscribes to the looks and to the level again.
    void AttachTo(ICargoReceiverConveyorModel& model);

    ICargoReceiverConveyorModel& ConveyorModel() const { return *_conveyorModel; }
    // Null until AttachTo has chosen a look.
    CargoReceiverView* ActiveCargoReceiver() const { return _activeCargoReceiver.Get(); }
    void SetIsUnlocked(bool isUnlocked);
    Event<CargoReceiverViewComposite*>& EntityInteracted() { return _entityInteracted; }

    ICargoReceiver* GetReceiver(const CargoView& cargoView, state::DragType dragType) override;
    bool CanReceiveCargo(const CargoView& cargoView, state::DragType dragType) override;
    Vec3 GetPosition(const CargoPtr& cargo) override;

    // The target changes with the look, so it should be asked for again after a level change.
    playfield::IInteractable* Entity() override { return _activeCargoReceiver.Get(); }
    bool IsUnlocked() const override { return _isUnlocked; }
    bool IsLevelMaxed() const override;
    std::shared_ptr<state::IOffer> UpgradeOffer() const override;
    Vec3 UpgradeOverlayWorldSpacePosition() const override { return _upgradeArrowTransform->Position(); }

private:
    void ChooseVariant();

    Inject<shell::IViewRegistry> _viewRegistry{this};

    // Indexed by the model's VariantIndex, so their order matters.
    std::vector<Handle<CargoReceiverView>> _receiverVariants;
    Handle<SceneObject> _upgradeArrowTransform;

    Handle<ICargoReceiverConveyorModel> _conveyorModel;
    // The one look that is active and registered; ChooseVariant compares against it to detect a
    // change.
    Handle<CargoReceiverView> _activeCargoReceiver;
    bool _isUnlocked = false;
    Event<CargoReceiverViewComposite*> _entityInteracted;
};

} // namespace quayvale::cargo
