#pragma once

#include "engine/core/handle.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace quayvale::inline engine {

/// Tells callbacks apart: the same method of the same object is one callback, and every closure is its own.
class DelegateId {
public:
    DelegateId() = default;

    template <class Method>
    static DelegateId OfMethod(const void* owner, Method method) {
        static_assert(sizeof method <= sizeof _function);
        DelegateId id;
        id._owner = owner;
        std::memcpy(id._function.data(), &method, sizeof method);
        return id;
    }

    static DelegateId OfClosure(const void* owner);

    bool BelongsTo(const void* owner) const { return _owner == owner; }
    bool operator==(const DelegateId&) const = default;

private:
    const void* _owner = nullptr;
    std::array<std::uintptr_t, 2> _function{};
};

/// A callback tied to the life of its owner: once the owner is gone, calling it does nothing.
/// The function is a method of the owner or a closure, and may take all of the arguments or none.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <class Owner, class Function>
    Delegate(Owner* owner, Function function) : _alive(LifeTokenOf(*owner)) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _id = DelegateId::OfMethod(_alive.get(), function);
            _call = [owner, function]([[maybe_unused]] const Args&... args) {
                if constexpr (std::is_invocable_v<Function, Owner*, const Args&...>) {
                    (owner->*function)(args...);
                } else {
                    (owner->*function)();
                }
            };
        } else {
            _id = DelegateId::OfClosure(_alive.get());
            if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                _call = std::move(function);
            } else {
                _call = [call = std::move(function)](const Args&...) mutable { call(); };
            }
        }
    }

    const DelegateId& Id() const { return _id; }
    explicit operator bool() const { return _alive && *_alive; }

    void operator()(const Args&... args) const {
        if (*this) {
            _call(args...);
        }
    }

private:
    Trackable::Token _alive;
    DelegateId _id;
    std::function<void(const Args&...)> _call;
};

/// The identity that a delegate made from this method of this owner has.
template <class Owner, class Method>
DelegateId MethodId(Owner* owner, Method method) {
    return DelegateId::OfMethod(LifeTokenOf(*owner).get(), method);
}

} // namespace quayvale::inline engine
