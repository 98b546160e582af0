#pragma once

#include "engine/scene/scene_object.h"
#include "playfield/camera/camera.h"
#include "shell/gui/view_registry.h"

namespace quayvale::location_ui {

/// The registered view of this model, or nothing.
template <class ViewClass, class Model>
ViewClass* FindViewOf(const shell::IViewRegistry& registry, const Model* model) {
    for (ViewClass* view : registry.GetViews<ViewClass>()) {
        const auto& shown = view->Model();
        if constexpr (requires { *shown; }) {
            if (shown && &*shown == model) {
                return view;
            }
        } else if (&shown == model) {
            return view;
        }
    }
    return nullptr;
}

/// Puts an element of an overlay over a point of the playfield.
inline void PlaceOver(SceneObject& element, const Vec3& worldPoint,
                      const playfield::ICameraTransformationProvider& camera) {
    element.SetPosition(Vec3(camera.WorldToScreenSpace(worldPoint), 0));
}

/// The entry after (1) or before (-1) this one, in a list that is not empty and whose ends meet.
/// The list's end, for an entry that was not found, counts as its first.
template <class List, class Iterator>
Iterator Neighbour(const List& list, Iterator entry, int step) {
    const std::ptrdiff_t count = std::ssize(list);
    return list.begin() + ((entry - list.begin()) % count + step + count) % count;
}

} // namespace quayvale::location_ui
