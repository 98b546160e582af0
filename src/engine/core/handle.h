#pragma once

#include "engine/core/type_id.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace quayvale::inline engine {

/// Something whose end others can notice: handles to it read as empty afterwards, and its subscriptions lapse.
/// Inherit it virtually. Components and injectable classes already do.
class Trackable {
public:
    using Token = std::shared_ptr<const bool>;

    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable();

    /// Points to true for as long as this object lives.
    Token LifeToken() const;

protected:
    /// Ends the tracked life ahead of the destructor.
    void Expire();
    /// Ends the tracked life and begins another, for an object that is used anew: what held it, or subscribed through
    /// it, before reads as ended.
    void Renew();

private:
    mutable std::shared_ptr<bool> _alive;
};

[[noreturn]] void ThrowEmptyHandle(std::string_view typeName);
[[noreturn]] void ThrowNotTrackable(std::string_view typeName);

/// The life token of an object that may be known only by one of its interfaces.
template <class T>
Trackable::Token LifeTokenOf(const T& object) {
    if constexpr (std::is_base_of_v<Trackable, T>) {
        return object.LifeToken();
    } else {
        const auto* trackable = dynamic_cast<const Trackable*>(&object);
        if (trackable == nullptr) {
            ThrowNotTrackable(TypeName<T>());
        }
        return trackable->LifeToken();
    }
}

/// A non-owning pointer that reads as empty once its target is gone, and throws rather than follow an empty one.
/// `T` is a trackable class or any interface of one; a member needs only a forward declaration of it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _alive(target != nullptr ? LifeTokenOf(*target) : nullptr) {}

    template <class Derived>
    Handle(const Handle<Derived>& other) requires std::is_convertible_v<Derived*, T*> : Handle(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = Get();
        if (target == nullptr) {
            ThrowEmptyHandle(TypeName<T>());
        }
        return *target;
    }

    friend bool operator==(const Handle& left, const Handle& right) { return left.Get() == right.Get(); }
    friend bool operator==(const Handle& left, const T* right) { return left.Get() == right; }
    friend bool operator==(const Handle& left, std::nullptr_t) { return !left; }

private:
    T* _target = nullptr;
    Trackable::Token _alive;
};

} // namespace quayvale::inline engine
