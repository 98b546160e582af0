#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

#include <typeinfo>
#include <unordered_map>

namespace quayvale::inline engine {
namespace {

/// The steps that each class of component has been seen to leave as the base class wrote them. Scenes may run on
/// other threads, as in tests, so each thread learns its own.
std::unordered_map<const std::type_info*, std::uint8_t>& IdleSteps() {
    thread_local std::unordered_map<const std::type_info*, std::uint8_t> steps;
    return steps;
}

} // namespace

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

void Component::OnAttach(bool lastChance) {
    if (lastChance) {
        NoteIdle(AttachesIdly);
    }
}

void Component::OnFirstFrame() {
    NoteIdle(StartsIdly);
}

void Component::OnFrame() {
    _wantsFrame = false;
    NoteIdle(FramesIdly);
}

void Component::OnLateFrame() {
    _wantsLateFrame = false;
    NoteIdle(LateFramesIdly);
}

void Component::OnBeforeDraw() {
    _wantsBeforeDraw = false;
    NoteIdle(DrawsIdly);
}

void Component::NoteIdle(IdleStep step) const {
    IdleSteps()[&typeid(*this)] |= step;
}

bool Component::IsOfIdleClass() const {
    const auto found = IdleSteps().find(&typeid(*this));
    return found != IdleSteps().end() && found->second == AllIdle;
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
    if (WantsFrames() && !_scheduled) {
        if (!_started && IsOfIdleClass()) {
            // As a renderer or a collider taken with a copy from the pool: its frames would only find that out again.
            _started = true;
            _wantsFrame = _wantsLateFrame = _wantsBeforeDraw = false;
        } else {
            _scheduled = true;
            Scene::Current()._newcomers.emplace_back(this);
        }
    }
    RunGuarded([this] { OnEnabled(); });
}

} // namespace quayvale::inline engine
