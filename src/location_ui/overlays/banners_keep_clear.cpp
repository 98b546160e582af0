#include "location_ui/overlays/banners_keep_clear.h"

#include "engine/assets/registry.h"
#include "engine/scene/running.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace quayvale::location_ui {
namespace {

const ComponentType<BannersKeepClear> bannersKeepClearType;

} // namespace

void BannersKeepClear::Describe(Fields& fields) {
    fields("fit", _fit);
}

std::optional<Rect> BannersKeepClear::ShownRect() const {
    if (IsFadedOut(Object())) {
        return std::nullopt;
    }
    if (_fit.empty()) {
        return Object().RequireComponent<RectTransform>().ScreenRect();
    }
    std::optional<Rect> shown;
    for (const Handle<RectTransform>& part : _fit) {
        if (part->Object().IsActiveInHierarchy()) {
            const Rect rect = part->ScreenRect();
            shown = shown ? Rect{glm::min(shown->min, rect.min), glm::max(shown->max, rect.max)} : rect;
        }
    }
    return shown;
}

void BannersKeepClear::OnEnabled() {
    Running<BannersKeepClear>::Add(this);
}

void BannersKeepClear::OnDisabled() {
    Running<BannersKeepClear>::Remove(this);
}

} // namespace quayvale::location_ui
