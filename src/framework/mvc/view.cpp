/*
 * Hands a view to the nearest context above it, or as a last resort to the first context.
 */
#include "framework/mvc/view.h"

#include "framework/mvc/context.h"

namespace quayvale::inline framework {

void View::OnAttach(bool lastChance) {
    // Attachment can be tried repeatedly: a registered view is left alone, and a disabled one can
    // still register on a later call.
    if (_registeredWithContext || !IsEnabled()) {
        return;
    }
    if (const auto* contextView = Object().GetComponentInParents<ContextView>()) {
        contextView->GetContext().AddView(*this);
        return;
    }
    // An early attempt that finds no context ends silently, leaving room for a later one.
    if (!lastChance || !_requiresContext) {
        return;
    }
    MVCSSContext* first = MVCSSContext::First();
    if (first == nullptr) {
        throw MediationException("A view was added with no context. Views must be added into the hierarchy of their "
                                 "ContextView lest all hell break loose.\nView: " +
                                 Object().Path());
    }
    first->AddView(*this);
}

} // namespace quayvale::inline framework
