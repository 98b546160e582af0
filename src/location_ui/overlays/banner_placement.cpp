#include "location_ui/overlays/banner_placement.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace quayvale::location_ui {
namespace {

// In canvas units: enough that a banner stands apart from a number, not on its edge.
constexpr float Gap = 8;

const ComponentType<BannerPlacement> bannerPlacementType;

} // namespace

void BannerPlacement::OnLateFrame() {
    if (!IsShown()) {
        _standing.Leave();
        return;
    }
    // With no room anywhere, it waits unseen where the layout puts it, and catches no touch.
    _standing.StandAt({.query = {.element = _standing.Unmoved(_element->RestingScreenRect()),
                                 .area = Application::Current().SafeArea(),
                                 .gap = Vec2(Gap * Canvas::ScaleFactor())}});
}

bool BannerPlacement::IsShown() const {
    const std::span<SceneObject* const> children = Object().Children();
    return std::ranges::any_of(children, [](const SceneObject* child) { return child->IsActiveInHierarchy(); });
}

} // namespace quayvale::location_ui
