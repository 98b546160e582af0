#pragma once

#include "engine/core/event.h"
#include "framework/mvc/inject.h"

namespace quayvale::inline framework {

/// A copy of one value of a dispatch, for listeners that do not know the signal's class.
struct SignalValue {
    TypeId type = nullptr;
    /// Empty if the value was an empty pointer or handle.
    std::shared_ptr<const void> value;

    template <class T>
    static SignalValue Of(const T& value) {
        if constexpr (std::is_convertible_v<std::nullptr_t, T> && requires { *value; }) {
            if (!value) {
                return {TypeOf<T>(), nullptr};
            }
        }
        return {TypeOf<T>(), std::make_shared<T>(value)};
    }
};

using SignalValues = std::vector<SignalValue>;

/// The untyped side of a signal, on which command binders listen.
class BaseSignal : public virtual Trackable {
public:
    using BaseListener = Delegate<BaseSignal*, SignalValues>;

    void AddBaseListener(BaseListener listener);
    void RemoveBaseListener(const DelegateId& id);

protected:
    bool HasBaseListeners() const { return !_baseListeners.IsEmpty(); }
    void DispatchValues(const SignalValues& values);

private:
    Event<BaseSignal*, SignalValues> _baseListeners;
};

/// A game event of which every context has its own instance: `struct CraneUnlockedSignal : Signal<int> {};`.
/// It needs no binding. A dispatch calls the listeners, then the one-time listeners, then the bound commands.
/// A listener is added only once, ends with its owner, and may take all of the values or none.
template <class... Args>
class Signal : public BaseSignal {
public:
    static constexpr bool IsShared = false;

    template <class Owner, class Function>
    DelegateId AddListener(Owner* owner, Function function) {
        return AddUnique(_listeners, {owner, std::move(function)});
    }

    /// A one-time listener cannot be removed.
    template <class Owner, class Function>
    void AddOnce(Owner* owner, Function function) {
        AddUnique(_onceListeners, {owner, std::move(function)});
    }

    /// A listener removed during a dispatch is still called by that dispatch, if its owner lives.
    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        _listeners.Unsubscribe(owner, method);
    }

    void RemoveListener(const DelegateId& id) { _listeners.Unsubscribe(id); }

    // By value: a listener may destroy the very thing that the sender passed.
    void Dispatch(Args... args) {
        _listeners.Raise(args...);
        _onceListeners.Raise(args...);
        _onceListeners.Clear();
        if (HasBaseListeners()) {
            DispatchValues({SignalValue::Of(args)...});
        }
    }

private:
    static DelegateId AddUnique(Event<Args...>& listeners, Delegate<Args...> listener) {
        return listeners.Contains(listener.Id()) ? listener.Id() : listeners.Subscribe(std::move(listener));
    }

    Event<Args...> _listeners;
    Event<Args...> _onceListeners;
};

/// A signal with one instance for all contexts. A context that binds the class itself gets its own instead.
template <class... Args>
class SharedSignal : public Signal<Args...> {
public:
    static constexpr bool IsShared = true;
};

} // namespace quayvale::inline framework
