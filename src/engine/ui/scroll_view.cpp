#include "engine/ui/scroll_view.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

#include <limits>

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
/// How quickly room made above the list, and a scroll to what it reveals, settle: the share of the way left after a
/// second.
constexpr float EaseLeft = 1e-5f;
/// Kept between what is revealed and the edge of the view, in canvas units.
constexpr float RevealMargin = 8;
/// How far, in canvas units, the view's top edge may lie below a row's start and still show it whole.
constexpr float RowTolerance = 0.5f;

} // namespace

ScrollView::ScrollView() : Panel(PanelLayout::Stack, true) {
    SetClipsChildren(true);
}

void ScrollView::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields("barColor", _barColor);
    fields("rows", _rows);
    _content = Object().ChildCount() > 0 ? Object().Child(0).GetComponent<RectTransform>() : nullptr;
    if (!_content) {
        fields.Source().Fail("<ScrollView> needs an element to scroll");
    }
}

void ScrollView::OnBuilt() {
    Panel::OnBuilt();
    _builtMargin = Margin();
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
    _pastEnd = 0;
    _roomAbove = 0;
    ShowRoom(0);
}

void ScrollView::SetRoomAbove(float room) {
    _roomAbove = room;
    if (IsSettling()) {
        Ease(0);
    }
}

void ScrollView::ShowRoom(float room) {
    _roomShown = room;
    Insets margin = _builtMargin;
    margin.top += room;
    SetMargin(margin);
}

void ScrollView::Reveal(const Rect& pixels) {
    // Kept as how far down the content it lies, which holds while the view around it changes.
    const float scale = Canvas::ScaleFactor();
    const float top = _content->ScreenRect().max.y;
    _revealed = {(top - pixels.max.y) / scale, (top - pixels.min.y) / scale};
    if (_revealFrame < Time::FrameCount() - 1) {
        _isRevealHeld = true;
    }
    _revealFrame = Time::FrameCount();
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
    case UiEvent::BeginDrag:
        _dragging = true;
        _isRevealHeld = false;
        break;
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
    const Vec2 range = glm::max(_content->Size() - Bounds().Size(), 0.0f) + Vec2(0, _pastEnd);
    return (position - glm::clamp(position, Vec2(-range.x, 0), Vec2(0, range.y))) * Axes();
}

bool ScrollView::IsSettling() {
    // A screen that changes its shape lays out anew at once.
    const Vec2 screen = Application::Current().ScreenSize();
    if (std::exchange(_screen, screen) != screen) {
        _settledFrom = Time::FrameCount() + Canvas::SettlingFrames;
    }
    return Time::FrameCount() < _settledFrom;
}

void ScrollView::OnFrame() {
    const bool isSettling = IsSettling();
    // Most lists neither make room nor reveal anything.
    if (_roomShown == _roomAbove && _revealFrame < Time::FrameCount() - 1 && _pastEnd == 0) {
        return;
    }
    Ease(isSettling ? 0 : std::pow(EaseLeft, Time::Delta()));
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

void ScrollView::Ease(float left) {
    const auto ease = [left](float from, float to) { return std::abs(to - from) < 0.5f ? to : Lerp(to, from, left); };
    if (_roomShown != _roomAbove) {
        ShowRoom(ease(_roomShown, _roomAbove));
    }
    const bool isRevealing = _revealFrame >= Time::FrameCount() - 1;
    if (!isRevealing) {
        // What was revealed past the end springs back.
        _pastEnd = 0;
        return;
    }
    // Scrolled no further than shows its foot, and where it is taller than the view, no further than shows its top.
    const float view = Size().y;
    const float showsFoot = _revealed.y - view + RevealMargin;
    const float showsTop = _revealed.x - RevealMargin;
    const float revealedAt = BetweenRows(std::max(std::min(showsFoot, showsTop), 0.0f), showsTop);
    _pastEnd = std::max(_pastEnd, revealedAt - std::max(_content->Size().y - view, 0.0f));
    const Vec2 position = _content->AnchoredPosition();
    if (_isRevealHeld && !_dragging && position.y != revealedAt) {
        _velocity = {};
        _content->SetAnchoredPosition({position.x, ease(position.y, revealedAt)});
    }
}

float ScrollView::BetweenRows(float scroll, float furthest) const {
    if (!_rows || scroll <= 0) {
        return scroll;
    }
    // How far down the content each row begins: the last that begins above the edge, and the first below it.
    const float scale = Canvas::ScaleFactor();
    const float top = _content->ScreenRect().max.y;
    float cut = -1;
    float next = std::numeric_limits<float>::infinity();
    for (const SceneObject* row : _rows->Object().Children()) {
        auto* element = row->GetComponent<RectTransform>();
        if (element == nullptr || !row->IsActiveInHierarchy()) {
            continue;
        }
        const float start = (top - element->ScreenRect().max.y) / scale;
        if (start <= scroll + RowTolerance) {
            cut = std::max(cut, start);
        } else {
            next = std::min(next, start);
        }
    }
    // A row cut at its top loses what it is read by, however much of it is left.
    const bool cutsARow = cut >= 0 && scroll - cut > RowTolerance;
    return cutsARow && next <= furthest ? next : scroll;
}

void ScrollView::PaintOver(const Painter& painter) {
    const Rect view = Bounds();
    const float range = _content->Size().y - view.Size().y;
    if (!_vertical || range < 1 || _barColor.a <= 0) {
        return;
    }
    const float length = std::max(ShortestBar, view.Size().y * view.Size().y / _content->Size().y);
    const float top =
        Lerp(view.max.y, view.min.y + length, std::clamp(_content->AnchoredPosition().y / range, 0.0f, 1.0f));
    BoxStyle{.radius = BarWidth}.Paint(painter, {{view.max.x - BarWidth - 1, top - length}, {view.max.x - 1, top}},
                                       _barColor);
}

} // namespace quayvale::inline engine
