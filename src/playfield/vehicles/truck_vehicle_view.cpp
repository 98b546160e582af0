/*
 * Shows a truck or ship by its model: the engine of its level, the load bed of its capacity, its
 * paint, its place on the path and the cargo on board. Initialize chooses engine and bed before
 * the first OnUpdate, because driving and placing cargo both read the chosen trolley set. Each
 * OnUpdate then moves the vehicle, matches the remembered cargo places with the holder's contents
 * and puts the pieces on their spots. A level change chooses engine and bed anew. PathProgress
 * carries values from one delivery phase to the next, so it depends on being called as the phases
 * go by.
 */
#include "playfield/vehicles/truck_vehicle_view.h"

#include "cargo/core/cargo_services.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/time.h"
#include "engine/render/mesh_renderer.h"
#include "framework/path/bezier_path.h"
#include "playfield/slots/vehicle_slot_view.h"
#include "playfield/vehicles/entity_level_model.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/vehicle_configuration.h"

namespace quayvale::playfield {
namespace {

constexpr std::array<Color32, 9> Paints{{{94, 154, 108, 0},
                                         {85, 85, 240, 0},
                                         {253, 115, 12, 0},
                                         {74, 84, 166, 0},
                                         {5, 135, 117, 0},
                                         {12, 187, 197, 0},
                                         {61, 81, 164, 0},
                                         {164, 118, 61, 0},
                                         {164, 61, 72, 0}}};
constexpr float PaintDulling = 0.3f;
constexpr float PaintBrightness = 1.3f;
// Paint tries each name on every engine and skips those that its renderer lacks.
constexpr std::array PaintedMaterials{"CarBody Mat", "Vehicle Material", "Ship Vehicle Material"};

constexpr float LatestSwayPhase = 15;
/// The share of the arrival time still left by which an emptied vehicle rolls on.
constexpr float RollOn = 0.1f;
/// How far a crate stands above the one beneath it, on a vehicle that holds more than its look has spots for.
constexpr float StackHeight = 1.8f;

// Mixes the drawn paint 30% towards grey and then brightens it by 1.3.
Color DrawPaint(Random& random) {
    const Color32 paint = Paints.at(random.Range(0, static_cast<int>(Paints.size())));
    return Color32::Lerp(paint, Color32::From(Color::Grey()), PaintDulling).ToColor() * PaintBrightness;
}

/// The pitch, yaw and roll of something afloat, in degrees.
Vec3 Sway(float phase) {
    // The three angles swing at different speeds, with periods of about 10, 63 and 31 seconds, so
    // the motion doesn't visibly repeat. They reach at most 3, 1 and 2 degrees.
    const float time = Time::GameSeconds();
    return {3 * std::sin(0.6f * time + phase), std::sin(0.1f * time + phase), 2 * std::sin(0.2f * time + phase)};
}

/// Lets a boat of the scenery ride the waves.
class ShipSwayComponent final : public Component {
private:
    // The sway is added to these angles afresh each frame. Adding it to the current angles instead
    // would let it pile up.
    void OnCreated() override { _restingAngles = Object().EulerAngles(); }
    void OnFrame() override { Object().SetEulerAngles(_restingAngles + Sway(0)); }

    Vec3 _restingAngles{};
};

const ComponentType<TruckVehicleView> truckVehicleViewType;
const ComponentType<ShipSwayComponent> shipSwayType;

} // namespace

void TruckVehicleView::TrolleySet::Describe(Fields& fields) {
    fields("pathOffset", pathOffset);
    fields.Required("cargoSpots", cargoSpots);
    fields("trolleys", trolleys);
}

void TruckVehicleView::Describe(Fields& fields) {
    VehicleView::Describe(fields);
    fields.Required("acceleration", _acceleration);
    fields.Required("engines", _engines);
    fields.Required("trolleyViews", _trolleySets);
    fields("swayAnimation", _swayAnimation);
}

void TruckVehicleView::Initialize(IInboundVehicleModel& model, VehicleSlotView& slotView) {
    Attach(model, slotView);
    _model = &model;
    model.LevelModel().LevelChanged().Subscribe(this, &TruckVehicleView::ShowLevel);
    ShowLevel();

    // Both draws come from the model's seed, so a vehicle gets the same look whenever its view is
    // built. Their order counts: drawing the paint first would change the look that a seed gives.
    Random looks(model.ViewSeed());
    _swayPhase = looks.Range(0.0f, LatestSwayPhase);
    Paint(DrawPaint(looks));
    OnUpdate();
}

void TruckVehicleView::OnUpdate() {
    Drive();
    if (_swayAnimation) {
        Body().SetEulerAngles(Sway(_swayPhase));
    }
    AssignCargoSpots();
    const std::size_t spots = _trolleySet->cargoSpots.size();
    // Places beyond the spots start again at the first spot, one layer higher. With 3 spots, place
    // 4 stands on spot 1, raised by 1.8. The set needs at least one spot, as its number is the
    // divisor.
    for (std::size_t place = 0; place < _cargoOnSpots.size(); ++place) {
        PlaceCargo(_cargoOnSpots[place], *_trolleySet->cargoSpots[place % spots],
                   UpAxis * (StackHeight * static_cast<float>(place / spots)));
    }
}

std::int64_t TruckVehicleView::GetCurrencyLoad() const {
    const state::Currency& bonus = _model->Configuration().CargoValueBonus.at(_model->LevelModel().CurrentIndex());
    // Pays the level's bonus for each filled place: 5 places with 2 empty and a bonus of 10 give
    // 30.
    return SaturatingMultiply(bonus.Value, std::ssize(_cargoOnSpots) - std::ranges::count(_cargoOnSpots, nullptr));
}

void TruckVehicleView::ShowLevel() {
    for (int engine = 0; engine < std::ssize(_engines); ++engine) {
        _engines[engine]->SetActive(engine == _model->EngineLevelVariant());
    }
    ChooseTrolleySet();
}

// Sets are indexed by capacity less one. With 4 sets, a capacity of 6 uses the look for 4 but
// still gets at least 6 places, while a capacity of 0 uses the look for 1. _trolleySet points into
// _trolleySets, so that list must not change afterwards.
void TruckVehicleView::ChooseTrolleySet() {
    const int capacity = _model->CargoHolder().Capacity();
    const int shownCapacity = Clamp(capacity, 1, static_cast<int>(_trolleySets.size()));
    // The flag is shared with AssignCargoSpots, so a vehicle logs at most one of the two errors,
    // and only once.
    if (shownCapacity != capacity && !std::exchange(_hasReportedCapacity, true)) {
        Log::Error("TruckVehicleView: There is no look for a capacity of {}. That for {} is used, and what it has no "
                   "spot for stands on top.",
                   capacity, shownCapacity);
    }

    _trolleySet = &_trolleySets.at(shownCapacity - 1);
    // Every piece on board has a place, so that it can be seen, dragged and counted in the load's worth.
    _cargoOnSpots.resize(std::max(_trolleySet->cargoSpots.size(), static_cast<std::size_t>(std::max(capacity, 0))));
    for (const TrolleySet& set : _trolleySets) {
        for (const Handle<SceneObject>& trolley : set.trolleys) {
            // Sets may share a trolley, so each one is checked against the chosen set. Switching
            // whole sets on and off would let a later set hide a trolley that the chosen one uses.
            trolley->SetActive(std::ranges::count(_trolleySet->trolleys, trolley) > 0);
        }
    }
}

void TruckVehicleView::Paint(const Color& color) {
    for (const Handle<SceneObject>& engine : _engines) {
        // Engines of other levels are inactive but are painted too, so a level change needs no
        // repainting.
        auto* renderer = engine->GetComponentInChildren<MeshRenderer>(Inactive::Include);
        for (const char* name : PaintedMaterials) {
            if (Material* material = renderer != nullptr ? renderer->FindMaterial(name) : nullptr) {
                material->color = color;
            }
        }
    }
}

void TruckVehicleView::Drive() {
    Body().SetActive(_model->DeliveryModel().IsOnSite());
    const BezierPath::Pose pose = SlotView().ArrivalPath().GetPoint(PathProgress() - _trolleySet->pathOffset);
    Object().SetPosition(pose.position);
    // The half turn makes the vehicle face against the path's own direction, on the way in and out
    // alike.
    Object().SetRotation(AngleAxis(180, UpAxis) * pose.rotation);
}

float TruckVehicleView::PathProgress() {
    const float time = _model->DeliveryModel().PhaseNormalizedTime();
    switch (_model->DeliveryModel().Phase()) {
    case state::DeliveryPhase::Arriving:
        _arrivalProgress = _acceleration.Evaluate(time);
        _arrivalTimeLeft = 1 - time;
        _turningPoint = 1;
        return _arrivalProgress;
    case state::DeliveryPhase::Parked: _turningPoint = 1; return _turningPoint;
    case state::DeliveryPhase::Acceleration:
        // Continues from the last arrival frame. If the vehicle was emptied at time 0.6 with
        // progress 0.8, then 0.4 of the time was left, and a curve that ends at 1 brings it to 0.8
        // + 0.4 * 0.1 = 0.84.
        _turningPoint = Clamp01(_arrivalProgress + _acceleration.Evaluate(time) * _arrivalTimeLeft * RollOn);
        return _turningPoint;
    // Runs the curve backwards, shifted by what was missing from the full path. A turning point of
    // 0.84 starts the departure at 1 - 0.16 = 0.84, so the vehicle doesn't jump. After a normal
    // stop the shift is 0.
    case state::DeliveryPhase::Departure: return _acceleration.Evaluate(1 - time) - (1 - _turningPoint);
    default: return 0;
    }
}

// Frees the places of pieces that have left before seating new ones, so that a new piece can use a
// freed place in the same update. Pieces already seated are passed over and don't shift when
// another is taken.
void TruckVehicleView::AssignCargoSpots() {
    const cargo::CargoList& onBoard = _model->CargoHolder().Contents();
    for (cargo::CargoPtr& cargo : _cargoOnSpots) {
        if (cargo && std::ranges::count(onBoard, cargo) == 0) {
            cargo.reset();
        }
    }
    for (const cargo::CargoPtr& cargo : onBoard) {
        if (std::ranges::count(_cargoOnSpots, cargo) > 0) {
            continue;
        }
        const auto spot = std::ranges::find(_cargoOnSpots, nullptr);
        if (spot == _cargoOnSpots.end()) {
            if (!std::exchange(_hasReportedCapacity, true)) {
                // A piece without a place is tried again on each update, so it appears once one is
                // free.
                Log::Error("TruckVehicleView: Unable to find empty slot to assign to cargo.");
            }
        } else if (CargoViews().FindView(cargo) != nullptr) {
            // A piece whose view has yet to come takes no spot, so the load shows only what stands on the vehicle.
            *spot = cargo;
        }
    }
}

} // namespace quayvale::playfield
