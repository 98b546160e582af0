#include "shell/widgets/notice_placement.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace quayvale::shell {
namespace {

// In canvas units.
constexpr float Gap = 8;

const ComponentType<NoticePlacement> noticePlacementType;

} // namespace

void NoticePlacement::OnCreated() {
    _element = &Object().RequireComponent<RectTransform>();
    _place = _element->AnchoredPosition();
    _self = &Object();
}

void NoticePlacement::OnDisabled() {
    _standing.Leave();
    _shift = {};
    _element->SetAnchoredPosition(_place);
    _element->SetOpacity(1);
}

void NoticePlacement::OnLateFrame() {
    const float scale = Canvas::ScaleFactor();
    const Rect rest = _element->RestingScreenRect().Moved(-_standing.Now().shift);
    const Rect safe = Application::Current().SafeArea();
    const Standing::Place& place =
        _standing.StandAt({.query = {.element = rest,
                                     .area = {safe.min, {safe.max.x, std::min(safe.max.y, rest.max.y)}},
                                     .gap = Vec2(Gap * scale)},
                           .drawn = {&_self, 1}});
    if (std::exchange(_shift, place.shift / scale) != _shift) {
        _element->SetAnchoredPosition(_place + _shift);
    }
    _element->SetOpacity(place.isShown ? 1 : 0);
}

} // namespace quayvale::shell
