#include "shell/widgets/keep_inside_screen.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/ui/rect_transform.h"
#include "playfield/slots/vehicle_slot_view.h"

namespace quayvale::shell {
namespace {

const ComponentType<KeepInsideScreen> keepInsideScreenType;

/// In the parent's units.
constexpr float NumberGap = 4;

} // namespace

std::optional<float> VerticallyClearOf(const Rect& element, const std::vector<Rect>& numbers, float gap) {
    const auto isClear = [&](float shift) {
        const Rect moved = element.Moved({0, shift});
        return std::ranges::none_of(numbers, [&](const Rect& number) {
            return moved.Overlaps({number.min - gap, number.max + gap});
        });
    };
    if (isClear(0)) {
        return 0.0f;
    }
    // The nearest place, up or down, against a number's top or bottom, where it covers none and is still on screen.
    const Rect safe = Application::Current().SafeArea();
    std::optional<float> nearest;
    for (const Rect& number : numbers) {
        for (const float shift : {number.min.y - gap - element.max.y, number.max.y + gap - element.min.y}) {
            const Rect moved = element.Moved({0, shift});
            if (moved.min.y >= safe.min.y && moved.max.y <= safe.max.y && isClear(shift) &&
                (!nearest || std::abs(shift) < std::abs(*nearest))) {
                nearest = shift;
            }
        }
    }
    return nearest;
}

float SidewaysIntoSafeArea(const Rect& element, float margin) {
    const Rect safe = Application::Current().SafeArea();
    const float left = safe.min.x + margin;
    const float right = safe.max.x - margin;
    if (element.min.x < left || element.Size().x > right - left) {
        return left - element.min.x;
    }
    return element.max.x > right ? right - element.max.x : 0;
}

void KeepInsideScreen::Describe(Fields& fields) {
    fields("margin", _margin);
    fields("fit", _fit);
}

void KeepInsideScreen::OnCreated() {
    _element = &Object().RequireComponent<RectTransform>();
}

void KeepInsideScreen::Keep() {
    const SceneObject& object = Object();
    Vec2 hanging = _element->AnchoredPosition();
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
        const float point = object.Position().x;
        _isShown = point >= safe.min.x && point <= safe.max.x && extent->Size().x <= safe.Size().x - 2 * margin &&
                   extent->min.y >= safe.min.y && extent->max.y <= safe.max.y;
        if (_isShown) {
            const float sideways = SidewaysIntoSafeArea(*extent, margin);
            const std::optional<float> vertical = VerticallyClearOf(
                extent->Moved({sideways, 0}), playfield::VehicleSlotView::NumbersOnScreen(), NumberGap * pixelsPerUnit);
            _isShown = vertical.has_value();
            _shift = Vec2(sideways, vertical.value_or(0)) / pixelsPerUnit;
        }
    }
    _element->SetOpacity(_isShown ? 1 : 0);
    _placed = hanging + _shift;
    _element->SetAnchoredPosition(_placed);
}

std::optional<Rect> KeepInsideScreen::Extent() const {
    return ShownExtent(*_element, _fit);
}

std::optional<Rect> ShownExtent(RectTransform& element, std::span<const Handle<RectTransform>> parts) {
    if (parts.empty()) {
        return element.ScreenRect();
    }
    std::optional<Rect> extent;
    for (const Handle<RectTransform>& part : parts) {
        if (part->Object().IsActiveInHierarchy()) {
            extent = extent ? extent->Union(part->ScreenRect()) : part->ScreenRect();
        }
    }
    return extent;
}

} // namespace quayvale::shell
