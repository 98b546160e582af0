#include "engine/core/delegate.h"

#include <atomic>

namespace quayvale::inline engine {

DelegateId DelegateId::OfClosure(const void* owner) {
    static std::atomic<std::uintptr_t> closureCount;
    DelegateId id;
    id._owner = owner;
    // No method pointer starts with a zero word.
    id._function = {0, ++closureCount};
    return id;
}

} // namespace quayvale::inline engine
