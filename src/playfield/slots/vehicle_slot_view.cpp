/*
 * Shows a slot's painted number, its locked or open look, its lights and its company sign, and
 * turns a tap on a bought slot into a signal. The mediator pairs views with slots by index, then
 * binds and registers them; after that the model's unlock event refreshes the look. While enabled,
 * a view is also listed as a world mark. The screen box around its number is worked out in two
 * cached steps: the corners in the world, then their place on screen.
 */
#include "playfield/slots/vehicle_slot_view.h"

#include "economy/reputation/companies.h"
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/platform/application.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_picture.h"
#include "engine/scene/running.h"
#include "engine/scene/scene.h"
#include "framework/path/bezier_path.h"
#include "playfield/camera/camera.h"
#include "playfield/slots/vehicle_slot.h"

namespace quayvale::playfield {
namespace {

const ComponentType<VehicleSlotView> vehicleSlotViewType;
const ComponentType<VehicleSlotMediator> vehicleSlotMediatorType;

constexpr Color LockedTint = Color::Grey();
// Derived from the locked tint, so changing that one shifts both.
constexpr Color UnlockedTint = LockedTint * 1.35f;

} // namespace

void VehicleSlotView::Describe(Fields& fields) {
    fields("bodyRenderer", _bodyRenderer);
    fields.Required("arrivalPath", _arrivalPath);
    fields.Required("departurePath", _departurePath);
    fields.Required("indexText", _indexText);
    fields.Required("unlockButtonPoint", _unlockButtonPoint);
    fields("lockedObjects", _lockedObjects);
    fields("companySignPoint", _companySignPoint);
    fields("redLight", _redLight);
    fields("greenLight", _greenLight);
}

std::optional<std::array<Vec3, 4>> VehicleSlotView::NumberCorners() const {
    const SceneObject& number = _indexText->Object();
    if (!number.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    const std::optional<Rect> drawn = _indexText->DrawnExtent();
    if (!drawn) {
        return std::nullopt;
    }
    // Painted on the slot, it seldom moves.
    const std::uint64_t pose = number.PoseVersion();
    // Pose and drawn extent together are the key: a moved number or a differently drawn one brings
    // new corners, otherwise the stored ones serve.
    if (!_placedNumber || _placedNumber->pose != pose || _placedNumber->drawn != *drawn) {
        _placedNumber = PlacedNumber{pose, *drawn,
                                     std::array{number.TransformPoint({drawn->min.x, drawn->min.y, 0}),
                                                number.TransformPoint({drawn->max.x, drawn->min.y, 0}),
                                                number.TransformPoint({drawn->max.x, drawn->max.y, 0}),
                                                number.TransformPoint({drawn->min.x, drawn->max.y, 0})}};
    }
    return _placedNumber->corners;
}

std::optional<Rect> VehicleSlotView::MarkOnScreen(const shell::WorldView& view) const {
    // Has to run first: it fills _placedNumber, which the comparison and the new entry below read.
    const std::optional<std::array<Vec3, 4>> corners = NumberCorners();
    if (!corners) {
        return std::nullopt;
    }
    // The corners were worked out anew only if the number or the view moved, or the number changed. A location that is
    // not shown is not drawn, and its camera stands still.
    if (_shownMark && _shownMark->view == view && _shownMark->number == _placedNumber->pose &&
        _shownMark->drawn == _placedNumber->drawn) {
        return _shownMark->box;
    }
    // Starts inside out, so that the first corner sets both ends. The upper end needs lowest(),
    // since min() for float is a tiny positive number and would be wrong for negative coordinates.
    // Corners at (10, 20), (30, 25), (28, 40) and (12, 38) give a box from (10, 20) to (30, 40).
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : *corners) {
        const Vec2 point = _camera->WorldToScreenSpace(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    _shownMark = ShownMark{_placedNumber->pose, _placedNumber->drawn, view, box};
    return box;
}

void VehicleSlotView::OnEnabled() {
    // The list is given this view's address, so OnDisabled has to take it out again.
    Running<shell::WorldMark>::Add(this);
}

void VehicleSlotView::OnDisabled() {
    Running<shell::WorldMark>::Remove(this);
}

void VehicleSlotView::Initialize(IVehicleSlotModel& model) {
    _model = &model;
    _indexText->SetText(std::to_string(model.GlobalIndex() + 1));
    model.SlotUnlocked().Subscribe(this, &VehicleSlotView::ShowLock);
    // A slot loaded as bought raises no event, so its look is set once here. On a later unlock the
    // model changes its state before it raises, so ShowLock reads the new one.
    ShowLock();
}

BezierPath& VehicleSlotView::ArrivalPath() const {
    return *_arrivalPath;
}

BezierPath& VehicleSlotView::DeparturePath() const {
    return *_departurePath;
}

void VehicleSlotView::SetIsArriving(bool isArriving) {
    // Only a change touches the lights. The field starts as false, so a first call with false
    // leaves them as the template set them.
    if (std::exchange(_isArriving, isArriving) != isArriving) {
        _redLight->SetActive(isArriving);
        _greenLight->SetActive(!isArriving);
    }
}

void VehicleSlotView::ShowCompany(const economy::CompanyViewConfiguration& look) {
    if (_ledge) {
        _ledge->Destroy();
    }
    // A look without a template leaves the slot without a sign; the sign point is needed only when
    // there is one.
    _ledge = look.LedgeTemplate != nullptr ? &look.LedgeTemplate->Instantiate(&*_companySignPoint) : nullptr;
}

void VehicleSlotView::Interact() {
    if (IsUnlocked()) {
        _slotInteracted->Dispatch(_model);
    }
}

bool VehicleSlotView::IsUnlocked() const {
    // Until Initialize has run there is no model, and the slot counts as locked.
    return _model != nullptr && _model->IsUnlocked();
}

std::shared_ptr<state::IOffer> VehicleSlotView::UnlockOffer() const {
    return _model != nullptr ? _model->UnlockOffer() : nullptr;
}

void VehicleSlotView::ShowLock() {
    if (_bodyRenderer) {
        _bodyRenderer->MainMaterial().color = IsUnlocked() ? UnlockedTint : LockedTint;
    }
    for (const Handle<SceneObject>& object : _lockedObjects) {
        object->SetActive(!IsUnlocked());
    }
}

void VehicleSlotMediator::Describe(Fields& fields) {
    fields.Required("views", _views);
}

void VehicleSlotMediator::Initialize(IVehicleSlotController& controller) {
    const std::vector<IVehicleSlotModel*>& slots = controller.Slots();
    // Checked before the first view is bound, so a mismatch leaves none of them half set up.
    if (slots.size() != _views.size()) {
        throw std::invalid_argument(
            fmt::format("VehicleSlotMediator: Different count of views and model. Views count: {}. Models count: {}.",
                        _views.size(), slots.size()));
    }
    for (IVehicleSlotModel* slot : slots) {
        VehicleSlotView& view = ViewOf(*slot);
        view.Initialize(*slot);
        // Registered after it is bound, so that whoever finds the view there finds its model too.
        _viewRegistry->Register(&view);
    }
}

VehicleSlotView& VehicleSlotMediator::ViewOf(const IVehicleSlotModel& slot) const {
    // An index without a view throws std::out_of_range.
    return *_views.at(slot.Index());
}

} // namespace quayvale::playfield
