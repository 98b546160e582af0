#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace quayvale::cargo {

/// Reports a template that has more or fewer machines than its sheet, and hides the views that are left over.
/// Afterwards every view in the list has the model of its own index.
template <class MachineView>
void DropViewsWithoutModel(std::vector<Handle<MachineView>>& views, std::size_t modelCount, std::string_view reporter) {
    if (views.size() != modelCount) {
        Log::Error("{}: Different count of views and model. Views count: {}. Models count: {}.", reporter, views.size(),
                   modelCount);
    }
    while (views.size() > modelCount) {
        views.back()->Object().SetActive(false);
        views.pop_back();
    }
}

} // namespace quayvale::cargo
