/*
 * Turns a request for a type and name into an object, creating and filling it on the way where
 * needed. InjectInto and Resolve both look the binding up, bind a signal on first use, and pass
 * the entry to Provide. Provide gets the instance and converts its address to the requested type.
 * Filling a new object calls InjectInto again for its members, so one request can run recursively
 * through a whole graph of bindings. Singletons break cycles by being stored first, and
 * per-request objects are stopped by a depth count kept in the binding.
 */
#include "framework/mvc/injection_binder.h"

#include <fmt/format.h>

#include <utility>

namespace quayvale::inline framework {
namespace {

constexpr int MaxCreationDepth = 10;

InjectionBinding::Instance Construct(const InjectionBinding& binding) {
    // A binding made with no implementation, such as a plain Bind of an abstract class, reaches
    // this point with an empty factory.
    if (!binding.factory) {
        throw InjectionException(
            fmt::format("InjectorFactory can't instantiate an Interface or Abstract Class. Class: {}",
                        binding.keys.front().type->name),
            InjectionExceptionType::NOT_INSTANTIABLE);
    }
    return binding.factory();
}

/// Counts a binding's creations that are under way, to stop per-request objects that need each other.
class CreationGuard {
public:
    explicit CreationGuard(InjectionBinding& binding) : _depth(binding.creationDepth) {
        // The check comes before the increment, so depths 0 to 9 pass and the eleventh nested
        // creation throws. A throw here skips the destructor, which is right because nothing was
        // counted yet.
        if (_depth >= MaxCreationDepth) {
            throw InjectionException("There appears to be a circular dependency. Terminating loop.",
                                     InjectionExceptionType::CIRCULAR_DEPENDENCY);
        }
        ++_depth;
    }

    // A copy would lower the count a second time for one creation.
    CreationGuard(const CreationGuard&) = delete;
    CreationGuard& operator=(const CreationGuard&) = delete;
    ~CreationGuard() { --_depth; }

private:
    int& _depth;
};

} // namespace

InjectionBinder::InjectionBinder(const InjectionBinder* sibling)
    : _shared(sibling != nullptr ? sibling->_shared : std::make_shared<BindingRegistry>()) {
    // The temporary builder registers at the end of this statement, which needs both registries to
    // exist already. The binding is not cross-context, so each context's objects receive their own
    // binder. The pointer is held without ownership, so the binder does not keep itself alive.
    Bind<IInstanceProvider, IInjectionBinder>().ToValue(this);
}

void InjectionBinder::Register(InjectionBinding binding) {
    BindingRegistry& registry = RegistryOf(binding);
    registry.Add(std::move(binding));
}

void InjectionBinder::Unregister(TypeId type, const BindingName& name) {
    // One call touches the shared registry only if the own one had no match, so a shared binding
    // hidden by an own one survives the first call.
    if (!_own.Remove(type, name)) {
        _shared->Remove(type, name);
    }
}

void InjectionBinder::InjectInto(Injectable& target) {
    int position = 0;
    // Members are filled in list order. If one fails, the earlier ones stay filled and
    // PostConstruct is not called.
    for (InjectionPoint* point = target._firstPoint; point != nullptr; point = point->_next) {
        ++position;
        const Request& request = point->_request;
        const BindingRegistry::Entry* entry = FindOrBindSignal(request);
        if (entry == nullptr) {
            // A member has no name at run time; its place among the class's `Inject` members, counted from 1 in the
            // order of declaration, finds it.
            throw InjectionException(fmt::format("Attempt to Instantiate a null binding\n\t\ttarget property: "
                                                 "injected member {}\n\t\ttarget: {}\n\t\ttype: {}\n\t\tname: {}",
                                                 position, ClassNameOf(target), request.type->name,
                                                 request.name.Text()),
                                     InjectionExceptionType::NULL_BINDING);
        }
        point->_value = Provide(*entry, request);
    }
    // Runs after every member is set. In a cycle of singletons, a member may itself still be half
    // filled: if A needs B and B needs A, B's PostConstruct runs while A is waiting for B.
    target.PostConstruct();
}

Resolved InjectionBinder::Resolve(const Request& request) {
    const BindingRegistry::Entry* entry = FindOrBindSignal(request);
    if (entry == nullptr) {
        throw InjectionException(fmt::format("InjectionBinder has no binding for:\n\tkey: {}\nname: {}",
                                             request.type->name, request.name.Text()),
                                 InjectionExceptionType::NULL_BINDING);
    }
    return Provide(*entry, request);
}

bool InjectionBinder::CanResolve(const Request& request) const {
    // A signal counts as resolvable before it exists, and asking does not create it. True means
    // that a binding can be found; Resolve may still throw if that binding has no factory or a
    // null value.
    return request.makeSignal != nullptr || Find(request) != nullptr;
}

void InjectionBinder::InstantiateBindingsOnLaunch() {
    // Walks the context's own bindings, so shared ones wait for their first request.
    for (InjectionBinding* binding : _own.LaunchBindings()) {
        // Nobody else would own an object that is made for this one request.
        binding->instance = InstanceOf(*binding);
    }
}

const BindingRegistry::Entry* InjectionBinder::Find(const Request& request) const {
    const BindingRegistry::Entry* own = _own.Find(request.type, request.name);
    // An own binding hides a shared one with the same type and name.
    return own != nullptr ? own : _shared->Find(request.type, request.name);
}

const BindingRegistry::Entry* InjectionBinder::FindOrBindSignal(const Request& request) {
    const BindingRegistry::Entry* entry = Find(request);
    // An explicit binding wins over an automatic one, and a null makeSignal marks a request that
    // must not be bound automatically.
    if (entry != nullptr || request.makeSignal == nullptr) {
        return entry;
    }
    // Weak, so that a later explicit binding can take its place. Storing it as a value makes
    // subsequent requests share this one signal, across contexts if the request says that it is
    // shared.
    Register({.keys = {{request.type, [](void* signal) { return signal; }}},
              .names = {request.name},
              .instance = {request.makeSignal()},
              .type = InjectionBindingType::VALUE,
              .isWeak = true,
              .isCrossContext = request.isSharedSignal});
    return Find(request);
}

BindingRegistry& InjectionBinder::RegistryOf(const InjectionBinding& binding) {
    return binding.isCrossContext ? *_shared : _own;
}

// The entry is taken by value because getting the instance can register more bindings while this
// one is still in use.
Resolved InjectionBinder::Provide(BindingRegistry::Entry entry, const Request& request) {
    InjectionBinding::Instance instance = InstanceOf(*entry.binding);
    if (instance.object.get() == nullptr) {
        throw InjectionException(fmt::format("Attempt to inject null into a target object: {}", request.type->name),
                                 InjectionExceptionType::NULL_VALUE_INJECTION);
    }
    // With several base classes, the requested base may lie at a different address from the object
    // itself. A binding without an implementation has no conversion, but InstanceOf has already
    // thrown for it.
    void* object = entry.convert(instance.object.get());
    // Ownership goes out for per-request objects alone; the binding keeps singletons and values.
    // ResolveShared relies on this difference.
    return {object, entry.binding->type == InjectionBindingType::DEFAULT ? std::move(instance.object) : nullptr};
}

InjectionBinding::Instance InjectionBinder::InstanceOf(InjectionBinding& binding) {
    if (binding.type == InjectionBindingType::DEFAULT) {
        return CreateForRequest(binding);
    }
    // A singleton is stored before it is injected, which lets singletons need each other.
    if (binding.type == InjectionBindingType::SINGLETON && !binding.instance.object) {
        binding.instance = Construct(binding);
    }
    // The flag is cleared before the injection, so a request that comes back here through a cycle
    // gets the stored instance instead of injecting it again without end.
    if (std::exchange(binding.toInject, false)) {
        if (binding.instance.injectable != nullptr) {
            InjectInto(*binding.instance.injectable);
        }
        // Comes after the members are injected, so a dependency first met during that injection is
        // marked before the object that needs it.
        RegistryOf(binding).MarkInjected(binding);
    }
    return binding.instance;
}

InjectionBinding::Instance InjectionBinder::CreateForRequest(InjectionBinding& binding) {
    // Must span the injection as well as the construction, since the nested requests come from
    // InjectInto. Unwinding after a throw brings the count back down.
    const CreationGuard guard(binding);
    InjectionBinding::Instance instance = Construct(binding);
    // The flag is read but not cleared, unlike for singletons, because each new object needs its
    // own injection.
    if (binding.toInject && instance.injectable != nullptr) {
        InjectInto(*instance.injectable);
    }
    return instance;
}

} // namespace quayvale::inline framework
