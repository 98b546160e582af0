#pragma once

#include "framework/mvc/binding_registry.h"
#include "framework/mvc/instance_provider.h"

namespace quayvale::inline framework {

/// A context's binder. It answers from its own bindings first and then from those that all contexts share, and fills
/// whatever it creates in the same way: a shared service gets its members from the context that first asks for it.
class InjectionBinder final : public IInjectionBinder {
public:
    /// Shares the cross-context bindings of `sibling`, or starts them if there is none.
    explicit InjectionBinder(const InjectionBinder* sibling = nullptr);

    void Register(InjectionBinding binding) override;
    void Unregister(TypeId type, const BindingName& name) override;
    void InjectInto(Injectable& target) override;
    Resolved Resolve(const Request& request) override;
    bool CanResolve(const Request& request) const override;

    void InstantiateBindingsOnLaunch();

private:
    const BindingRegistry::Entry* Find(const Request& request) const;
    const BindingRegistry::Entry* FindOrBindSignal(const Request& request);
    BindingRegistry& RegistryOf(const InjectionBinding& binding);
    Resolved Provide(BindingRegistry::Entry entry, const Request& request);
    InjectionBinding::Instance InstanceOf(InjectionBinding& binding);
    InjectionBinding::Instance CreateForRequest(InjectionBinding& binding);

    // In this order, the context's own services end before the shared ones that they use.
    std::shared_ptr<BindingRegistry> _shared;
    BindingRegistry _own;
};

} // namespace quayvale::inline framework
