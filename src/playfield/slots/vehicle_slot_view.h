#pragma once

#include "engine/core/event.h"
#include "framework/mvc/view.h"
#include "location_ui/overlays/unlockable_entity_view.h"
#include "playfield/camera/camera.h"
#include "playfield/interaction/interactable.h"
#include "playfield/slots/vehicle_slot_signals.h"
#include "shell/gui/view_registry.h"
#include "shell/widgets/placement.h"

namespace quayvale::inline engine {
class MeshRenderer;
class WorldText;
} // namespace quayvale::inline engine

namespace quayvale::inline framework {
class BezierPath;
} // namespace quayvale::inline framework

namespace quayvale::economy {
struct CompanyViewConfiguration;
} // namespace quayvale::economy

namespace quayvale::playfield {

class IVehicleSlotController;

/// A lane, berth or track in the scene, with the paths that its vehicle follows. Only tracks have lights and a sign.
class VehicleSlotView final : public View,
                              public IInteractable,
                              public location_ui::IUnLockableEntityView,
                              public shell::WorldMark {
public:
    using Interfaces = shell::ViewInterfaces<IInteractable, location_ui::IUnLockableEntityView>;

    void Describe(Fields& fields) override;
    void Initialize(IVehicleSlotModel& model);

    IVehicleSlotModel* Model() const { return _model; }
    Vec3 Position() const { return Object().Position(); }
    BezierPath& ArrivalPath() const;
    BezierPath& DeparturePath() const;

    /// The number painted on the slot.
    WorldText& Number() const { return *_indexText; }
    /// The corners of the box around what the number painted on the slot draws, in the world. Nothing while it is
    /// hidden.
    std::optional<std::array<Vec3, 4>> NumberCorners() const;
    /// The box around that number on screen, in pixels, which what hangs over the playfield keeps readable. Nothing
    /// while it is hidden.
    std::optional<Rect> MarkOnScreen(const shell::WorldView& view) const override;

    /// Shows red instead of green.
    void SetIsArriving(bool isArriving);
    /// Replaces the sign.
    void ShowCompany(const economy::CompanyViewConfiguration& look);

    /// A tap on a slot that is still for sale does nothing.
    void Interact() override;

    bool IsUnlocked() const override;
    std::shared_ptr<state::IOffer> UnlockOffer() const override;
    Vec3 UnlockOverlayWorldSpacePosition() const override { return _unlockButtonPoint->Position(); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ShowLock();

    Inject<VehicleSlotInteractedSignal> _slotInteracted{this};
    Inject<ICameraTransformationProvider> _camera{this};

    Handle<MeshRenderer> _bodyRenderer;
    Handle<BezierPath> _arrivalPath;
    Handle<BezierPath> _departurePath;
    Handle<WorldText> _indexText;
    Handle<SceneObject> _unlockButtonPoint;
    std::vector<Handle<SceneObject>> _lockedObjects;
    Handle<SceneObject> _companySignPoint;
    Handle<SceneObject> _redLight;
    Handle<SceneObject> _greenLight;

    IVehicleSlotModel* _model = nullptr;
    Handle<SceneObject> _ledge;
    bool _isArriving = false;
    /// The number's box on screen as it was last worked out, and from what: the view moves far less often than it is
    /// asked for.
    struct ShownMark {
        /// The pose and the drawing of the number that its corners were worked out from.
        std::uint64_t number = 0;
        Rect drawn;
        shell::WorldView view;
        Rect box;
    };
    mutable std::optional<ShownMark> _shownMark;
    /// The number's corners in the world as they were last worked out, from its pose and what it draws.
    struct PlacedNumber {
        std::uint64_t pose = 0;
        Rect drawn;
        std::array<Vec3, 4> corners;
    };
    mutable std::optional<PlacedNumber> _placedNumber;
};

/// Ties the slots of a segment's template, in their order, to those of its model.
class VehicleSlotMediator final : public View {
public:
    void Describe(Fields& fields) override;
    /// Throws if the template and the sheet disagree about the number of slots.
    void Initialize(IVehicleSlotController& controller);

    VehicleSlotView& ViewOf(const IVehicleSlotModel& slot) const;

private:
    Inject<shell::IViewRegistry> _viewRegistry{this};

    std::vector<Handle<VehicleSlotView>> _views;
};

} // namespace quayvale::playfield
