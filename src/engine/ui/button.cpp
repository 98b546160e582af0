/*
 * Turns UI events into presses, clicks and moves of the selection, and draws how the button gives
 * way. OnUiEvent keeps the held and hovered state; SetHeld also notes when the hold changed, and
 * from that time Depth works out at each Paint how far in the button is. A click goes to the bound
 * operation first and to the Clicked event after it.
 */
#include "engine/ui/button.h"

#include "engine/assets/registry.h"
#include "engine/platform/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace quayvale::inline engine {
namespace {

const ObjectKind<Button> buttonKind("Button");

constexpr float PressSeconds = 0.06f;
constexpr float SpringSeconds = 0.4f;
constexpr float SpringDamping = 12;
constexpr float SpringRate = 26;
constexpr float HoverGlow = 0.1f;
constexpr float OffGlow = 0.25f;

} // namespace

void Button::Describe(Fields& fields) {
    Panel::Describe(fields);
    Bind(fields, "onClick", _onClick);
    Bind(fields, "interactable", &Button::SetInteractable);
    fields("give", _give);
    fields("greyWhenOff", _greyWhenOff);
    fields("navigable", _navigable);
}

bool Button::IsInteractable() const {
    for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent()) {
        // One group switched off anywhere above is enough; a nearer one that is on does not
        // outweigh it.
        if (const auto* group = object->GetComponent<CanvasGroup>(); group != nullptr && !group->interactable) {
            return false;
        }
    }
    return _interactable;
}

bool Button::Handles(UiEvent event) const {
    using enum UiEvent;
    return event == Enter || event == Exit || event == Down || event == Up || event == Click ||
           (_navigable && (event == Select || event == Move || event == Submit));
}

void Button::OnUiEvent(UiEvent event, PointerEventData& pointer) {
    switch (event) {
    case UiEvent::Enter: _hovered = true; break;
    case UiEvent::Exit: _hovered = false; break;
    case UiEvent::Down: SetHeld(IsInteractable()); break;
    case UiEvent::Up: SetHeld(false); break;
    case UiEvent::Click:
    case UiEvent::Submit: Click(); break;
    case UiEvent::Move:
        pointer.selected = Neighbour(pointer.moveDirection);
        pointer.used = true;
        break;
    default: break;
    }
}

void Button::OnDisabled() {
    Panel::OnDisabled();
    _held = false;
    _hovered = false;
    // With no time noted Depth gives 0, so the button comes back at rest instead of finishing an
    // old spring.
    _heldChangedAt.reset();
}

void Button::Click() {
    // Asked again at the click, as the button may have been switched off since it was pressed.
    if (IsInteractable()) {
        _onClick.Invoke();
        Clicked.Raise();
    }
}

void Button::SetHeld(bool held) {
    if (std::exchange(_held, held) != held) {
        _heldChangedAt = Time::RealSeconds();
    }
}

/// 1 when pressed home; it springs past 0 on its way back.
float Button::Depth() const {
    const float seconds = _heldChangedAt ? Time::RealSeconds() - *_heldChangedAt : SpringSeconds;
    if (_held) {
        return Clamp01(seconds / PressSeconds);
    }
    // The swing passes 0 after about 0.06 s and reaches about -0.23 at 0.12 s. By 0.4 s it is
    // under 0.01, so ending it there does not show.
    return seconds < SpringSeconds ? std::exp(-seconds * SpringDamping) * std::cos(seconds * SpringRate) : 0;
}

void Button::Paint(Painter& painter) {
    painter.Squeeze(1 - _give * Depth());
    if (!_interactable && _greyWhenOff) {
        painter.grey = 1;
        painter.glow = OffGlow;
        painter.shine = nullptr;
    } else if (_hovered && _interactable && _give > 0) {
        painter.glow = HoverGlow;
    }
    Panel::Paint(painter);
}

/// The button that lies nearest and most squarely in that direction, or else this one.
SceneObject* Button::Neighbour(const Vec2& direction) {
    const Vec2 centre = ScreenRect().Centre();
    Button* best = this;
    float bestScore = 0;
    for (Button* other : Object().GetComponentInParents<Canvas>()->Object().GetComponentsInChildren<Button>()) {
        const Vec2 offset = other->ScreenRect().Centre() - centre;
        // For a direction of length 1 this is the cosine divided by the distance. Going right, a
        // button at (100, 0) scores 0.01 and one at (100, 100) scores 0.005; those behind fall
        // below 0 and cannot win. This button's own offset is 0 and must not be divided by.
        const float score = offset != Vec2(0) ? glm::dot(offset, direction) / glm::dot(offset, offset) : 0;
        if (other->_navigable && other->IsInteractable() && score > bestScore) {
            best = other;
            bestScore = score;
        }
    }
    return &best->Object();
}

} // namespace quayvale::inline engine
