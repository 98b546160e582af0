#include "playfield/special_slots/construction_slot_behaviour.h"

#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "playfield/camera/camera.h"

namespace quayvale::playfield {
namespace {

const ComponentType<ConstructionSlotBehaviour> constructionSlotBehaviourType;

/// Every building site of the scene, in the order they were built, whether or not its object is active: the tutorial
/// and the first special truck bought take down all their signs at once, where a walk of the scene would cost a frame.
/// A site that ends before its scene reads as empty in it, and leaves as the next one joins.
struct BuildingSites final : SceneSystem {
    std::vector<Handle<ConstructionSlotBehaviour>> sites;
};

std::vector<Handle<ConstructionSlotBehaviour>>& Sites() {
    return Scene::Current().System<BuildingSites>().sites;
}

} // namespace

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

void ConstructionSlotBehaviour::StopAllSigns() {
    for (const Handle<ConstructionSlotBehaviour>& site : Sites()) {
        if (site) {
            site->StopSign();
        }
    }
}

// Called as soon as the site is built, even on an object that is not active.
void ConstructionSlotBehaviour::OnAttach(bool /*lastChance*/) {
    if (!std::exchange(_isListed, true)) {
        std::erase(Sites(), nullptr);
        Sites().emplace_back(this);
    }
}

void ConstructionSlotBehaviour::OnBeforeDraw() {
    if (_sign) {
        _sign->SetPosition({_camera->WorldToScreenSpace(_signPosition->Position()), 0});
    }
}

} // namespace quayvale::playfield
