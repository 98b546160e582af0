/*
 * Elements are in the view registry only while enabled, and work out the pixels they cover anew at
 * each call.
 */
#include "location_ui/feedback/payouts_keep_clear.h"

#include "engine/assets/registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "shell/gui/view_registry.h"
#include "shell/widgets/keep_inside_screen.h"

namespace quayvale::location_ui {
namespace {

const ComponentType<PayoutsKeepClear> payoutsKeepClearType;

} // namespace

void PayoutsKeepClear::Describe(Fields& fields) {
    fields("frame", _frame);
}

std::optional<Rect> PayoutsKeepClear::ShownRect() const {
    // It may not have been brought on screen yet in this frame.
    if (auto* keeper = Object().GetComponent<shell::KeepInsideScreen>()) {
        keeper->Keep();
    }
    if (IsFadedOut(Object())) {
        return std::nullopt;
    }
    // Measured after the keeper has run, since a rectangle read earlier could be out of date.
    const Rect shown = Object().RequireComponent<RectTransform>().ScreenRect();
    // One empty side is enough: 300 by 0 pixels covers nothing.
    if (shown.Size().x <= 0 || shown.Size().y <= 0) {
        return std::nullopt;
    }
    return shown;
}

void PayoutsKeepClear::OnEnabled() {
    _registry->Register(this);
}

// Matches the registration in OnEnabled, so that switching off and on again does not register it
// twice.
void PayoutsKeepClear::OnDisabled() {
    _registry->RemoveFromRegistry(this);
}

} // namespace quayvale::location_ui
