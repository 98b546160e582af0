/*
 * Keeps menus in the view registry while they are enabled, and works out a bobbing arrow's
 * position from the real time.
 */
#include "shell/gui/screens.h"

#include "engine/assets/registry.h"
#include "engine/platform/time.h"
#include "engine/ui/canvas.h"
#include "shell/gui/view_registry.h"

namespace quayvale::shell {
namespace {

constexpr float BobPixels = 5;
constexpr float BobRadiansPerSecond = 3;
constexpr float BobRadiansPerWorldUnit = 0.2f;

const ComponentType<DefaultMenuMV> defaultMenuType;
const ComponentType<OverlayMV> overlayType;

} // namespace

void MenuMV::OnEnabled() {
    CanvasMV::OnEnabled();
    // The registry would list a menu again on a second Register, so the flag lets one through
    // until OnDisabled.
    if (!std::exchange(_registered, true)) {
        _viewRegistry->Register(this);
    }
}

void MenuMV::OnDisabled() {
    CanvasMV::OnDisabled();
    if (std::exchange(_registered, false)) {
        _viewRegistry->RemoveFromRegistry(this);
    }
}

Vec3 BobbingArrowPosition(const Vec2& screenPoint, const Vec3& worldPoint) {
    const float bob =
        BobPixels * std::sin(BobRadiansPerWorldUnit * worldPoint.x + BobRadiansPerSecond * Time::RealSeconds());
    return Vec3(screenPoint, 0) + UpAxis * bob * Canvas::ScaleFactor();
}

} // namespace quayvale::shell
