#pragma once

#include "engine/core/delegate.h"

#include <vector>

namespace quayvale::inline engine {

/// An ordered list of handlers. Subscribing twice is called twice, and a subscription ends with its subscriber.
/// Raising walks the list as it stood at the start, so a handler may change the list or destroy the event itself.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    template <class Owner, class Function>
    DelegateId Subscribe(Owner* owner, Function function) {
        return Subscribe(Handler(owner, std::move(function)));
    }

    DelegateId Subscribe(Handler handler) { return Edit().emplace_back(std::move(handler)).Id(); }

    template <class Owner, class Method>
    void Unsubscribe(Owner* owner, Method method) {
        Unsubscribe(MethodId(owner, method));
    }

    /// Takes back the latest subscription with this identity.
    void Unsubscribe(const DelegateId& id) {
        if (!Contains(id)) {
            return;
        }
        std::vector<Handler>& handlers = Edit();
        for (auto handler = handlers.end(); handler != handlers.begin();) {
            if ((--handler)->Id() == id) {
                handlers.erase(handler);
                return;
            }
        }
    }

    template <class Owner>
    void UnsubscribeAll(Owner* owner) {
        const Trackable::Token token = LifeTokenOf(*owner);
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.Id().BelongsTo(token.get()); });
    }

    void Clear() { _handlers.reset(); }
    bool IsEmpty() const { return !_handlers || _handlers->empty(); }

    bool Contains(const DelegateId& id) const {
        if (!_handlers) {
            return false;
        }
        for (const Handler& handler : *_handlers) {
            if (handler.Id() == id) {
                return true;
            }
        }
        return false;
    }

    void Raise(const Args&... args) const {
        if (const auto snapshot = _handlers) {
            for (const Handler& handler : *snapshot) {
                handler(args...);
            }
        }
    }

private:
    /// The list for changing: a copy if a raise is walking the present one, and rid of lapsed subscriptions.
    std::vector<Handler>& Edit() {
        if (!_handlers) {
            _handlers = std::make_shared<std::vector<Handler>>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        }
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler; });
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

} // namespace quayvale::inline engine
