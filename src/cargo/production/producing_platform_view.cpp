/*
 * Draws a producing platform by reading its model frame by frame. AttachModel must come first;
 * from then on OnFrame tints the slots, pins the container to its place and, by the phase, rests
 * the crates on their slots, flies them into the container or rocks the container.
 * StartCrateAnimation alone is driven by an event, and it records the flights that later frames
 * play back. Slot meshes, emblems and the model's recipe slots share one index.
 */
#include "cargo/production/producing_platform_view.h"

#include "cargo/core/cargo_emblem.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/core/cargo_view_configuration.h"
#include "cargo/production/producing_platform.h"
#include "engine/platform/time.h"
#include "engine/render/mesh_renderer.h"

namespace quayvale::cargo {
namespace {

const ComponentType<ProducingPlatformView> producingPlatformViewType;
const ComponentType<ProducingPlatformMediator> producingPlatformMediatorType;

constexpr float PlatformColorChangeSpeed = 4;
constexpr float FlightHeight = 5;
// Serves twice: as the length of one rocking cycle and, negated, as the pause before the first.
constexpr float ContainerAnimationDuration = 2;
constexpr float ContainerYaw = 90;

} // namespace

void ProducingPlatformView::Describe(Fields& fields) {
    fields.Required("receivingPlatforms", _receivingPlatforms);
    fields.Required("containerPosition", _containerPosition);
    fields.Required("unlockButtonPosition", _unlockButtonPosition);
    fields("receivingPlatformsDefaultColor", _receivingPlatformsDefaultColor);
    fields("crateOffset", _crateOffset);
    fields("containerOffset", _containerOffset);
    fields("cargoAnimationTimeOffset", _cargoAnimationTimeOffset);
    fields("cargoMovementY", _cargoMovementY);
    fields("cargoBodyScaleAnimation", _cargoBodyScaleAnimation);
    fields("containerAnimation", _containerAnimation);
}

// Call it once per view: a second call would append the emblems again and repeat the subscription.
void ProducingPlatformView::AttachModel(IProducingPlatformModel& model) {
    _model = &model;
    for (const Handle<MeshRenderer>& slot : _receivingPlatforms) {
        slot->MainMaterial().color = _receivingPlatformsDefaultColor;
        // Emblems that are switched off at this moment are found too. A slot without one still
        // adds an entry, which keeps the indexes aligned, and UpdateSlots skips it.
        _emblems.emplace_back(slot->Object().GetComponentInChildren<CargoEmblem>(Inactive::Include));
    }
    model.CargoRequirementsCompleted().Subscribe(this, &ProducingPlatformView::StartCrateAnimation);
    // Comes after _model is set, because IsUnlocked and UnlockOffer read through it without a
    // check.
    _viewRegistry->Register(this);
}

SceneObject* ProducingPlatformView::GetPlatformOfType(std::string_view cargoType) const {
    const std::optional<int> slot = _model->FindSlotFor(cargoType);
    return slot ? &_receivingPlatforms.at(*slot)->Object() : nullptr;
}

ICargoReceiver* ProducingPlatformView::GetReceiver(const CargoView& /*cargoView*/, state::DragType /*dragType*/) {
    return _model.Get();
}

bool ProducingPlatformView::CanReceiveCargo(const CargoView& cargoView, state::DragType dragType) {
    return _model && _model->CanReceiveCargo(cargoView.Model(), dragType);
}

Vec3 ProducingPlatformView::GetPosition(const CargoPtr& cargo) {
    const SceneObject* slot = GetPlatformOfType(cargo->CargoType());
    return slot != nullptr ? slot->Position() : _containerPosition->Position();
}

bool ProducingPlatformView::IsUnlocked() const {
    return _model->IsUnlocked();
}

std::shared_ptr<state::IOffer> ProducingPlatformView::UnlockOffer() const {
    return _model->UnlockOffer();
}

void ProducingPlatformView::OnFrame() {
    // The model is tested first because IsUnlocked needs it.
    if (!_model || !IsUnlocked()) {
        return;
    }
    const float deltaTime = Time::Delta();
    UpdateSlots(deltaTime);

    CargoView* container = _cargoViews->FindView(_model->Container());
    if (container == nullptr) {
        return;
    }
    container->SetPosition(_containerPosition->Position() + _containerOffset);
    // Levels the container again before the phases are handled, so a tilt has to be set anew in
    // each frame that wants one.
    container->SetEulerRotation({0, ContainerYaw, 0});

    // The order of the branches matters. Flights are tested before Waiting, so crates that are
    // left when the loading ends still land, and only then does the rocking start.
    if (_model->Phase() == ProducingPhase::Receiving) {
        PlaceCrates();
    } else if (IsCratesAnimating()) {
        UpdateCrateAnimation(deltaTime);
    } else if (_model->Phase() == ProducingPhase::Waiting) {
        UpdateContainerAnimation(*container, deltaTime);
    }
}

void ProducingPlatformView::UpdateSlots(float deltaTime) {
    const auto recipe = _model->CargoData();
    // Meshes beyond the recipe's length are left as they are; a recipe longer than the list of
    // meshes makes at() throw.
    for (std::size_t i = 0; i < recipe.size(); ++i) {
        const CargoGroupConfiguration& group = _cargoLooks->GetGroupConfiguration(recipe[i].RequiredType);
        const bool isWanted = recipe[i].Cargo == nullptr;
        Color& color = _receivingPlatforms.at(i)->MainMaterial().color;
        // Covers a share of the remaining distance, so the colour eases towards its goal. In a
        // frame of 0.02 s the share is 0.02 * 4 = 0.08.
        color = Lerp(color, isWanted ? group.UsualColor : _receivingPlatformsDefaultColor,
                     deltaTime * PlatformColorChangeSpeed);
        if (CargoEmblem* emblem = _emblems[i].Get()) {
            emblem->Object().SetActive(isWanted);
            emblem->Show(group);
        }
    }
}

void ProducingPlatformView::PlaceCrates() {
    const auto recipe = _model->CargoData();
    for (std::size_t i = 0; i < recipe.size(); ++i) {
        if (CargoView* crate = recipe[i].Cargo ? _cargoViews->FindView(recipe[i].Cargo) : nullptr) {
            crate->SetPosition(_receivingPlatforms.at(i)->Object().Position() + _crateOffset);
        }
    }
}

void ProducingPlatformView::StartCrateAnimation() {
    // The positions are stored below as the starts of the flights, so crates that have only just
    // come must stand on their slots first.
    PlaceCrates();
    _flights.clear();
    for (const RecipeSlot& slot : _model->CargoData()) {
        if (CargoView* crate = _cargoViews->FindView(slot.Cargo)) {
            _flights.push_back({crate, crate->Position(), crate->RestingBodyScale()});
        }
    }
    _landedCrates = 0;
    _crateAnimationTime = -_cargoAnimationTimeOffset;
    // This clock moves only in UpdateContainerAnimation, so the pause is counted from when the
    // crates are in and the container waits, not from here.
    _containerAnimationTime = -ContainerAnimationDuration;
}

// Plays one flight at a time, with _landedCrates as the index of the crate in the air. OnFrame
// calls it only while IsCratesAnimating holds, so _flights is not empty in the division below.
void ProducingPlatformView::UpdateCrateAnimation(float deltaTime) {
    _crateAnimationTime += deltaTime;
    if (_crateAnimationTime < 0) {
        return;
    }
    // Once the loading is over there is no time left, and the remaining crates land one in each frame.
    const float loadingTime = static_cast<float>(_model->PhaseDuration()) - _cargoAnimationTimeOffset;
    // With a phase of 6.5 s, an offset of 0.5 s and 4 crates, a flight takes 6 / 4 = 1.5 s.
    const float duration = std::max(loadingTime / static_cast<float>(_flights.size()), 0.0f);
    const CargoAnimationData& flight = _flights[_landedCrates];
    // A duration of 0 ends here, since the clock is at least 0 by now, so the division for the
    // progress never meets a zero.
    if (_crateAnimationTime >= duration) {
        flight.View->Object().SetActive(false);
        // The overshoot passes to the next crate: a clock of 1.52 s against 1.5 s leaves it 0.02
        // s, so late frames do not add up.
        _crateAnimationTime -= duration;
        ++_landedCrates;
        return;
    }
    const float progress = _crateAnimationTime / duration;
    const Vec3 lift = UpAxis * (_cargoMovementY.Evaluate(progress) * FlightHeight);
    flight.View->SetPosition(Lerp(flight.StartPosition, _containerPosition->Position(), progress) + lift);
    // Scales the size recorded at the start, not the current one, so the curve does not compound
    // from frame to frame.
    flight.View->SetBodyLocalScale(flight.BodyStartLocalScale * _cargoBodyScaleAnimation.Evaluate(progress));
}

void ProducingPlatformView::UpdateContainerAnimation(CargoView& container, float deltaTime) {
    // While it is dragged the clock stands still and the container stays level, as OnFrame has
    // just set it.
    if (container.IsDragged()) {
        return;
    }
    _containerAnimationTime += deltaTime;
    if (_containerAnimationTime > 0) {
        // Wraps the clock so that the curve loops: 2.1 becomes 0.1. It does not fall below zero
        // again, so the pause is not repeated.
        _containerAnimationTime = Repeat(_containerAnimationTime, ContainerAnimationDuration);
        const float tilt = _containerAnimation.Evaluate(_containerAnimationTime / ContainerAnimationDuration);
        container.SetEulerRotation({tilt, ContainerYaw, 0});
    }
}

void ProducingPlatformMediator::Describe(Fields& fields) {
    fields("containerPlatforms", _containerPlatforms);
}

void ProducingPlatformMediator::Initialize(IProducingPlatformController& controller) {
    for (IProducingPlatformModel* model : controller.Models()) {
        // The model's index picks the view, so the order of the list in the scene must match the
        // indexes.
        _containerPlatforms.at(model->Index())->AttachModel(*model);
    }
}

} // namespace quayvale::cargo
