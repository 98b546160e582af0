/*
 * Every late frame, the notice's resting rectangle is offered to its standing, and the notice
 * counts as waiting whenever the answer is not shown.
 */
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

void NoticePlacement::OnLateFrame() {
    const Rect rest = _standing.Unmoved(_element->RestingScreenRect());
    const Rect safe = Application::Current().SafeArea();
    // With the notice's top at 900 and the safe area's at 1000, the area ends at 900, so no upward
    // shift fits.
    _isWaiting = !_standing
                      .StandAt({.query = {.element = rest,
                                          .area = {safe.min, {safe.max.x, std::min(safe.max.y, rest.max.y)}},
                                          .gap = Vec2(Gap * Canvas::ScaleFactor())}})
                      .isShown;
}

} // namespace quayvale::shell
