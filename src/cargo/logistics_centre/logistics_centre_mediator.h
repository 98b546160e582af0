/*
 * Declares the view of a logistics centre, which owns no cargo logic and leaves the drawing of
 * each part to a child mediator. Describe must have filled the handles before Initialize and
 * OnUpdate use them.
 */
#pragma once

#include "playfield/segments/segment_mediator_base.h"
#include "shell/gui/view_registry.h"

namespace quayvale::inline engine {
class MeshRenderer;
}

namespace quayvale::playfield {
class ICameraTransformationProvider;
}

namespace quayvale::cargo {

class CargoStorageMediator;
class CargoTransferConveyorMediator;
class CraneMediator;
class ProducingPlatformMediator;

/// A logistics centre on the playfield: a hall whose roof fades away as the camera comes near.
class LogisticsCentreMediator final : public playfield::SegmentMediatorBase {
public:
    using Interfaces = shell::ViewInterfaces<playfield::ISegmentMediator>;

    void Describe(Fields& fields) override;
    void Initialize(playfield::ISegment& segment) override;
    void OnUpdate(float deltaTime) override;
    float WidthX() const override { return 23.5f; }

private:
    // Called in each frame; it works from the camera's current position alone and keeps no state
    // of its own between calls.
    void FadeRoof();

    Inject<playfield::ICameraTransformationProvider> _camera{this};
    Inject<shell::IViewRegistry> _viewRegistry{this};

    // These handles are required fields in Describe, and the methods use them without testing for
    // null.
    Handle<CargoStorageMediator> _cargoStorageMediator;
    Handle<ProducingPlatformMediator> _producingPlatformMediator;
    Handle<CargoTransferConveyorMediator> _cargoTransferConveyorMediator;
    Handle<CraneMediator> _boxCraneMediator;
    Handle<CraneMediator> _containerCraneMediator;
    Handle<SceneObject> _roofCenterReferencePoint;
    Handle<MeshRenderer> _roofRenderer;
};

} // namespace quayvale::cargo
