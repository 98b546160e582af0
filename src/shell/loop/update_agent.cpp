/*
 * Passes the scene's frame callbacks on as events. Within OnFrame the fixed updates come first,
 * then the update, then a possible time jump; the late update has a callback of its own.
 */
#include "shell/loop/update_agent.h"

#include "engine/platform/time.h"
#include "engine/scene/scene_object.h"

namespace quayvale::shell {

TavikUpdateAgent& TavikUpdateAgent::Create(SceneObject* parent) {
    return SceneObject::Create("Tavik Update Agent", parent).AddComponent<TavikUpdateAgent>();
}

void TavikUpdateAgent::Destroy() {
    // Cleared before the object goes, because a handler may call this in the middle of OnFrame,
    // whose remaining raises then reach nobody.
    OnStart.Clear();
    OnUpdate.Clear();
    OnFixedUpdate.Clear();
    OnLateUpdate.Clear();
    OnApplicationTimeJump.Clear();
    Object().Destroy();
}

void TavikUpdateAgent::OnFirstFrame() {
    OnStart.Raise();
}

void TavikUpdateAgent::OnFrame() {
    // Starting from zero, a delta of 0.05 raises two steps of 0.02 and keeps 0.01 for the next
    // frame.
    for (_unsteppedTime += Time::Delta(); _unsteppedTime >= FixedStep; _unsteppedTime -= FixedStep) {
        OnFixedUpdate.Raise(FixedStep);
    }
    OnUpdate.Raise(Time::Delta());

    const float now = Time::RealSeconds();
    const float gap = now - std::exchange(_lastFrameTime, now);
    if (gap >= TimeSkipTolerance) {
        OnApplicationTimeJump.Raise(gap);
    }
}

void TavikUpdateAgent::OnLateFrame() {
    OnLateUpdate.Raise(Time::Delta());
}

} // namespace quayvale::shell
