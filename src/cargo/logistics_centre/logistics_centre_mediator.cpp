#include "cargo/logistics_centre/logistics_centre_mediator.h"

#include "cargo/cranes/crane_mediator.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor_view.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "cargo/production/producing_platform_view.h"
#include "cargo/storage/cargo_storage_mediator.h"
#include "engine/core/log.h"
#include "engine/platform/time.h"
#include "engine/render/mesh_renderer.h"
#include "playfield/camera/camera.h"

namespace quayvale::cargo {
namespace {

const ComponentType<LogisticsCentreMediator> logisticsCentreMediatorType;

// The camera's distance from the middle of the roof, along the row.
constexpr float RoofGoneWithin = 10.5f;
constexpr float RoofSolidFrom = 13;

/// How long a roof that the camera left half faded takes to finish its fade.
constexpr float RoofSettleSeconds = 0.3f;

constexpr float FaintestShownAlpha = 0.01f;
constexpr float FaintestShadingAlpha = 0.5f;

} // namespace

void LogisticsCentreMediator::Describe(Fields& fields) {
    SegmentMediatorBase::Describe(fields);
    fields.Required("cargoStorageMediator", _cargoStorageMediator);
    fields.Required("producingPlatformMediator", _producingPlatformMediator);
    fields.Required("cargoTransferConveyorMediator", _cargoTransferConveyorMediator);
    fields.Required("boxCraneMediator", _boxCraneMediator);
    fields.Required("containerCraneMediator", _containerCraneMediator);
    fields.Required("roofCenterReferencePoint", _roofCenterReferencePoint);
    fields.Required("roofRenderer", _roofRenderer);
}

void LogisticsCentreMediator::Initialize(playfield::ISegment& segment) {
    const auto* centre = dynamic_cast<const ILogisticsCentre*>(&segment);
    if (centre == nullptr) {
        Log::Error("LogisticsCentreMediator: the segment is no logistics centre");
        return;
    }
    SetSegmentModel(segment);
    _cargoStorageMediator->Initialize(centre->CargoStorage());
    _producingPlatformMediator->Initialize(centre->ProducingPlatformController());
    _cargoTransferConveyorMediator->Initialize(centre->CargoTransferConveyor());
    _boxCraneMediator->Initialize(centre->BoxCraneController());
    _containerCraneMediator->Initialize(centre->ContainerCraneController());
    _viewRegistry->Register(this);
}

void LogisticsCentreMediator::OnUpdate(float deltaTime) {
    FadeRoof();
    _cargoStorageMediator->OnUpdate();
    _boxCraneMediator->OnUpdate(deltaTime);
    _containerCraneMediator->OnUpdate(deltaTime);
}

// Outside the band between hidden and solid the roof is what the camera's place asks for, and it follows a camera
// that moves within it. A camera that stops there would leave a ghost of the roof over the hall, so the roof then goes
// on to whichever end is nearer.
void LogisticsCentreMediator::FadeRoof() {
    const float distance = std::abs(_roofCenterReferencePoint->Position().x - _camera->CameraPosition().x);
    const float followed = InverseLerp(RoofGoneWithin, RoofSolidFrom, distance);
    const std::optional<float> before = std::exchange(_followedRoofAlpha, followed);
    if (!before || followed == 0 || followed == 1) {
        SetRoofAlpha(before ? followed : std::round(followed));
        return;
    }
    const float change = std::abs(followed - *before);
    const float goal = change > 0 ? followed : std::round(followed);
    SetRoofAlpha(MoveTowards(_roofAlpha, goal, std::max(change, Time::Delta() / RoofSettleSeconds)));
}

void LogisticsCentreMediator::SetRoofAlpha(float alpha) {
    if (alpha == _roofAlpha) {
        return;
    }
    _roofAlpha = alpha;
    for (Material& material : _roofRenderer->Materials()) {
        material.alpha = alpha;
    }
    _roofRenderer->castShadows = alpha > FaintestShadingAlpha;
    _roofRenderer->SetEnabled(alpha > FaintestShownAlpha);
}

} // namespace quayvale::cargo
