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

void BannerPlacement::OnCreated() {
    _element = &Object().RequireComponent<RectTransform>();
    _self = &Object();
    _place = _element->AnchoredPosition();
}

void BannerPlacement::OnDisabled() {
    _standing.Leave();
    _element->SetOpacity(1);
}

void BannerPlacement::OnLateFrame() {
    if (!IsShown()) {
        _standing.Leave();
        return;
    }
    const float scale = Canvas::ScaleFactor();
    const Rect rest = _element->RestingScreenRect().Moved(-_shift * scale);
    const shell::Standing::Place& place = _standing.StandAt(
        {.query = {.element = rest, .area = Application::Current().SafeArea(), .gap = Vec2(Gap * scale)},
         .drawn = {&_self, 1}});
    // With no room anywhere, it waits unseen where the layout puts it, and catches no touch.
    if (const float opacity = place.isShown ? 1.0f : 0.0f; _element->Opacity() != opacity) {
        _element->SetOpacity(opacity);
    }
    Place(place.shift / scale);
}

bool BannerPlacement::IsShown() const {
    const std::span<SceneObject* const> children = Object().Children();
    return std::ranges::any_of(children, [](const SceneObject* child) { return child->IsActiveInHierarchy(); });
}

void BannerPlacement::Place(const Vec2& shift) {
    if (std::exchange(_shift, shift) != shift) {
        _element->SetAnchoredPosition(_place + shift);
    }
}

} // namespace quayvale::location_ui
