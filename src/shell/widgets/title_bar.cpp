/*
 * Keeps a wanted and an actual drop for the card: ClearAbove raises the wanted one, OnFrame steps
 * the actual one after it, and Lower applies it. Questions about room are answered for the place
 * where the bar will come to rest, so they hold while the card still moves. Bars add themselves to
 * the running list while enabled, and Behind searches that list.
 */
#include "shell/widgets/title_bar.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "shell/widgets/placement.h"

namespace quayvale::shell {
namespace {

/// What a card keeps from the foot of the screen, in canvas units.
constexpr float FootMargin = 14;
/// Canvas units a second.
constexpr float CardSpeed = 900;

const ComponentType<TitleBar> titleBarType;

} // namespace

void TitleBar::Describe(Fields& fields) {
    fields("card", _card);
}

TitleBar* TitleBar::Behind(const Canvas& canvas) {
    TitleBar* frontmost = nullptr;
    for (TitleBar* bar : Running<TitleBar>::All()) {
        const Canvas* own = bar->_canvas.Get();
        if (bar->_canvas.IsShown() && own->IsBehind(canvas) &&
            (frontmost == nullptr || frontmost->_canvas.Get()->IsBehind(*own))) {
            frontmost = bar;
        }
    }
    return frontmost;
}

Rect TitleBar::RestingScreenRect() const {
    Rect rect = Object().RequireComponent<RectTransform>().RestingScreenRect();
    // Screen y grows upwards, so the drop still to come is taken off: 60 units to go at a scale of
    // 2 put the bar 120 pixels lower.
    const float ahead = (_targetDrop - _drop) * Canvas::ScaleFactor();
    rect.min.y -= ahead;
    rect.max.y -= ahead;
    return rect;
}

void TitleBar::ClearAbove(float pixels) {
    if (!_card) {
        return;
    }
    // FreeAbove already counts the drop still to come, so asking again for the same room adds
    // nothing. With 200 pixels wanted, 80 free and a scale of 2, up to 60 units are added.
    _targetDrop += Clamp((pixels - FreeAbove()) / Canvas::ScaleFactor(), 0.0f, RoomBelow());
}

bool TitleBar::CanClearAbove(float pixels) const {
    return FreeAbove() + (_card ? RoomBelow() * Canvas::ScaleFactor() : 0) >= pixels - 1;
}

float TitleBar::FreeAbove() const {
    return Application::Current().SafeArea().max.y - RestingScreenRect().max.y;
}

float TitleBar::CardAbove() const {
    if (!_card) {
        return 0;
    }
    const float bar = Object().RequireComponent<RectTransform>().RestingScreenRect().max.y;
    return std::max(_card->RestingScreenRect().max.y - bar, 0.0f);
}

// Callers check `_card` first.
float TitleBar::RoomBelow() const {
    const float foot = Application::Current().SafeArea().min.y;
    const float room =
        (_card->RestingScreenRect().min.y - foot) / Canvas::ScaleFactor() - FootMargin - (_targetDrop - _drop);
    return std::max(room, 0.0f);
}

void TitleBar::OnCreated() {
    if (_card) {
        _cardPlace = _card->AnchoredPosition();
    }
}

void TitleBar::OnEnabled() {
    Running<TitleBar>::Add(this);
}

void TitleBar::OnDisabled() {
    Running<TitleBar>::Remove(this);
    Rise();
}

// The room that was made is made anew after a change of the screen's size, which may have taken it away.
void TitleBar::OnFrame() {
    if (!_canvas.IsShown() || IsNewShape()) {
        Rise();
    } else if (_drop != _targetDrop) {
        Lower(MoveTowards(_drop, _targetDrop, CardSpeed * Time::UnscaledDelta()));
    }
}

bool TitleBar::IsNewShape() {
    const std::uint64_t shapes = Stand::Current().Shapes();
    // Reading the count also stores it, so a change is reported once.
    return std::exchange(_shapes, shapes) != shapes;
}

void TitleBar::Rise() {
    _targetDrop = 0;
    // Goes back in one step, not at CardSpeed.
    if (_drop != 0) {
        Lower(0);
    }
}

void TitleBar::Lower(float units) {
    _drop = units;
    if (_card) {
        _card->SetAnchoredPosition(_cardPlace - Vec2(0, units));
    }
}

} // namespace quayvale::shell
