#include "playfield/special_slots/construction_slot_behaviour.h"

#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "playfield/camera/camera.h"

namespace quayvale::playfield {

const ComponentType<ConstructionSlotBehaviour> constructionSlotBehaviourType;

void ConstructionSlotBehaviour::Describe(Fields& fields) {
    fields.Required("sign", _signTemplate);
    fields.Required("signPosition", _signPosition);
}

void ConstructionSlotBehaviour::Initialize(SceneObject& canvas, const ICameraTransformationProvider& camera) {
    if (_isSignStopped || _sign || !Object().IsActiveSelf()) {
        return;
    }
    _camera = &camera;
    _sign = &_signTemplate->Instantiate(&canvas);
}

void ConstructionSlotBehaviour::StopSign() {
    if (_sign) {
        _sign->Destroy();
    }
    _isSignStopped = true;
}

void ConstructionSlotBehaviour::OnBeforeDraw() {
    if (_sign) {
        _sign->SetPosition({_camera->WorldToScreenSpace(_signPosition->Position()), 0});
    }
}

} // namespace quayvale::playfield
