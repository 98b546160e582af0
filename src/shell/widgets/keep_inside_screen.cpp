#include "shell/widgets/keep_inside_screen.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/ui/rect_transform.h"
#include "shell/widgets/placement.h"

namespace quayvale::shell {
namespace {

const ComponentType<KeepInsideScreen> keepInsideScreenType;

/// In the parent's units.
constexpr float NumberGap = 4;

} // namespace

void KeepInsideScreen::Describe(Fields& fields) {
    fields("margin", _margin);
    fields("fit", _fit);
}

void KeepInsideScreen::BelongTo(const std::optional<Rect>& owner) {
    _owner = owner;
    _ownerFrame = Time::FrameCount();
    _keptFrame = -1;
}

void KeepInsideScreen::OnCreated() {
    _element = &Object().RequireComponent<RectTransform>();
}

void KeepInsideScreen::Keep() {
    const SceneObject& object = Object();
    Vec2 hanging = _element->AnchoredPosition();
    // Kept already in this frame, and not moved since, it stands where it should.
    if (_keptFrame == Time::FrameCount() && glm::distance(hanging, _placed) < 0.01f) {
        return;
    }
    _keptFrame = Time::FrameCount();
    // Code that places the element anew each frame has already taken the shift back.
    if (glm::distance(hanging, _placed) < 0.01f) {
        hanging -= _shift;
        _element->SetAnchoredPosition(hanging);
    }
    _shift = {};
    _isShown = true;
    if (const std::optional<Rect> extent = Extent()) {
        const Rect safe = Application::Current().SafeArea();
        const float pixelsPerUnit = object.Parent() != nullptr ? object.Parent()->WorldScale().x : 1;
        const float margin = _margin * pixelsPerUnit;
        // A point of its own counts by its place across the screen: the element hangs above or below it.
        const Vec2 point(object.Position().x, glm::clamp(object.Position().y, safe.min.y, safe.max.y));
        const std::optional<Rect> owner = _ownerFrame == Time::FrameCount() ? _owner : Rect{point, point};
        _isShown = owner && extent->min.y >= safe.min.y && extent->max.y <= safe.max.y;
        if (_isShown) {
            const float sideways = SidewaysIntoSafeArea(*extent, margin);
            const std::optional<Vec2> place =
                FindPlace({.element = extent->Moved({sideways, 0}),
                           .moves = Moves::UpOrDown,
                           .area = {safe.min + Vec2(margin, 0), safe.max - Vec2(margin, 0)},
                           .owner = owner,
                           .screen = safe,
                           // Slid in from a side, it still reaches over what it belongs to.
                           .reach = {margin, std::numeric_limits<float>::infinity()},
                           .gap = Vec2(NumberGap * pixelsPerUnit)},
                          Placement::ObstaclesFor(Placed::Labels));
            _isShown = place.has_value();
            _shift = Vec2(sideways, place.value_or(Vec2()).y) / pixelsPerUnit;
        }
    }
    _element->SetOpacity(_isShown ? 1 : 0);
    _placed = hanging + _shift;
    _element->SetAnchoredPosition(_placed);
}

std::optional<Rect> KeepInsideScreen::Extent() const {
    return ShownExtent(*_element, _fit);
}

} // namespace quayvale::shell
