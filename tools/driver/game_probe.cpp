/*
 * Finds its way into the running game by two roads: services on the first `MVCSSContext`, and the
 * canvases now shown. The lookups that may run during loading answer with null or nothing when a
 * service is absent, while `LocationCount` and `LocationContext` dereference theirs at once and so
 * need a booted game.
 */
#include "driver/game_probe.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_queries.h"
#include "playfield/location/location_context_facade.h"
#include "shell/app/context_controller.h"
#include "state/model/game_state.h"

namespace quayvale::driver {
namespace {

template <class T>
T* SharedService() {
    const MVCSSContext* root = MVCSSContext::First();
    return root != nullptr ? root->GetComponent<T>() : nullptr;
}

bool IsScreenShown(std::string_view name) {
    // Compares the beginning of the name, so a canvas whose name goes on after it counts too.
    return std::ranges::any_of(Canvas::Shown(),
                               [&](const Canvas* canvas) { return canvas->Object().Name().starts_with(name); });
}

} // namespace

const state::GameState* LoadedGameState() {
    return SharedService<state::GameState>();
}

std::optional<int> ShownLocation() {
    if (const auto* contexts = SharedService<shell::IContextController>()) {
        for (const playfield::ILocationContextFacade* location : contexts->LocationContexts()) {
            if (location->IsActive()) {
                return location->LocationIndex();
            }
        }
    }
    return std::nullopt;
}

int LocationCount() {
    return static_cast<int>(SharedService<shell::IContextController>()->LocationContexts().size());
}

MVCSSContext& LocationContext(int index) {
    // The cast to a reference throws `std::bad_cast` if the facade is not also a context.
    return dynamic_cast<MVCSSContext&>(*SharedService<shell::IContextController>()->LocationContexts().at(index));
}

std::optional<Vec2> ConsentButton() {
    // The popup is tested first, so an `Accept` on some other screen is not taken for consent.
    RectTransform* button = IsScreenShown("GDPRPopupMV") ? FindVisibleElement("Accept") : nullptr;
    return button != nullptr ? std::optional(button->ScreenRect().Centre()) : std::nullopt;
}

bool IsQuitPromptShown() {
    return IsScreenShown("ApplicationQuitPopupMV");
}

} // namespace quayvale::driver
