#pragma once

#include "framework/mvc/injection_binding.h"

namespace quayvale::inline framework {

/// A context's bindings, for code that finds out only at run time what it needs. Inject it like any service.
class IInstanceProvider {
public:
    virtual ~IInstanceProvider() = default;

    /// A singleton or a bound value.
    template <class T>
    T& GetInstance(BindingName name = {}) {
        return *static_cast<T*>(ResolveShared(Request::For<T>(std::move(name))));
    }

    /// A new object from a per-request binding. It belongs to the caller.
    template <class T>
    std::shared_ptr<T> CreateInstance(BindingName name = {}) {
        const Resolved resolved = Resolve(Request::For<T>(std::move(name)));
        return std::shared_ptr<T>(resolved.owner, static_cast<T*>(resolved.object));
    }

    template <class T>
    bool CanProvideInstance(BindingName name = {}) const {
        return CanResolve(Request::For<T>(std::move(name)));
    }

    /// Constructs and injects a class that has no binding.
    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        InjectInto(*object);
        return object;
    }

    /// Fills the target's members and calls its `PostConstruct`.
    virtual void InjectInto(Injectable& target) = 0;

    virtual Resolved Resolve(const Request& request) = 0;
    virtual bool CanResolve(const Request& request) const = 0;

private:
    void* ResolveShared(const Request& request);
};

/// The side of a binder on which bindings are made.
class IInjectionBinder : public IInstanceProvider {
public:
    template <class... Keys>
    BindingBuilder<Keys...> Bind() {
        return BindingBuilder<Keys...>(*this);
    }

    /// An instance that was already handed out lives on.
    template <class T>
    void Unbind(const BindingName& name = {}) {
        Unregister(TypeOf<T>(), name);
    }

    virtual void Register(InjectionBinding binding) = 0;
    virtual void Unregister(TypeId type, const BindingName& name) = 0;
};

} // namespace quayvale::inline framework
