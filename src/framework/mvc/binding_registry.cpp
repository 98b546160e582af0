/*
 * Owns the bindings and indexes them by type and name. `Add` stores a binding once and places it
 * under every combination of its keys and names, where a weak binding can give way to another. A
 * clash is only recorded at that point, and makes every later `Find` throw. The order noted
 * through `MarkInjected` decides how the destructor ends the singletons.
 */
#include "framework/mvc/binding_registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace quayvale::inline framework {

BinderException BinderException::Conflict(std::string_view keys) {
    return BinderException(
        fmt::format("Binder cannot fetch Bindings when the binder is in a conflicted state.\nConflicts: {}", keys));
}

BindingRegistry::~BindingRegistry() {
    // An instance whose injection failed half-way may still depend on any of the others.
    for (const auto& binding : _bindings) {
        if (binding->type == InjectionBindingType::SINGLETON &&
            std::ranges::count(_injectionOrder, binding.get()) == 0) {
            binding->instance = {};
        }
    }
    // An instance is marked once its dependencies are in place. If B was marked before the A that
    // needs it, A ends first.
    for (InjectionBinding* binding : std::views::reverse(_injectionOrder)) {
        if (binding->type == InjectionBindingType::SINGLETON) {
            binding->instance = {};
        }
    }
    while (!_bindings.empty()) {
        _bindings.pop_back();
    }
}

void BindingRegistry::Add(InjectionBinding binding) {
    if (binding.names.empty()) {
        // Without a name the loop below would place the binding nowhere, so it gets the empty one.
        binding.names.emplace_back();
    }
    // Each binding has its own allocation, so the pointers in `_entries` and `_injectionOrder`
    // hold when the vector grows.
    InjectionBinding& added = *_bindings.emplace_back(std::make_unique<InjectionBinding>(std::move(binding)));
    for (const InjectionBinding::Key& key : added.keys) {
        for (const BindingName& name : added.names) {
            Place(key, name, added);
        }
    }
}

// Takes away only this one way to find the binding. The binding and its instance live on, and a
// recorded conflict stays.
bool BindingRegistry::Remove(TypeId type, const BindingName& name) {
    return _entries.erase({type, name}) > 0;
}

const BindingRegistry::Entry* BindingRegistry::Find(TypeId type, const BindingName& name) const {
    if (!_conflicts.empty()) {
        throw BinderException::Conflict(fmt::format("{}", fmt::join(_conflicts, ", ")));
    }
    const auto found = _entries.find({type, name});
    return found != _entries.end() ? &found->second : nullptr;
}

std::vector<InjectionBinding*> BindingRegistry::LaunchBindings() const {
    std::vector<InjectionBinding*> found;
    for (const auto& binding : _bindings) {
        // A binding that was removed or displaced under all of its keys has no entry left, and is
        // not launched.
        const auto leadsToIt = [&](const Entry& entry) { return entry.binding == binding.get(); };
        if (binding->instantiateOnLaunch && std::ranges::any_of(std::views::values(_entries), leadsToIt)) {
            found.push_back(binding.get());
        }
    }
    return found;
}

void BindingRegistry::Place(const InjectionBinding::Key& key, const BindingName& name, InjectionBinding& binding) {
    Entry& entry = _entries[{key.type, name}];
    const InjectionBinding* standing = entry.binding;
    // A weak binding yields to a strong one at any time, but to another weak one only while it has
    // no instance. Between two strong ones the first keeps the place and the clash is noted; a
    // weak newcomer is passed over without a word.
    if (standing == nullptr || (standing->isWeak && (!binding.isWeak || !standing->instance.object))) {
        entry = {&binding, key.convert};
    } else if (standing != &binding && !standing->isWeak && !binding.isWeak) {
        _conflicts.push_back(key.type->name);
    }
}

} // namespace quayvale::inline framework
