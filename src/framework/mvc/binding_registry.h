#pragma once

#include "framework/mvc/injection_binding.h"

#include <map>

namespace quayvale::inline framework {

/// Two bindings claim the same type and name, and neither is weak.
class BinderException : public std::logic_error {
public:
    using std::logic_error::logic_error;

    static BinderException Conflict(std::string_view keys);
};

/// The bindings of one context, or those that all contexts share, and the owner of their singletons.
/// An instance ends before the ones that were injected into it, as far as cycles allow.
class BindingRegistry {
public:
    /// A binding as it is found under one of its types.
    struct Entry {
        InjectionBinding* binding = nullptr;
        void* (*convert)(void*) = nullptr;
    };

    BindingRegistry() = default;
    BindingRegistry(const BindingRegistry&) = delete;
    BindingRegistry& operator=(const BindingRegistry&) = delete;
    ~BindingRegistry();

    void Add(InjectionBinding binding);
    bool Remove(TypeId type, const BindingName& name);

    /// Throws `BinderException` while there is any conflict, so that a mistake cannot go unnoticed.
    const Entry* Find(TypeId type, const BindingName& name) const;

    /// The bindings that can still be found and are marked for launch, in the order they were made.
    std::vector<InjectionBinding*> LaunchBindings() const;

    /// Notes that the binding's instance now has all it depends on.
    void MarkInjected(InjectionBinding& binding) { _injectionOrder.push_back(&binding); }

private:
    void Place(const InjectionBinding::Key& key, const BindingName& name, InjectionBinding& binding);

    std::vector<std::unique_ptr<InjectionBinding>> _bindings;
    std::map<std::pair<TypeId, BindingName>, Entry> _entries;
    std::vector<InjectionBinding*> _injectionOrder;
    std::vector<std::string_view> _conflicts;
};

} // namespace quayvale::inline framework
