#include "engine/ui/scroll_view.h"

#include "engine/assets/registry.h"
#include "engine/platform/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace quayvale::inline engine {
namespace {

const ObjectKind<ScrollView> scrollViewKind("ScrollView");

/// The share of its speed that a flung list has left after a second.
constexpr float SpeedKept = 0.08f;
constexpr float RestingSpeed = 8;
constexpr float SpringRate = 14;
/// How far beyond its end a list follows the finger at half its pace.
constexpr float Stretch = 30;
constexpr float SpeedSmoothing = 0.4f;
constexpr float BarWidth = 4;
constexpr float ShortestBar = 30;

} // namespace

ScrollView::ScrollView() : Panel(PanelLayout::Stack, true) {
    SetClipsChildren(true);
}

void ScrollView::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields("barColor", _barColor);
    _content = Object().ChildCount() > 0 ? Object().Child(0).GetComponent<RectTransform>() : nullptr;
    if (!_content) {
        fields.Source().Fail("<ScrollView> needs an element to scroll");
    }
}

void ScrollView::OnBuilt() {
    Panel::OnBuilt();
    if (_content->IsAnchored()) {
        return;
    }
    // On the axis that does not scroll it stretches, unless it was given a size.
    Vec2 min = _content->AnchorMin();
    Vec2 max = _content->AnchorMax();
    if (_horizontal) {
        min.x = max.x = 0;
    }
    if (_vertical) {
        min.y = max.y = 1;
    }
    _content->SetAnchors(min, max);
    _content->SetPivot((min + max) * 0.5f);
}

void ScrollView::OnDisabled() {
    Panel::OnDisabled();
    _dragging = false;
    StopMovement();
}

float ScrollView::ContentWidth() {
    return WidthOf(*_content);
}

float ScrollView::ContentHeight(float width) {
    return HeightOf(*_content, _horizontal ? WidthOf(*_content) : width);
}

bool ScrollView::Handles(UiEvent event) const {
    using enum UiEvent;
    return event == InitializeDrag || event == BeginDrag || event == Drag || event == EndDrag;
}

void ScrollView::OnUiEvent(UiEvent event, PointerEventData& pointer) {
    switch (event) {
    case UiEvent::InitializeDrag: StopMovement(); break;
    case UiEvent::BeginDrag: _dragging = true; break;
    case UiEvent::Drag: DragBy(pointer.delta); break;
    default: _dragging = false; break;
    }
}

void ScrollView::DragBy(const Vec2& pixels) {
    const Vec2 position = _content->AnchoredPosition();
    const Vec2 step = pixels / Canvas::ScaleFactor() * Axes();
    const Vec2 resistance = 1.0f + glm::abs(Overshoot(position + step)) / Stretch;
    _content->SetAnchoredPosition(position + step / resistance);
    if (Time::Delta() > 0) {
        _velocity = Lerp(_velocity, step / resistance / Time::Delta(), SpeedSmoothing);
    }
}

Vec2 ScrollView::Overshoot(const Vec2& position) {
    const Vec2 range = glm::max(_content->Size() - Bounds().Size(), 0.0f);
    return (position - glm::clamp(position, Vec2(-range.x, 0), Vec2(0, range.y))) * Axes();
}

void ScrollView::OnLateFrame() {
    Vec2 position = _content->AnchoredPosition();
    if (_dragging || (_velocity == Vec2(0) && position == Vec2(0))) {
        return;
    }
    const float seconds = Time::Delta();
    position += _velocity * seconds;
    const Vec2 overshoot = Overshoot(position);
    const float spring = std::exp(-SpringRate * seconds);
    for (int axis = 0; axis < 2; ++axis) {
        _velocity[axis] *= overshoot[axis] != 0 ? spring * spring : std::pow(SpeedKept, seconds);
        _velocity[axis] = std::abs(_velocity[axis]) < RestingSpeed ? 0 : _velocity[axis];
        position[axis] -= overshoot[axis] * (std::abs(overshoot[axis]) < 0.5f ? 1 : 1 - spring);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::PaintOver(const Painter& painter) {
    const Rect view = Bounds();
    const float range = _content->Size().y - view.Size().y;
    if (!_vertical || range < 1 || _barColor.a <= 0) {
        return;
    }
    const float length = std::max(ShortestBar, view.Size().y * view.Size().y / _content->Size().y);
    const float top = Lerp(view.max.y, view.min.y + length, _content->AnchoredPosition().y / range);
    BoxStyle{.radius = BarWidth}.Paint(painter, {{view.max.x - BarWidth - 1, top - length}, {view.max.x - 1, top}},
                                       _barColor);
}

} // namespace quayvale::inline engine
