/*
 * Keeps the untyped listeners of a signal, at most one per id, and raises them with copies of the
 * dispatched values.
 */
#include "framework/mvc/signal.h"

namespace quayvale::inline framework {

void BaseSignal::AddBaseListener(BaseListener listener) {
    if (!_baseListeners.Contains(listener.Id())) {
        _baseListeners.Subscribe(std::move(listener));
    }
}

void BaseSignal::RemoveBaseListener(const DelegateId& id) {
    _baseListeners.Unsubscribe(id);
}

void BaseSignal::DispatchValues(const SignalValues& values) {
    // Passing the signal itself lets one listener serve several signals and tell them apart.
    _baseListeners.Raise(this, values);
}

} // namespace quayvale::inline framework
