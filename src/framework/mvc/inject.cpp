/*
 * Chains injection points to their owner as they are constructed, which keeps them in the order of
 * declaration.
 */
#include "framework/mvc/inject.h"

#include <fmt/format.h>

namespace quayvale::inline framework {

// The first point becomes `_firstPoint`, and a later one the `_next` of the point before it.
InjectionPoint::InjectionPoint(Injectable* owner, Request request) : _request(std::move(request)) {
    (owner->_lastPoint != nullptr ? owner->_lastPoint->_next : owner->_firstPoint) = this;
    owner->_lastPoint = this;
}

void InjectionPoint::ThrowNotInjected() const {
    throw InjectionException(fmt::format("The {} is used before it has been injected.", _request.type->name),
                             InjectionExceptionType::NULL_VALUE_INJECTION);
}

} // namespace quayvale::inline framework
