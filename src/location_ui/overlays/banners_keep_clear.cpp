/*
 * Reports where an element stands on screen, and keeps it listed in `Running` from being enabled
 * until being disabled.
 */
#include "location_ui/overlays/banners_keep_clear.h"

#include "engine/assets/registry.h"
#include "engine/scene/running.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "shell/widgets/keep_inside_screen.h"

namespace quayvale::location_ui {
namespace {

const ComponentType<BannersKeepClear> bannersKeepClearType;

} // namespace

void BannersKeepClear::Describe(Fields& fields) {
    fields("fit", _fit);
}

std::optional<Rect> BannersKeepClear::ShownRect() const {
    // Checked ahead of `_fit`, so a faded-out element reports nothing, whatever its listed parts
    // would give.
    if (IsFadedOut(Object())) {
        return std::nullopt;
    }
    return shell::ShownExtent(Object().RequireComponent<RectTransform>(), _fit);
}

void BannersKeepClear::OnEnabled() {
    Running<BannersKeepClear>::Add(this);
}

void BannersKeepClear::OnDisabled() {
    Running<BannersKeepClear>::Remove(this);
}

} // namespace quayvale::location_ui
