/*
 * Shows one special truck with the cargo it holds, and passes drops and taps on to its model.
 * AttachTo comes first, as it sets the model that the other methods read. A bought truck arrives
 * in steps: TriggerArrival marks it as moving and starts the animation, whose events then show the
 * body and clear the mark. For the boost gauge it also works out the corners of its box and
 * whether a ray reaches it unhindered.
 */
#include "playfield/special_slots/special_slot_view.h"

#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "playfield/special_slots/special_slot.h"
#include "state/model/enumerations.h"

namespace quayvale::playfield {
namespace {

const ComponentType<SpecialSlotView> specialSlotViewType;

constexpr float LitBrightness = 0.8f;
constexpr float DimBrightness = 0.5f;

// The shake waits for the cargo to land.
constexpr float ShakeDelay = 0.35f;
constexpr float ShakeSeconds = 1;
constexpr float LeastShakeDegrees = 3;
constexpr float MostShakeDegrees = 10;
constexpr int ShakeVibrations = 4;
constexpr float ShakeElasticity = 0.4f;

float DrawShakeDegrees() {
    return Random::Shared().Range(LeastShakeDegrees, MostShakeDegrees);
}

} // namespace

// Looked up on first use and kept. Null if the object has no such collider, in which case each
// call looks again.
const BoxCollider* SpecialSlotView::Box() const {
    if (!_box) {
        _box = Object().GetComponent<BoxCollider>();
    }
    return _box.Get();
}

std::array<Vec3, 8> SpecialSlotView::TruckCorners() const {
    const BoxCollider* box = Box();
    const Vec3 centre = box ? box->Center() : Vec3();
    const Vec3 half = box ? box->Size() / 2.0f : Vec3();
    const std::uint64_t pose = Object().PoseVersion();
    // The corners are worked out again just when the object's pose or the box itself has changed.
    if (_placedTruck && _placedTruck->pose == pose && _placedTruck->centre == centre && _placedTruck->half == half) {
        return _placedTruck->corners;
    }
    std::array<Vec3, 8> corners;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // Each bit of the index picks a side on one axis: corner 5, binary 101, gives (1, -1, 1).
        // Without a box, centre and half are zero and all eight corners fall on the object's own
        // position.
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners[corner] = Object().TransformPoint(centre + side * half);
    }
    _placedTruck = PlacedTruck{pose, centre, half, corners};
    return corners;
}

// What comes first along the ray lies no farther than where the ray meets the truck's own box: the cast goes no
// farther, and tries none of what stands behind.
bool SpecialSlotView::IsTruckFirstAlong(const Ray& ray) const {
    const BoxCollider* box = Box();
    const std::optional<float> truck =
        box != nullptr && box->IsActiveAndEnabled() ? box->DistanceAlong(ray) : std::nullopt;
    // If the ray misses the box, or the box is missing or disabled, the cast has no limit. With
    // the truck at 40 and a building at 25, the hit is the building and the answer is false. No
    // hit at all counts as true.
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, truck.value_or(std::numeric_limits<float>::infinity()));
    return !hit || hit->object->IsWithin(Object());
}

void SpecialSlotView::Describe(Fields& fields) {
    fields.Required("meshRenderer", _meshRenderer);
    fields.Required("boosterPosition", _boosterPosition);
    fields.Required("unlockPosition", _unlockPosition);
    fields.Required("animator", _animator);
    fields.Required("segmentType", _segmentType);
}

void SpecialSlotView::AttachTo(ISpecialSlotModel& model) {
    _model = &model;
    SetIsActive(false);
    ChangeVisibility(model.IsUnlocked());
    _animator->EventReached.Subscribe(this, &SpecialSlotView::OnAnimationEvent);
    // Registered last, when the model is set and the view can answer questions about it.
    _viewRegistry->Register(this);
}

void SpecialSlotView::SetIsActive(bool isActive) {
    // Blending black to white gives a grey of 0.8 while special cargo is dragged, and 0.5
    // otherwise.
    _meshRenderer->SetColor(Lerp(Color::Black(), Color::White(), isActive ? LitBrightness : DimBrightness));
}

void SpecialSlotView::SetSirenEnabled(bool enabled) {
    _animator->SetBool("SirenEnabled", enabled);
}

void SpecialSlotView::TriggerArrival() {
    // Stays set until the animation reports InvokeStopMoving.
    _model->SetMoving(true);
    // The trigger's name ends in that of the segment type, so the animator needs one for each type
    // in use.
    _animator->SetTrigger("TriggerArrival" + EnumName(_segmentType));
}

void SpecialSlotView::TriggerDelivery() {
    _animator->SetTrigger("TriggerFlashlight");

    SceneObject& body = _meshRenderer->Object();
    const Vec3 degrees{DrawShakeDegrees(), 0, -DrawShakeDegrees()};
    // A second delivery may come during a shake. The old one is stopped and the body set straight
    // first, or the new shake would start from a tilted body and settle there.
    _shake.Kill();
    body.SetLocalRotation(NoRotation);
    _shake = Tween::PunchRotation(body, degrees, ShakeSeconds, ShakeVibrations, ShakeElasticity).SetDelay(ShakeDelay);
}

bool SpecialSlotView::IsUnlocked() const {
    return _model->IsUnlocked();
}

std::shared_ptr<state::IOffer> SpecialSlotView::UnlockOffer() const {
    return _model->CurrentOffer();
}

bool SpecialSlotView::IsBoosted() const {
    return _model->IsBoosted();
}

float SpecialSlotView::FillingValue() const {
    return _model->NormalizedValue();
}

// Names the model whatever the cargo; CanReceiveCargo decides whether it fits.
cargo::ICargoReceiver* SpecialSlotView::GetReceiver(const cargo::CargoView& /*cargoView*/,
                                                    state::DragType /*dragType*/) {
    return _model.Get();
}

bool SpecialSlotView::CanReceiveCargo(const cargo::CargoView& cargoView, state::DragType dragType) {
    return _model && _model->CanReceiveCargo(cargoView.Model(), dragType);
}

// OnFrame holds the cargo at this same point, so it stays where it was dropped.
Vec3 SpecialSlotView::GetPosition(const cargo::CargoPtr& /*cargo*/) {
    return Object().Position() + UpAxis;
}

void SpecialSlotView::Interact() {
    // Taps on a truck that is not yet bought, or has no model, are ignored.
    if (_model && IsUnlocked()) {
        Interacted.Raise(this);
    }
}

void SpecialSlotView::OnFrame() {
    if (!_model) {
        return;
    }
    // Set anew each frame, so the cargo follows a truck that moves. Cargo without a view is
    // skipped.
    for (const cargo::CargoPtr& cargo : _model->Cargo()) {
        if (cargo::CargoView* view = _cargoViews->FindView(cargo)) {
            view->SetPosition(GetPosition(cargo));
        }
    }
}

// The names must match the events in the animation clips; other names are ignored.
void SpecialSlotView::OnAnimationEvent(const std::string& name) {
    if (name == "InvokeStartMoving") {
        ChangeVisibility(true);
    } else if (name == "InvokeStopMoving") {
        _model->SetMoving(false);
    }
}

void SpecialSlotView::ChangeVisibility(bool isVisible) {
    // The lamps and pictures hang on the body, and go with it.
    _meshRenderer->Object().SetActive(isVisible);
}

} // namespace quayvale::playfield
