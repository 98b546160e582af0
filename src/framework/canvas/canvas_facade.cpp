/*
 * Wraps a screen's instance in a root object of its own and gates what reaches it. Updates and
 * input pass only while the facade is enabled and the view model's object is active. Switching
 * goes one of two ways, as the view model chooses: the whole root is activated or deactivated, or
 * the objects stay active and just the canvas and its raycaster are switched.
 */
#include "framework/canvas/canvas_facade.h"

#include "engine/animation/tween_animation.h"
#include "engine/ui/canvas.h"
#include "framework/canvas/canvas_event_system.h"
#include "framework/input/input_state.h"

#include <fmt/format.h>

namespace quayvale::inline framework {

CanvasFacadeBase::CanvasFacadeBase(SceneObject* parent, SceneObject& instance, framework::CanvasMV& viewModel,
                                   std::string_view typeName)
    : _canvasMV(&viewModel), _root(&SceneObject::Create(fmt::format("Canvas Space ({})", typeName), parent)),
      _canvas(instance.GetComponentInChildren<Canvas>(Inactive::Include)) {
    instance.SetParent(_root.Get());
    viewModel.OnWrapped();
    _canvas->Object().SetActive(true);
    _canvas->SetEnabled(true);
    const std::vector<IInputReader*> readers = _canvas->Object().GetComponentsInChildren<IInputReader>();
    _inputReaders.assign(readers.begin(), readers.end());
    // On being enabled, the event system gathers the canvases below the root, so the instance must
    // hang there by then.
    _eventSystem = &_root->AddComponent<CustomInputEventSystem>();
}

void CanvasFacadeBase::SetParent(SceneObject& parent) {
    _root->SetParent(&parent);
}

void CanvasFacadeBase::Update(float deltaTime) {
    if (IsShown()) {
        _canvasMV->ModelUpdate(deltaTime);
    }
}

void CanvasFacadeBase::UpdateInput(IInputState& state) {
    if (!IsShown()) {
        return;
    }
    // Goes before the readers, so that they see input over an element as already consumed.
    _eventSystem->UpdateInput(state);
    for (const Handle<IInputReader>& reader : _inputReaders) {
        if (reader) {
            reader->UpdateInput(state);
        }
    }
}

// An overlay hides itself, without its facade.
bool CanvasFacadeBase::IsShown() const {
    return _enabled && _canvasMV && _canvasMV->Object().IsActiveSelf();
}

void CanvasFacadeBase::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) {
        return;
    }
    // Must come before anything is switched off: inactive components receive no events, so a
    // pressed control would miss its `Up` and a drag its `EndDrag`.
    _eventSystem->InputModule().DropPointer();
    _canvas->SetEnabled(enabled);
    if (_canvasMV->GetEnablingHandling() == EnablingHandling::EnablingSceneObject) {
        _root->SetActive(enabled);
        return;
    }
    _canvas->SetRaycasterEnabled(enabled);
    if (enabled) {
        // No object changes its active state on this path, so the entrance and the view model's
        // enabling have to be set off by hand.
        ReplayEntrance();
        _canvasMV->ForceOnEnable();
    } else {
        _canvasMV->ForceOnDisable();
    }
}

/// A screen whose objects stayed active should still come in like any other.
void CanvasFacadeBase::ReplayEntrance() const {
    for (TweenAnimation* tween : _root->GetComponentsInChildren<TweenAnimation>()) {
        if (tween->IsAutoplay() && tween->IsActiveAndEnabled()) {
            tween->Restart();
        }
    }
}

void CanvasFacadeBase::SetSortingOrder(int order) {
    _canvas->SetSortingOrder(order);
}

void CanvasFacadeBase::LayOutNow() {
    _canvas->LayOutNow();
}

void CanvasFacadeBase::Destroy() {
    if (_root) {
        _root->Destroy();
    }
}

} // namespace quayvale::inline framework
