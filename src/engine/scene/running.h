#pragma once

#include "engine/scene/scene.h"

#include <algorithm>
#include <cstdint>

namespace quayvale::inline engine {

/// The components of one class that are active and enabled, in the order they became so.
/// The class adds itself in `OnEnabled` and removes itself in `OnDisabled`.
template <class T>
class Running final : public SceneSystem {
public:
    static std::span<T* const> All() { return List(); }
    static T* Latest() { return List().empty() ? nullptr : List().back(); }

    /// Counts up whenever one is added or removed, so that what is found among them may be kept until it does.
    static std::uint64_t Version() { return Own()._version; }

    static void Add(T* component) {
        Running& running = Own();
        running._components.push_back(component);
        ++running._version;
    }
    static void Remove(T* component) {
        Running& running = Own();
        std::erase(running._components, component);
        ++running._version;
    }

private:
    static Running& Own() { return Scene::Current().System<Running>(); }
    static std::vector<T*>& List() { return Own()._components; }

    std::vector<T*> _components;
    std::uint64_t _version = 0;
};

} // namespace quayvale::inline engine
