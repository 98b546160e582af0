#pragma once

#include "framework/mvc/inject.h"

#include <functional>
#include <vector>

namespace quayvale::inline framework {

class IInjectionBinder;

enum class InjectionBindingType { DEFAULT, SINGLETON, VALUE };

/// What a binder knows about one implementation: the types and names it is found under, and how to get an instance.
struct InjectionBinding {
    struct Key {
        TypeId type = nullptr;
        /// From the instance's own address to its address as this type.
        void* (*convert)(void*) = nullptr;
    };

    struct Instance {
        std::shared_ptr<void> object;
        Injectable* injectable = nullptr;
    };

    std::vector<Key> keys;
    std::vector<BindingName> names;
    std::function<Instance()> factory;
    Instance instance;
    InjectionBindingType type = InjectionBindingType::DEFAULT;
    bool isWeak = false;
    bool isCrossContext = false;
    bool instantiateOnLaunch = false;
    bool toInject = true;
    int creationDepth = 0;

    template <class T>
    static Instance Wrap(std::shared_ptr<T> object) {
        const auto plain = std::const_pointer_cast<std::remove_const_t<T>>(std::move(object));
        if constexpr (std::is_polymorphic_v<T>) {
            return {plain, dynamic_cast<Injectable*>(plain.get())};
        } else {
            return {plain, nullptr};
        }
    }
};

void RegisterBinding(IInjectionBinder& binder, InjectionBinding binding);

/// A binding being written. It is registered at the end of the statement, so the calls may come in any order:
///
///     Bind<IClock>().To<SystemClock>().ToSingleton().CrossContext();
///     Bind<IReader, IWriter>().To<Store>().ToSingleton();  // one instance under two types
///     Bind<IOffer>().To<Offer>();                          // a new one for each request
///     Bind<HudMediator>().ToSingleton().InstantiateOnLaunch();
template <class FirstKey, class... OtherKeys>
class BindingBuilder {
public:
    explicit BindingBuilder(IInjectionBinder& binder) : _binder(binder) {}
    BindingBuilder(const BindingBuilder&) = delete;
    BindingBuilder& operator=(const BindingBuilder&) = delete;

    ~BindingBuilder() {
        if (_binding.keys.empty()) {
            ImplementByFirstKey();
        }
        RegisterBinding(_binder, std::move(_binding));
    }

    /// The arguments are kept and passed to the constructor.
    template <class Implementation, class... Args>
    BindingBuilder& To(Args... args) {
        SetKeys<Implementation>();
        _binding.factory = [args...] { return InjectionBinding::Wrap(std::make_shared<Implementation>(args...)); };
        return *this;
    }

    /// The binder shares the ownership.
    template <class T>
    BindingBuilder& ToValue(std::shared_ptr<T> value) {
        SetKeys<std::remove_const_t<T>>();
        _binding.instance = InjectionBinding::Wrap(std::move(value));
        _binding.type = InjectionBindingType::VALUE;
        return *this;
    }

    /// The value belongs to someone who outlives the binder's users.
    template <class T>
    BindingBuilder& ToValue(T* value) {
        return ToValue(std::shared_ptr<T>(std::shared_ptr<void>(), value));
    }

    BindingBuilder& ToSingleton() {
        if (_binding.type != InjectionBindingType::VALUE) {
            _binding.type = InjectionBindingType::SINGLETON;
        }
        return *this;
    }

    /// Called twice, it makes the same instance answer to both names.
    BindingBuilder& ToName(const BindingName& name) {
        _binding.names.push_back(name);
        return *this;
    }

    /// Visible to every context. Its own members come from the context that first asks for it.
    BindingBuilder& CrossContext() { return Set(_binding.isCrossContext, true); }
    /// Gives way to a later binding instead of conflicting with it.
    BindingBuilder& Weak() { return Set(_binding.isWeak, true); }
    /// Has no effect on a cross-context binding.
    BindingBuilder& InstantiateOnLaunch(bool instantiate = true) {
        return Set(_binding.instantiateOnLaunch, instantiate);
    }
    /// False for a value whose own members are not to be injected.
    BindingBuilder& ToInject(bool inject) { return Set(_binding.toInject, inject); }

private:
    template <class Implementation, class Key>
    static void* Convert(void* object) {
        Key* converted = static_cast<Implementation*>(object);
        return converted;
    }

    template <class Implementation>
    void SetKeys() {
        _binding.keys = {{TypeOf<FirstKey>(), &Convert<Implementation, FirstKey>},
                         {TypeOf<OtherKeys>(), &Convert<Implementation, OtherKeys>}...};
    }

    void ImplementByFirstKey() {
        if constexpr (std::is_default_constructible_v<FirstKey> && (std::is_base_of_v<OtherKeys, FirstKey> && ...)) {
            To<FirstKey>();
        } else {
            _binding.keys = {{TypeOf<FirstKey>()}, {TypeOf<OtherKeys>()}...};
        }
    }

    BindingBuilder& Set(bool& flag, bool value) {
        flag = value;
        return *this;
    }

    IInjectionBinder& _binder;
    InjectionBinding _binding;
};

} // namespace quayvale::inline framework
