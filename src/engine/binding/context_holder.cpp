/*
 * Puts a context in reach of the bindings around it, and has them look their names up anew when it
 * is replaced.
 */
#include "engine/binding/context_holder.h"

#include "engine/assets/registry.h"

namespace quayvale::inline engine {
namespace {

const ComponentType<ContextHolder> contextHolderType;

} // namespace

void ContextHolder::Describe(Fields& fields) {
    Bind<Value>(fields, "context", [this](const Value& value) { SetContext(value.ToContext()); });
}

void ContextHolder::SetContext(std::shared_ptr<BindingContext> context) {
    if (context == _context) {
        return;
    }
    // The swap comes first, so that rebinding finds the new context. The old one stays in the
    // parameter, alive until the listeners have been told.
    _context.swap(context);
    RebindOthers();
    ContextChanged.Raise();
}

BindingMember* ContextHolder::FindMember(std::string_view name) {
    return _context ? _context->FindMember(name) : nullptr;
}

} // namespace quayvale::inline engine
