/*
 * Shows a logistics centre by handing each of its controllers to a child mediator and by fading
 * the roof as the camera moves. Describe names the scene references, Initialize passes the
 * controllers on, and OnUpdate then runs the fade and the children that need a call in each frame.
 */
#include "cargo/logistics_centre/logistics_centre_mediator.h"

#include "cargo/cranes/crane_mediator.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor_view.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "cargo/production/producing_platform_view.h"
#include "cargo/storage/cargo_storage_mediator.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "playfield/camera/camera.h"

namespace quayvale::cargo {
namespace {

const ComponentType<LogisticsCentreMediator> logisticsCentreMediatorType;

// The camera's distance from the middle of the roof, along the row.
constexpr float RoofGoneWithin = 10.5f;
constexpr float RoofSolidFrom = 13;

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

// A segment of another kind is logged and left alone: no child is initialized and nothing is
// registered. The view is registered last, when its children already have their controllers.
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

void LogisticsCentreMediator::FadeRoof() {
    // Only the distance along x counts, so raising the camera or moving it in depth does not
    // change the roof.
    const float distance = std::abs(_roofCenterReferencePoint->Position().x - _camera->CameraPosition().x);
    // The alpha grows from 0 at 10.5 to 1 at 13. At a distance of 11.75 it is 1.25 / 2.5 = 0.5.
    const float alpha = InverseLerp(RoofGoneWithin, RoofSolidFrom, distance);
    for (Material& material : _roofRenderer->Materials()) {
        material.alpha = alpha;
    }
    // The shadow goes before the roof does: at an alpha of 0.5 or less it is off, while the roof
    // itself is still drawn until its alpha is down to 0.01.
    _roofRenderer->castShadows = alpha > FaintestShadingAlpha;
    _roofRenderer->SetEnabled(alpha > FaintestShownAlpha);
}

} // namespace quayvale::cargo
