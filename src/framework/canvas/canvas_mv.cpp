/*
 * Forwards the view model's context to the `ContextHolder` on its own scene object, looked up
 * afresh on each call.
 */
#include "framework/canvas/canvas_mv.h"

#include "engine/binding/context_holder.h"

namespace quayvale::inline framework {

void CanvasMV::SetContext(const ContextPtr& context) {
    if (auto* holder = Object().GetComponent<ContextHolder>(); holder != nullptr && context) {
        holder->SetContext(context);
    }
}

} // namespace quayvale::inline framework
