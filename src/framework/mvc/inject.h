#pragma once

#include "engine/core/handle.h"
#include "framework/mvc/binding_name.h"

#include <stdexcept>

namespace quayvale::inline framework {

class BaseSignal;
class InjectionPoint;

enum class InjectionExceptionType {
    CIRCULAR_DEPENDENCY = 0,
    ILLEGAL_BINDING_VALUE = 1,
    NOT_INSTANTIABLE = 5,
    NULL_BINDING = 6,
    NULL_VALUE_INJECTION = 11,
};

class InjectionException : public std::logic_error {
public:
    InjectionException(const std::string& message, InjectionExceptionType kind) : logic_error(message), type(kind) {}

    InjectionExceptionType type;
};

/// A class whose `Inject` members a binder fills, in the order they are declared, before calling `PostConstruct`.
/// Singletons may need each other, so they end in no useful order: a destructor must not use an injected member.
class Injectable : public virtual Trackable {
public:
    virtual void PostConstruct() {}

private:
    friend class InjectionPoint;
    friend class InjectionBinder;

    InjectionPoint* _firstPoint = nullptr;
    InjectionPoint* _lastPoint = nullptr;
};

/// What is asked of a binder. Signals need no binding of their own, so a request for one says how to make it.
struct Request {
    TypeId type = nullptr;
    BindingName name;
    std::shared_ptr<void> (*makeSignal)() = nullptr;
    bool isSharedSignal = false;

    template <class T>
    static Request For(BindingName name = {}) {
        using Plain = std::remove_const_t<T>;
        Request request{TypeOf<Plain>(), std::move(name)};
        if constexpr (TypeName<Plain>().ends_with("Signal")) {
            request.makeSignal = []() -> std::shared_ptr<void> { return std::make_shared<Plain>(); };
            request.isSharedSignal = Plain::IsShared;
        }
        return request;
    }
};

/// A binder's answer. Only an object made for this one request comes with an owner.
struct Resolved {
    void* object = nullptr;
    std::shared_ptr<void> owner;
};

/// The part of `Inject` that does not depend on the type.
class InjectionPoint {
public:
    InjectionPoint(const InjectionPoint&) = delete;
    InjectionPoint& operator=(const InjectionPoint&) = delete;

    explicit operator bool() const { return _value.object != nullptr; }

protected:
    InjectionPoint(Injectable* owner, Request request);
    ~InjectionPoint() = default;

    void* Checked() const {
        if (_value.object == nullptr) {
            ThrowNotInjected();
        }
        return _value.object;
    }

    const Resolved& Value() const { return _value; }

private:
    friend class InjectionBinder;

    [[noreturn]] void ThrowNotInjected() const;

    Request _request;
    Resolved _value;
    InjectionPoint* _next = nullptr;
};

/// A dependency, in one line: `Inject<IClock> _clock{this};`, or with a name `_offers{this, "Main"}`.
/// A forward declaration of `T` is enough, except for a signal (a class whose name ends in "Signal").
/// It points to a singleton, and owns an object that is made for each request.
template <class T>
class Inject final : public InjectionPoint {
public:
    explicit Inject(Injectable* owner, BindingName name = {})
        : InjectionPoint(owner, Request::For<T>(std::move(name))) {}

    T* Get() const { return static_cast<T*>(Checked()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// Shares the ownership of a per-request object; for a singleton the result owns nothing.
    std::shared_ptr<T> Share() const { return std::shared_ptr<T>(Value().owner, Get()); }
};

} // namespace quayvale::inline framework
