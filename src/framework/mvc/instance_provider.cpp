/*
 * Backs GetInstance with a check on ownership, and passes finished bindings from the builder to
 * the binder.
 */
#include "framework/mvc/instance_provider.h"

#include <fmt/format.h>

namespace quayvale::inline framework {

void* IInstanceProvider::ResolveShared(const Request& request) {
    const Resolved resolved = Resolve(request);
    // An owner means a per-request object, which would die with this local and leave the caller a
    // dangling reference.
    if (resolved.owner) {
        throw InjectionException(fmt::format("{} is made for each request: use CreateInstance.", request.type->name),
                                 InjectionExceptionType::ILLEGAL_BINDING_VALUE);
    }
    return resolved.object;
}

// A free function lets the builder's header work with the binder as a forward declaration.
void RegisterBinding(IInjectionBinder& binder, InjectionBinding binding) {
    binder.Register(std::move(binding));
}

} // namespace quayvale::inline framework
