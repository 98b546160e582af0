#pragma once

#include "engine/scene/scene.h"

#include <algorithm>

namespace quayvale::inline engine {

/// The components of one class that are active and enabled, in the order they became so.
/// The class adds itself in `OnEnabled` and removes itself in `OnDisabled`.
template <class T>
class Running final : public SceneSystem {
public:
    static std::span<T* const> All() { return List(); }
    static T* Latest() { return List().empty() ? nullptr : List().back(); }

    static void Add(T* component) { List().push_back(component); }
    static void Remove(T* component) { std::erase(List(), component); }

private:
    static std::vector<T*>& List() { return Scene::Current().System<Running>()._components; }

    std::vector<T*> _components;
};

} // namespace quayvale::inline engine
