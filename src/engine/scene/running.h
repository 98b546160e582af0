#pragma once

#include "engine/scene/scene.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace quayvale::inline engine {

/// Takes an entry out of a list of what was enlisted in turn, and keeps the order of the rest. What leaves is mostly
/// among the last to have come, such as a view that comes and goes over a scene of hundreds that stay: it is looked for
/// from the end.
template <class T>
void Unlist(std::vector<T*>& list, const T* entry) {
    if (const auto found = std::find(list.rbegin(), list.rend(), entry); found != list.rend()) {
        list.erase(std::next(found).base());
    }
}

/// The components of one class that are active and enabled, in the order they became so.
/// The class adds itself in `OnEnabled` and removes itself in `OnDisabled`.
template <class T>
class Running final : public SceneSystem {
public:
    static std::span<T* const> All() { return List(); }
    static T* Latest() { return List().empty() ? nullptr : List().back(); }

    static void Add(T* component) { List().push_back(component); }
    static void Remove(T* component) { Unlist(List(), component); }

private:
    static std::vector<T*>& List() { return Scene::Current().System<Running>()._components; }

    std::vector<T*> _components;
};

} // namespace quayvale::inline engine
