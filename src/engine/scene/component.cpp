#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace quayvale::inline engine {

void Component::SetEnabled(bool enabled) {
    // A constructor may call this, before the component has an object.
    if (std::exchange(_enabled, enabled) != enabled && _object != nullptr) {
        Refresh();
    }
}

void Component::StartRoutine(std::function<bool()> step) {
    const int generation = _routineGeneration;
    if (step() && _object->IsActiveInHierarchy()) {
        Scene& scene = Scene::Current();
        scene._routines.push_back({this, generation, scene._frame, std::move(step)});
    }
}

void Component::StopRoutines() {
    ++_routineGeneration;
}

void Component::BeginAnotherUse() {
    if (std::exchange(_created, false)) {
        RunGuarded([this] { OnDestroyed(); });
    }
    StopRoutines();
    Rewind();
    Renew();
    // The scene's lists held it by a handle that now reads empty.
    _started = false;
    _running = false;
    _scheduled = false;
    _wantsFrame = _wantsLateFrame = _wantsBeforeDraw = true;
}

// Any callback may switch the object again, so its activity is read anew at each step.
void Component::Refresh() {
    if (!_created && _object->IsActiveInHierarchy()) {
        RunGuarded([this] { OnAttach(false); });
    }
    if (!_created && _object->IsActiveInHierarchy()) {
        _created = true;
        RunGuarded([this] { OnCreated(); });
    }
    if (!_object->IsActiveInHierarchy()) {
        StopRoutines();
    }

    const bool shouldRun = _enabled && _object->IsActiveInHierarchy();
    if (std::exchange(_running, shouldRun) == shouldRun) {
        return;
    }
    if (!shouldRun) {
        RunGuarded([this] { OnDisabled(); });
        return;
    }
    if (WantsFrames() && !std::exchange(_scheduled, true)) {
        Scene::Current()._newcomers.emplace_back(this);
    }
    RunGuarded([this] { OnEnabled(); });
}

} // namespace quayvale::inline engine
