/*
 * Builds a context with its two binders, ties it to a scene object and takes it down with that
 * object. `ContextFactory::Place` attaches the object, which `Start` requires; `Start` then maps
 * the bindings, injects the views already there and launches. Views that come later enter through
 * `AddView`. On removal, the commands are unbound before the compositions undo their setup.
 */
#include "framework/mvc/context.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/mvc/command_binder.h"
#include "framework/mvc/injection_binder.h"
#include "framework/mvc/view.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <ranges>

namespace quayvale::inline framework {
namespace {

struct FirstContext final : SceneSystem {
    Handle<MVCSSContext> context;
};

Handle<MVCSSContext>& FirstOfScene() {
    return Scene::Current().System<FirstContext>().context;
}

} // namespace

// The first context passes a null parent to its injection binder, later ones pass the first's.
// `_commandBinder` keeps a reference to `_injectionBinder`, so the order of the members matters:
// the injection binder is made first and ends last.
MVCSSContext::MVCSSContext()
    : _injectionBinder(
          std::make_unique<InjectionBinder>(First() != nullptr ? First()->_injectionBinder.get() : nullptr)),
      _commandBinder(std::make_unique<CommandBinder>(*_injectionBinder)) {
    // Done only now, as the context would otherwise have found itself as the first while making
    // its binder.
    if (First() == nullptr) {
        FirstOfScene() = this;
    }
    Bind<MVCSSContext>().ToValue(this).ToName(ContextKeys::CONTEXT).ToInject(false);
    Bind<ICommandBinder>().ToValue(_commandBinder.get());
}

// Defined here because the `unique_ptr` members need the complete binder classes.
MVCSSContext::~MVCSSContext() = default;

MVCSSContext* MVCSSContext::First() {
    return FirstOfScene().Get();
}

void MVCSSContext::Start() {
    if (_hasStarted) {
        Log::Error("Context: Attempt Start when context already started.");
        return;
    }
    if (!_contextView) {
        throw ContextException("MVCSSContext requires a ContextView on a scene object.");
    }
    // Set before the mapping, so that a view added meanwhile is injected by `AddView`; the pass
    // below then skips it.
    _hasStarted = true;
    MapBindings();
    InjectViewsBelow(*_contextView);
    if (_autoStartup) {
        Launch();
    }
}

void MVCSSContext::Launch() {
    // The launch instances come first, so they can already listen when the start signal is
    // dispatched.
    _injectionBinder->InstantiateBindingsOnLaunch();
    Binder().GetInstance<ContextStartSignal>().Dispatch();
}

IInjectionBinder& MVCSSContext::Binder() const {
    return *_injectionBinder;
}

ICommandBinder& MVCSSContext::Commands() const {
    return *_commandBinder;
}

void MVCSSContext::AttachTo(SceneObject& contextView) {
    _contextView = &contextView;
    Bind<SceneObject>().ToValue(&contextView).ToName(ContextKeys::CONTEXT_VIEW);
}

void MVCSSContext::AddView(View& view) {
    if (!_hasStarted) {
        // Starting will find it.
        return;
    }
    // Marked first, so that the walk passes this view by and it is injected after those below it.
    view._registeredWithContext = true;
    InjectViewsBelow(view.Object());
    _injectionBinder->InjectInto(view);
}

// From the last to the first, so that each view comes after those below it. A copy taken from the pool is looked
// through each time it wakes, as often as cargo is loaded, and holds few views: they are listed without the heap.
void MVCSSContext::InjectViewsBelow(const SceneObject& object) {
    boost::container::small_vector<View*, 8> views;
    object.AddComponentsInChildren<View>(views, Inactive::Include);
    for (View* view : std::views::reverse(views)) {
        // A disabled view is not marked, and so can still be injected later. The mark is set
        // before the injection, so a nested walk does not inject the view twice.
        if (view->IsEnabled() && !std::exchange(view->_registeredWithContext, true)) {
            _injectionBinder->InjectInto(*view);
        }
    }
}

void MVCSSContext::OnRemove() {
    // Once the slot is empty, the next context to be created becomes the first.
    if (First() == this) {
        FirstOfScene() = nullptr;
    }
    _commandBinder->UnbindAll();
    // The list is emptied before the loop, so `HasComposition` already answers no inside
    // `UnConfigure`.
    for (const auto& [type, composition] : std::exchange(_compositions, {})) {
        composition->UnConfigure();
    }
}

bool MVCSSContext::HasComposition(TypeId type) const {
    return std::ranges::any_of(_compositions, [type](const auto& entry) { return entry.first == type; });
}

void MVCSSContext::AddComposition(TypeId type, std::unique_ptr<Composition> composition) {
    _injectionBinder->InjectInto(*composition);
    composition->Compose();
    // Listed only after `Compose` has returned: if it throws, the composition is dropped and gets
    // no `UnConfigure`.
    _compositions.emplace_back(type, std::move(composition));
}

void ContextView::OnDestroyed() {
    _context->OnRemove();
}

MVCSSContext& ContextFactory::Place(std::unique_ptr<MVCSSContext> context, std::string_view name, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(std::string(name), parent);
    // Must come before the move below, which leaves `context` empty.
    context->AttachTo(object);
    return object.AddComponent<ContextView>(std::move(context)).GetContext();
}

} // namespace quayvale::inline framework
