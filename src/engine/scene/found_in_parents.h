#pragma once

#include "engine/scene/scene_object.h"

#include <cstdint>
#include <limits>

namespace quayvale::inline engine {

/// The component of this type on an object or above it, for what asks for it in every frame: it is looked up again only
/// when the tree has changed.
template <class T>
class FoundInParents {
public:
    T* Of(const SceneObject& object) const {
        if (_version != SceneObject::HierarchyVersion()) {
            _found = object.GetComponentInParents<T>();
            _version = SceneObject::HierarchyVersion();
        }
        return _found;
    }

private:
    mutable T* _found = nullptr;
    mutable std::uint64_t _version = std::numeric_limits<std::uint64_t>::max();
};

} // namespace quayvale::inline engine
