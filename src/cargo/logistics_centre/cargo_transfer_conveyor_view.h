#pragma once

#include "cargo/issues/cargo_issues.h"
#include "engine/animation/curve.h"
#include "framework/mvc/view.h"
#include "playfield/interaction/cargo_receiver_view.h"
#include "shell/gui/view_registry.h"

namespace quayvale::inline engine {
class Animator;
}

namespace quayvale::cargo {

class CargoTransferConveyorSlot;
class ICargoTransferConveyorController;
class ICargoTransferConveyorModel;
class ICargoViewLookup;

/// The step conveyor on the playfield, running along its own +x. It glides each container from the place before its
/// slot to the slot in the course of one step, and chooses the slot for one that is put down.
class CargoTransferConveyorView final : public View, public playfield::ICargoReceiverView, public IIssuableView {
public:
    using Interfaces = shell::ViewInterfaces<ICargoReceiverView, IIssuableView>;

    void Describe(Fields& fields) override;
    void AttachTo(ICargoTransferConveyorModel& model);
    ICargoTransferConveyorModel& Model() const { return *_model; }

    /// A crane is given the nearer end, and the player a free slot near the finger if there is one.
    ICargoReceiver* GetReceiver(const CargoView& cargoView, state::DragType dragType) override;
    bool CanReceiveCargo(const CargoView& cargoView, state::DragType dragType) override;
    /// The nearer end.
    Vec3 GetPosition(const CargoPtr& cargo) override;

    bool IsWarningShown() const override;
    CargoIssueReason IssueReason() const override { return CargoIssueReason::CargoTransferConveyor; }
    Vec3 WarningWorldPosition() const override { return _issueWorldPosition->Position(); }

private:
    struct CargoSlot {
        CargoTransferConveyorSlot* Slot = nullptr;
        Vec3 PreviousLocalPosition{};
        Vec3 LocalPosition{};
        Handle<CargoView> Container;
        /// Seconds since the container came. It never runs backwards, so one that has to wait stands still.
        float AnimationTime = 0;
    };

    void OnFrame() override;
    void AttachCargoToSlot(CargoSlot& slot, const CargoPtr& cargo);
    void RemoveViewData(CargoSlot& slot);
    float LocalXOf(const CargoView& cargoView) const;
    const CargoSlot& NearerEnd(float x) const;
    const CargoSlot& SlotForDrop(float x) const;

    Inject<ICargoViewLookup> _cargoViews{this};

    /// The entry, and then a place for each slot.
    std::vector<Handle<SceneObject>> _slotPositions;
    AnimationCurve _cargoMovementCurve;
    Handle<SceneObject> _issueWorldPosition;
    Handle<Animator> _warningAnimator;

    Handle<ICargoTransferConveyorModel> _model;
    std::vector<CargoSlot> _cargoSlots;
    bool _isBlinking = false;
};

/// Ties a centre's step conveyors to their views.
class CargoTransferConveyorMediator final : public View {
public:
    void Describe(Fields& fields) override;
    void Initialize(ICargoTransferConveyorController& controller);

private:
    Inject<shell::IViewRegistry> _viewRegistry{this};
    std::vector<Handle<CargoTransferConveyorView>> _views;
};

} // namespace quayvale::cargo
