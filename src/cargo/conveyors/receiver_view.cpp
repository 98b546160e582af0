/*
 * Draws a receiver conveyor and turns taps, hovers and refusals into what the player sees. The
 * composite follows the level of its model and picks one look, which it attaches, registers and
 * activates. In each frame that look places the cargo along its path from the progress in the
 * model, rolls the belt and plays the shake. Its colour is settled later, just before drawing,
 * from a hover flag that lasts for one draw. The views keep no cargo of their own: the model's
 * processes are read afresh each time.
 */
#include "cargo/conveyors/receiver_view.h"

#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/core/cargo_emblem.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/core/cargo_view_configuration.h"
#include "engine/core/log.h"
#include "engine/platform/time.h"
#include "engine/render/mesh_renderer.h"
#include "framework/path/bezier_path.h"
#include "playfield/vehicles/entity_level_model.h"
#include "state/model/enumerations.h"

#include <cmath>

namespace quayvale::cargo {
namespace {

using state::DragType;

// The two lightenings are shares of white mixed into the accepted cargo's colour: 0.3 goes 30% of
// the way to white.
constexpr float RestingLightening = 0.3f;
constexpr float HoverLightening = 0.5f;
constexpr float HoverBrightness = 1.2f;
// In radians per second, so one pulse takes 2π / 4, about 1.6 seconds.
constexpr float HoverPulseRate = 4;

constexpr float ShakeSeconds = 0.5f;
// Also in radians per second: nearly 5 swings a second, so a shake of half a second shows a little
// over two.
constexpr float ShakeRate = 30;
constexpr float ShakeAmplitude = 0.15f;

const ComponentType<CargoReceiverView> cargoReceiverViewType;
const ComponentType<CargoReceiverViewComposite> cargoReceiverViewCompositeType;

} // namespace

void CargoReceiverView::Describe(Fields& fields) {
    fields.Required("cargoConsumptionPath", _cargoConsumptionPath);
    fields.Required("cargoConsumptionAnimationCurve", _cargoConsumptionAnimationCurve);
    fields("colorRenderers", _colorRenderers);
    fields.Required("vibrationTransform", _vibrationTransform);
    fields.Required("emblem", _emblem);
    fields.Required("slats", _slats);
    fields("slatPitch", _slatPitch);
}

void CargoReceiverView::AttachTo(ICargoReceiverConveyorModel& model) {
    // A look is attached again whenever it returns to show. The rest position and the listener are
    // taken the first time alone, or a displaced position could become the rest position and the
    // listener would be added twice.
    if (!_model) {
        _originalVibrationTransformPosition = _vibrationTransform->LocalPosition();
        _receiveFailed->AddListener(this, &CargoReceiverView::OnRefused);
    }
    _model = &model;
    _vibrationAnimation = 0;
    const CargoGroupConfiguration& group = _looks->GetGroupConfiguration(model.AcceptsCargoType());
    _acceptedCargoTypeColor = group.UsualColor;
    _emblem->Show(group);
}

const std::string& CargoReceiverView::AcceptedColorType() const {
    return _model->AcceptsCargoType();
}

ICargoReceiver* CargoReceiverView::GetReceiver(const CargoView& /*cargoView*/, DragType /*dragType*/) {
    return _model.Get();
}

bool CargoReceiverView::CanReceiveCargo(const CargoView& cargoView, DragType dragType) {
    return _model->CanReceiveCargo(cargoView.Model(), dragType);
}

Vec3 CargoReceiverView::GetPosition(const CargoPtr& /*cargo*/) {
    return _cargoConsumptionPath->GetPointAt(0);
}

void CargoReceiverView::OnHover(playfield::IDraggableObject& draggable) {
    // Draggables other than cargo give null here and do not light the conveyor.
    const auto* cargoView = dynamic_cast<const CargoView*>(&draggable);
    _hasHoveredAcceptableCargo = cargoView != nullptr && CanReceiveCargo(*cargoView, DragType::Automatic);
}

void CargoReceiverView::Interact() {
    // The lock stops taps, not cargo: CanReceiveCargo does not look at it.
    if (_isUnlocked) {
        _entityInteracted.Raise();
    }
}

void CargoReceiverView::OnFrame() {
    // A look that has not been chosen yet has no model.
    if (!_model) {
        return;
    }
    for (const CargoConsumptionProcess& process : _model->ConsumptionProcesses()) {
        // Cargo without a view is skipped, but its process still counts for the belt below.
        if (CargoView* view = _cargoViews->FindView(process.CargoModel)) {
            view->SetPosition(
                _cargoConsumptionPath->GetPointAt(_cargoConsumptionAnimationCurve.Evaluate(process.Progress)));
        }
    }
    // The belt follows the newest piece and stands still when there is none.
    if (!_model->ConsumptionProcesses().empty()) {
        RollBelt(_model->ConsumptionProcesses().back().Progress);
    }
    Shake();
}

// The finger is read in the late frame, so a hover shows at once only if the colour is chosen after that.
void CargoReceiverView::OnBeforeDraw() {
    // Reads the flag and clears it in one step, so the glow lasts only while hovers keep being
    // reported.
    if (!std::exchange(_hasHoveredAcceptableCargo, false)) {
        SetBodyColor(Lerp(_acceptedCargoTypeColor, Color::White(), RestingLightening));
        return;
    }
    const Color light = Lerp(_acceptedCargoTypeColor, Color::White(), HoverLightening);
    // Shifts the sine from -1..1 to 0..1, as the blend below needs.
    const float pulse = (std::sin(HoverPulseRate * Time::RealSeconds()) + 1) / 2;
    SetBodyColor(Lerp(light, light * HoverBrightness, pulse));
}

void CargoReceiverView::OnRefused(const CargoPtr& /*cargo*/, ICargoReceiver* receiver) {
    // The signal names the receiver that refused, so each look has to pick out its own model.
    if (receiver == _model.Get()) {
        _vibrationAnimation = 1;
    }
}

void CargoReceiverView::RollBelt(float progress) {
    const float travelled = _cargoConsumptionAnimationCurve.Evaluate(progress) * _cargoConsumptionPath->Length();
    // The slats move by less than one pitch and then jump back, which is hidden if they are spaced
    // one pitch apart. With a path of 3.5, a curve value of 0.5 and a pitch of 0.5, the distance
    // 1.75 becomes an offset of 0.25.
    _slats->SetLocalPosition(ForwardAxis * Repeat(travelled, _slatPitch));
}

void CargoReceiverView::Shake() {
    if (_vibrationAnimation <= 0) {
        return;
    }
    // Falls from 1 to 0 in ShakeSeconds: at 60 frames a second, by 1/30 a frame. The last step
    // gives a swing of 0, which puts the transform back at its rest position.
    _vibrationAnimation = MoveTowards(_vibrationAnimation, 0, Time::Delta() / ShakeSeconds);
    const float swing = std::sin(ShakeRate * Time::RealSeconds()) * ShakeAmplitude * _vibrationAnimation;
    _vibrationTransform->SetLocalPosition(_originalVibrationTransformPosition + RightAxis * swing);
}

void CargoReceiverView::SetBodyColor(const Color& color) {
    // Materials are written only when the colour differs from the last one set, so a resting
    // conveyor costs nothing here.
    if (std::exchange(_bodyColor, color) == color) {
        return;
    }
    for (const auto& renderer : _colorRenderers) {
        renderer->MainMaterial().color = color;
    }
}

void CargoReceiverViewComposite::Describe(Fields& fields) {
    fields("receiverVariants", _receiverVariants);
    fields.Required("upgradeArrowTransform", _upgradeArrowTransform);
}

void CargoReceiverViewComposite::AttachTo(ICargoReceiverConveyorModel& model) {
    _conveyorModel = &model;
    // Without looks the composite keeps its model but is neither registered nor subscribed to
    // levels, so ChooseVariant can count on at least one look.
    if (_receiverVariants.empty()) {
        Log::Error("CargoReceiverViewComposite: Composite has no assigned _receiverVariants.");
        return;
    }
    // Subscribes to every look once, so taps keep arriving after a change of look. The event
    // carries the composite, not the look.
    for (const auto& variant : _receiverVariants) {
        variant->EntityInteracted().Subscribe(this, [this] { _entityInteracted.Raise(this); });
    }
    model.LevelModel().LevelChanged().Subscribe(this, &CargoReceiverViewComposite::ChooseVariant);
    _viewRegistry->Register(this);
    ChooseVariant();
}

void CargoReceiverViewComposite::SetIsUnlocked(bool isUnlocked) {
    _isUnlocked = isUnlocked;
    for (const auto& variant : _receiverVariants) {
        // Hidden looks are told too, so the flag is already right when one of them is chosen
        // later.
        variant->SetIsUnlocked(isUnlocked);
    }
}

ICargoReceiver* CargoReceiverViewComposite::GetReceiver(const CargoView& /*cargoView*/, DragType /*dragType*/) {
    return _conveyorModel.Get();
}

bool CargoReceiverViewComposite::CanReceiveCargo(const CargoView& cargoView, DragType dragType) {
    return _conveyorModel->CanReceiveCargo(cargoView.Model(), dragType);
}

Vec3 CargoReceiverViewComposite::GetPosition(const CargoPtr& cargo) {
    return _activeCargoReceiver->GetPosition(cargo);
}

bool CargoReceiverViewComposite::IsLevelMaxed() const {
    return _conveyorModel->LevelModel().IsLevelMaxed();
}

std::shared_ptr<state::IOffer> CargoReceiverViewComposite::UpgradeOffer() const {
    return _conveyorModel->UpgradableData().UpgradeOffer();
}

void CargoReceiverViewComposite::ChooseVariant() {
    const int index = _conveyorModel->VariantIndex();
    const int count = static_cast<int>(_receiverVariants.size());
    // An index past the end is logged and then clamped to the last look: index 4 with 3 looks
    // shows look 2.
    if (index >= count) {
        Log::Error(
            "CargoReceiverViewComposite: Requested variant index {} can't be selected from receiverVariants array "
            "of size {}",
            index, count);
    }
    const Handle<CargoReceiverView>& chosen = _receiverVariants[Clamp(index, 0, count - 1)];
    // Not every level brings a new look. Going on would attach and register the same look again
    // and cut off its shake.
    if (chosen == _activeCargoReceiver) {
        return;
    }
    if (_activeCargoReceiver) {
        _viewRegistry->RemoveFromRegistry(_activeCargoReceiver.Get());
    }
    _activeCargoReceiver = chosen;
    // Attached before it is registered, because whoever finds it in the registry may call methods
    // that dereference its model.
    chosen->AttachTo(*_conveyorModel);
    _viewRegistry->Register(chosen.Get());
    // Goes over all looks, not just the previous one, so the first call also hides those that the
    // scene left active.
    for (const auto& variant : _receiverVariants) {
        variant->Object().SetActive(variant == chosen);
    }
}

} // namespace quayvale::cargo
