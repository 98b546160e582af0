/*
 * Mirrors one train model in the scene and answers where cargo dropped on the train should go.
 * Initialize ties the view to its model and slot. From then on OnFrame reads the model each frame
 * for livery, position and loads, while wagons are laid out again only when the holder's capacity
 * changes. A refused drop starts a short shake that the following frames play out. Wagon indices
 * are shared by the model's slots, the wagon objects and the cargo places, so loops over loads and
 * receivers stay below WagonCount.
 */
#include "playfield/vehicles/train_vehicle_view.h"

#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "cargo/core/cargo_view_configuration.h"
#include "economy/reputation/companies.h"
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/physics/physics.h"
#include "engine/platform/time.h"
#include "engine/render/mesh_renderer.h"
#include "framework/path/bezier_path.h"
#include "playfield/slots/vehicle_slot_view.h"
#include "playfield/vehicles/delivery_model.h"
#include "playfield/vehicles/train_slot.h"
#include "playfield/vehicles/train_vehicle.h"
#include "state/model/currency.h"

namespace quayvale::playfield {
namespace {

const ComponentType<TrainVehicleView> trainVehicleViewType;

// Set once in Initialize. Drive takes only positions from the paths, so the train keeps this
// heading throughout.
constexpr Vec3 Heading{0, -90, 0};
constexpr float TrolleyColliderSize = 4.6f;
constexpr float WagonDulling = 0.4f;
constexpr std::string_view PlainLook = "Default";

// A wagon catches what is dropped within this distance of a mark that lies this far from its place, towards the engine.
constexpr float MaxDropDistance = 3.75f;
constexpr float DropMarkOffset = 1.4f;

constexpr float ShakeSeconds = 0.5f;
constexpr float ShakeWidth = 0.15f;
constexpr float ShakeRate = 30;

/// The share of its path by which the engine stops short, to leave room for its wagons.
float PathOffset(int wagonCount) {
    // Indexed by wagon count less one. Two wagons give 0.22, so a parked train stands at 1 - 0.22
    // = 0.78 of its path. No wagons, or more than five, give 0.12.
    constexpr std::array Offsets{0.07f, 0.22f, 0.32f, 0.403f, 0.48f};
    constexpr float OtherOffset = 0.12f;
    return wagonCount >= 1 && wagonCount <= std::ssize(Offsets) ? Offsets[wagonCount - 1] : OtherOffset;
}

// Counts soft currency alone and leaves out the manual drag bonus. The sum saturates instead of
// overflowing.
std::int64_t UnpaidCoins(const cargo::ICargoModel& cargo) {
    std::int64_t coins = 0;
    for (const auto& [amount, context] : cargo.GetAllValues()) {
        if (amount.Code == state::SoftCurrencyCode && context != state::ValueModifierContext::ManualDragBonus) {
            coins = SaturatingAdd(coins, amount.Value);
        }
    }
    return coins;
}

} // namespace

void TrainVehicleView::Describe(Fields& fields) {
    VehicleView::Describe(fields);
    fields.Required("arriveMotion", _arriveMotion);
    fields.Required("departMotion", _departMotion);
    fields.Required("trolleys", _trolleys);
    fields.Required("cargoPlaces", _cargoPlaces);
    fields.Required("engine", _engine);
    fields.Required("cabinTopPoint", _cabinTopPoint);
}

void TrainVehicleView::Initialize(ITrainVehicleModel& model, VehicleSlotView& trackView) {
    Attach(model, trackView);
    _model = &model;
    _collider = &Object().RequireComponent<BoxCollider>();
    // Rest positions must be taken before any shake moves a wagon, as Shake and OnCargoRefused put
    // wagons back to them. They share their index with _trolleys.
    for (const Handle<SceneObject>& wagon : _trolleys) {
        _wagonRestPositions.push_back(wagon->LocalPosition());
    }
    model.CargoHolder().CapacityChanged().Subscribe(this, &TrainVehicleView::ShowWagons);
    _cargoRefused->AddListener(this, &TrainVehicleView::OnCargoRefused);

    Object().SetEulerAngles(Heading);
    ShowWagons();
    // Brings livery, position and cargo up to date at once, without waiting for the next frame.
    OnFrame();
}

void TrainVehicleView::OnFrame() {
    // Frames that come before Initialize have no model to show.
    if (_model == nullptr) {
        return;
    }
    SlotView().SetIsArriving(_model->IsArrivingOrParked());
    ShowCompany();
    Drive();
    Shake();
    for (int wagon = 0; wagon < WagonCount(); ++wagon) {
        PlaceCargo(_model->TrolleySlots()[wagon]->Load(), *_cargoPlaces[wagon]);
    }
}

Vec3 TrainVehicleView::ReputationParticlesPosition() const {
    // A train without wagons falls back to the first cargo place.
    return _cargoPlaces.at(std::max(WagonCount() - 1, 0))->Position();
}

std::int64_t TrainVehicleView::GetCurrencyLoad() const {
    std::int64_t coins = 0;
    for (const auto& wagon : _model->TrolleySlots()) {
        coins = SaturatingAdd(coins, wagon->IsEmpty() ? 0 : UnpaidCoins(*wagon->Load()));
    }
    return coins;
}

// Automatic drags get the train itself. For a manual one, the cargo's place along the train is
// compared with each wagon's mark in the train's own space, so the result doesn't depend on where
// the train stands. Wagons are tried from the engine backwards, and the first that is near enough
// and accepts the cargo wins, even if a later one is nearer.
cargo::ICargoReceiver* TrainVehicleView::GetReceiver(const cargo::CargoView& cargoView, state::DragType dragType) {
    if (dragType == state::DragType::Automatic) {
        return _model;
    }
    const float along = Object().InverseTransformPoint(cargoView.BodyPosition()).z;
    for (int wagon = 0; wagon < WagonCount(); ++wagon) {
        // With a cargo place at z = 10 the mark is 8.6, and cargo between 4.85 and 12.35 hits this
        // wagon.
        const float mark = Object().InverseTransformPoint(_cargoPlaces[wagon]->Position()).z - DropMarkOffset;
        if (Accepts(wagon, cargoView.Model()) && std::abs(along - mark) < MaxDropDistance) {
            return _model->TrolleySlots()[wagon].get();
        }
    }
    return _model;
}

bool TrainVehicleView::CanReceiveCargo(const cargo::CargoView& cargoView, state::DragType dragType) {
    return _model->CanReceiveCargo(cargoView.Model(), dragType);
}

// Picks the first wagon that would take the cargo and remembers its position for later calls.
// Before any wagon has accepted, the answer is the train's own position.
Vec3 TrainVehicleView::GetPosition(const cargo::CargoPtr& cargo) {
    for (int wagon = 0; wagon < WagonCount(); ++wagon) {
        if (Accepts(wagon, cargo)) {
            return _lastDropPosition.emplace(_cargoPlaces[wagon]->Position());
        }
    }
    return _lastDropPosition.value_or(Object().Position());
}

int TrainVehicleView::WagonCount() const {
    // The smallest of the three sizes, so that an index below it is valid in each list even when
    // the model has more wagons than the template.
    return static_cast<int>(std::min({_model->TrolleySlots().size(), _trolleys.size(), _cargoPlaces.size()}));
}

bool TrainVehicleView::Accepts(int wagon, const cargo::CargoPtr& cargo) const {
    return _model->TrolleySlots()[wagon]->CanReceiveCargo(cargo, state::DragType::Manual);
}

void TrainVehicleView::ShowWagons() {
    const Color cargoColor = _cargoLooks->GetGroupConfiguration(_model->CargoHolder().AcceptedCargoType()).UsualColor;
    for (int wagon = 0; wagon < std::ssize(_trolleys); ++wagon) {
        _trolleys[wagon]->SetActive(wagon < WagonCount());
        _trolleys[wagon]->RequireComponent<MeshRenderer>().MainMaterial().color =
            Lerp(cargoColor, Color::Grey(), WagonDulling);
    }

    // Only the change since the last call is applied, so repeated calls with the same count leave
    // the box alone. Going from 0 to 2 wagons adds 9.2 to the length and 4.6 to the centre, which
    // keeps the engine's end where it was. Fewer wagons give a negative change and shrink the box
    // the same way.
    const int added = WagonCount() - std::exchange(_wagonsInCollider, WagonCount());
    const float addedLength = static_cast<float>(added) * TrolleyColliderSize;
    Vec3 size = _collider->Size();
    Vec3 center = _collider->Center();
    size.z += addedLength;
    center.z += addedLength / 2;
    _collider->SetSize(size);
    _collider->SetCenter(center);
}

void TrainVehicleView::ShowCompany() {
    const bool hasCompany = _model->IsReputationRewardable();
    // The remembered flag starts empty, which equals neither true nor false, so the first call
    // always sets a look. Later calls go on only when the flag flips.
    if (std::exchange(_isCompanySignShown, hasCompany) == hasCompany) {
        return;
    }
    const economy::CompanyViewConfiguration& look =
        _companyLooks->GetViewConfiguration(hasCompany ? _model->CompanyConfiguration().TypeCode : PlainLook);
    SlotView().ShowCompany(look);
    if (_companyModel) {
        _companyModel->Destroy();
    }
    _companyModel = look.TruckTemplate != nullptr ? &look.TruckTemplate->Instantiate(&*_engine) : nullptr;
}

void TrainVehicleView::Drive() {
    const DeliveryModel& delivery = _model->DeliveryModel();
    const float time = delivery.PhaseNormalizedTime();
    const auto moveTo = [this](BezierPath& path, float progress) {
        Object().SetPosition(path.GetPoint(progress - PathOffset(WagonCount())).position);
    };

    Body().SetActive(delivery.IsOnSite());
    switch (delivery.Phase()) {
    case state::DeliveryPhase::Arriving: return moveTo(SlotView().DeparturePath(), _arriveMotion.Evaluate(time));
    case state::DeliveryPhase::Parked: return moveTo(SlotView().ArrivalPath(), 1);
    case state::DeliveryPhase::Departure: return moveTo(SlotView().ArrivalPath(), 1 - _departMotion.Evaluate(time));
    default: return moveTo(SlotView().ArrivalPath(), 0);
    }
}

// Reacts only when the train itself was the receiver, which is what GetReceiver returns for a
// manual drop that no wagon takes. The check for no wagons also matters for the search below,
// which needs a non-empty range.
void TrainVehicleView::OnCargoRefused(const cargo::CargoPtr& cargo, cargo::ICargoReceiver* receiver) {
    const cargo::CargoView* refused = CargoViews().FindView(cargo);
    if (receiver != _model || refused == nullptr || WagonCount() == 0) {
        return;
    }
    // The wagon shaken before may still be off its place. Once _shakenWagon changes, Shake no
    // longer moves it, so it is put back first.
    _trolleys[_shakenWagon]->SetLocalPosition(_wagonRestPositions[_shakenWagon]);
    _shakenWagon = std::ranges::min(std::views::iota(0, WagonCount()), {}, [&](int wagon) {
        return glm::distance(_trolleys[wagon]->Position(), refused->DragPosition());
    });
    _shake = 1;
}

void TrainVehicleView::Shake() {
    if (_shake <= 0) {
        return;
    }
    // Falls evenly from 1 to 0 in half a second and scales the swing, so after 0.25 seconds the
    // wagon moves at most 0.075 to either side. The last step has a swing of 0 and leaves the
    // wagon exactly at rest.
    _shake = MoveTowards(_shake, 0, Time::Delta() / ShakeSeconds);
    const float swing = std::sin(ShakeRate * Time::RealSeconds()) * ShakeWidth * _shake;
    _trolleys[_shakenWagon]->SetLocalPosition(_wagonRestPositions[_shakenWagon] + RightAxis * swing);
}

} // namespace quayvale::playfield
