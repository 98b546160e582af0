/*
 * Finds the scene object that takes a UI event and delivers the event there; both steps use the
 * same test, so a component that is switched off neither attracts events nor receives them.
 */
#include "engine/ui/ui_event.h"

#include "engine/core/log.h"

namespace quayvale::inline engine {
namespace {

IUiEventHandler* AsHandlerOf(Component& component, UiEvent event) {
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<IUiEventHandler*>(&component) : nullptr;
    return handler != nullptr && handler->Handles(event) ? handler : nullptr;
}

} // namespace

SceneObject* FindUiHandler(SceneObject* from, UiEvent event) {
    const auto handles = [event](const auto& component) { return AsHandlerOf(*component, event) != nullptr; };
    while (from != nullptr && std::ranges::none_of(from->Components(), handles)) {
        from = from->Parent();
    }
    return from;
}

void SendUiEvent(SceneObject* target, UiEvent event, PointerEventData& pointer) {
    const Handle<SceneObject> object = target;
    // The handle and the component count are read afresh on each pass, because a handler may
    // destroy the object or change its components.
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        if (IUiEventHandler* handler = AsHandlerOf(*object->Components()[index], event)) {
            // A control that fails must not leave the pointer half pressed.
            RunGuarded([&] { handler->OnUiEvent(event, pointer); });
        }
    }
}

} // namespace quayvale::inline engine
